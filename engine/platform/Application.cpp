/*
 * Keeps the process-wide application state and passes focus, pause and quit changes on to
 * listeners and the engine. The state sits in one function-local object, while the two events are
 * separate statics. Each notification stores the new value before telling anyone, so a handler
 * that asks back sees the current state. The rest reads the environment for the data folder and
 * language, and hands web addresses to the desktop's launcher.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

// Passed to posix_spawnp so the launcher inherits this process's environment.
extern char** environ;

namespace engine {

Event<> Application::quitting;
Event<bool> Application::focusChanged;

namespace {

struct State {
    int targetFrameRate = -1;
    std::string dataPath;
    bool focused = true;
    bool paused = false;
    bool quit = false;
    std::function<bool(const std::string&)> opener;
};

State& S() {
    static State state;
    return state;
}

std::string DefaultDataPath() {
    // A variable that is set but empty counts as unset, so the lookup moves on to HOME and finally
    // to a folder relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/ringfall";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/ringfall";
    return "./ringfall-data";
}

bool IsWebAddress(const std::string& url) {
    // rfind with position 0 can match only at the start, which makes this a prefix test that does
    // not search the whole string.
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

bool SpawnBrowser(const std::string& url) {
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Returns an error number instead of setting errno. Success means the launcher started, not
    // that a page was opened.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
        Debug::LogWarning("Could not start a browser for the address");
        return false;
    }
    // Reap the launcher in the background so it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { S().targetFrameRate = framesPerSecond; }
std::string Application::version() { return "0.1.0"; }
std::string Application::identifier() { return "com.kestrune.ringfall"; }
std::string Application::productName() { return "Ringfall"; }

std::string Application::systemLanguage() {
    // Checked in the order of locale precedence: LC_ALL overrides LC_MESSAGES, which overrides
    // LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string lang(value);
        // Ends the search instead of trying the next name, so LC_ALL=C yields "en" even when LANG
        // names another language.
        if (lang == "C" || lang == "POSIX") break;
        // Cuts territory, encoding and modifier: "de_DE.UTF-8" becomes "de". A plain "de" has no
        // separator and stays whole.
        lang = lang.substr(0, lang.find_first_of("_.@"));
        if (lang.size() >= 2) return lang;
    }
    return "en";
}

std::string Application::platform() { return "Linux"; }

std::string Application::persistentDataPath() {
    State& s = S();
    if (s.dataPath.empty()) s.dataPath = DefaultDataPath();
    std::error_code error;
    // Runs on each call, so a folder deleted meanwhile is made again. An existing folder is no
    // error, and a failure is logged while the path is still returned.
    std::filesystem::create_directories(s.dataPath, error);
    if (error) Debug::LogError("Cannot create the data folder ", s.dataPath, ": ", error.message());
    return s.dataPath;
}

void Application::SetPersistentDataPath(std::string path) { S().dataPath = std::move(path); }

bool Application::isFocused() { return S().focused; }
bool Application::isPaused() { return S().paused; }

void Application::NotifyFocus(bool focused) {
    // Repeated reports of the same state stop here, so listeners hear only real changes.
    if (S().focused == focused) return;
    S().focused = focused;
    focusChanged.Invoke(focused);
    Engine::SendApplicationFocus(focused);
}

void Application::NotifyPause(bool paused) {
    if (S().paused == paused) return;
    S().paused = paused;
    Engine::SendApplicationPause(paused);
}

void Application::Quit() {
    if (S().quit) return;
    // Set before the handlers run, so one that calls Quit again returns at the check above instead
    // of recursing.
    S().quit = true;
    quitting.Invoke();
    Engine::SendApplicationQuit();
}

bool Application::isQuitRequested() { return S().quit; }

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Debug::LogWarning("Refused to open an address that is not http or https");
        return false;
    }
    // The scheme check comes first, so a replaced opener also sees only http and https addresses.
    if (S().opener) return S().opener(url);
    return SpawnBrowser(url);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { S().opener = std::move(opener); }

void Application::Reset() {
    // The data path outlives the reset; the opener, quit flag, frame rate and event subscribers do
    // not, so Quit can fire again afterwards.
    std::string path = S().dataPath;
    S() = State{};
    S().dataPath = std::move(path);
    quitting.Clear();
    focusChanged.Clear();
}

}  // namespace engine
