#pragma once
// Application services: frame rate, identity, data folder, quitting and opening addresses.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class Application {
public:
    // -1 lets the back end run as fast as the display allows.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static std::string version();
    static std::string identifier();
    static std::string productName();
    // Two-letter language of the system locale ("en" when unknown).
    static std::string systemLanguage();
    static std::string platform();
    // The user's data folder of the program, created on first use.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static bool isFocused();
    static bool isPaused();
    // Called by the back end; forwards the change to every behaviour.
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);

    static void Quit();
    static bool isQuitRequested();

    // Opens an http or https address in the user's browser (an argument vector, never a shell).
    // Returns false for any other scheme or when nothing could be started.
    static bool OpenURL(const std::string& url);
    // Tests replace the opener to see what would be opened.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    static Event<> quitting;
    static Event<bool> focusChanged;

    static void Reset();
};

}  // namespace engine
