/*
 * Sends a log line first to the live captures and stderr, then to the message handlers. Two locks
 * split the state: LogMutex guards the capture list, the captures' entries and the console level,
 * while HandlersMutex guards the handler list and its token counter. Handlers are called with
 * neither lock held, so they may log or change the handler list themselves.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex& LogMutex() {
    // Built on first use, so logging also works during static initialisation of other source
    // files.
    static std::mutex mutex;
    return mutex;
}

std::vector<Debug::Capture*>& Captures() {
    static std::vector<Debug::Capture*> captures;
    return captures;
}

LogLevel g_consoleLevel = LogLevel::Info;

// Handlers are kept in an immutable list swapped on change, so raising copies one pointer.
using HandlerList = std::vector<std::pair<int, Debug::MessageHandler>>;
std::mutex& HandlersMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<const HandlerList>& Handlers() {
    static std::shared_ptr<const HandlerList> handlers = std::make_shared<HandlerList>();
    return handlers;
}
int g_lastHandlerToken = 0;
// Per thread, so a handler running on one thread does not silence events raised on another.
thread_local bool t_raising = false;

void Raise(const std::string& message, const std::string& stackTrace, LogLevel level) {
    // A line logged inside a handler has already reached captures and the console; stopping here
    // prevents endless recursion.
    if (t_raising) return;
    std::shared_ptr<const HandlerList> handlers;
    {
        std::lock_guard lock(HandlersMutex());
        // The copied pointer keeps this list alive while it is walked. A handler removed meanwhile
        // can therefore still be called once by a raise already under way.
        handlers = Handlers();
    }
    if (handlers->empty()) return;
    t_raising = true;
    for (const auto& [token, handler] : *handlers) {
        if (!handler) continue;
        try {
            handler(message, stackTrace, level);
        } catch (...) {
            // A listener must never take the logging thread down.
        }
    }
    t_raising = false;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        case LogLevel::Exception: return "[exception] ";
        default: return "[info] ";
    }
}

}  // namespace

void Debug::Write(LogLevel level, std::string message, std::string stackTrace) {
    {
        // The mutex is not recursive, so the block ends before Raise; a handler that logs would
        // otherwise lock it twice on the same thread.
        std::lock_guard lock(LogMutex());
        const LogEntry entry{level, message};
        for (Capture* capture : Captures()) capture->Add(entry);
        // The level filters console output only; captures were fed above.
        if (static_cast<int>(level) >= static_cast<int>(g_consoleLevel)) {
            std::fprintf(stderr, "%s%s\n", Prefix(level), entry.message.c_str());
            if (!stackTrace.empty()) std::fprintf(stderr, "%s\n", stackTrace.c_str());
        }
    }
    Raise(message, stackTrace, level);
}

int Debug::AddMessageHandler(MessageHandler handler) {
    std::lock_guard lock(HandlersMutex());
    // Changes go into a copy because a raise may be reading the current list without the lock.
    auto grown = std::make_shared<HandlerList>(*Handlers());
    // Incremented before use, so the first token is 1 and 0 can stand for no handler.
    const int token = ++g_lastHandlerToken;
    grown->emplace_back(token, std::move(handler));
    Handlers() = std::move(grown);
    return token;
}

void Debug::RemoveMessageHandler(int token) {
    std::lock_guard lock(HandlersMutex());
    auto shrunk = std::make_shared<HandlerList>(*Handlers());
    // An unknown token matches nothing and leaves the same handlers in place.
    std::erase_if(*shrunk, [token](const auto& entry) { return entry.first == token; });
    Handlers() = std::move(shrunk);
}

void Debug::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(LogMutex());
    g_consoleLevel = level;
}

LogLevel Debug::ConsoleLevel() {
    std::lock_guard lock(LogMutex());
    return g_consoleLevel;
}

Debug::Capture::Capture() {
    std::lock_guard lock(LogMutex());
    Captures().push_back(this);
}

Debug::Capture::~Capture() {
    std::lock_guard lock(LogMutex());
    auto& all = Captures();
    // Searching by address lets captures end in any order, not just the reverse of their creation.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// Takes no lock because Write already holds LogMutex; locking here would deadlock.
void Debug::Capture::Add(const LogEntry& entry) { entries_.push_back(entry); }

std::vector<LogEntry> Debug::Capture::Entries() const {
    std::lock_guard lock(LogMutex());
    // Returns a copy, so the caller can read it while other threads keep logging.
    return entries_;
}

std::size_t Debug::Capture::Count(LogLevel level) const {
    std::lock_guard lock(LogMutex());
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [level](const LogEntry& e) { return e.level == level; }));
}

bool Debug::Capture::Contains(std::string_view text) const {
    std::lock_guard lock(LogMutex());
    // An empty text matches any line, so this then tells whether anything was captured.
    return std::any_of(entries_.begin(), entries_.end(),
                       [text](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

bool Debug::Capture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(LogMutex());
    return std::any_of(entries_.begin(), entries_.end(), [level, text](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

void Debug::Capture::Clear() {
    std::lock_guard lock(LogMutex());
    entries_.clear();
}

}  // namespace engine
