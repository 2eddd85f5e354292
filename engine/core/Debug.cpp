#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<Debug::Capture*>& Captures() {
    static std::vector<Debug::Capture*> captures;
    return captures;
}

LogLevel g_consoleLevel = LogLevel::Info;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "[info] ";
    }
}

}  // namespace

void Debug::Write(LogLevel level, std::string message) {
    std::lock_guard lock(LogMutex());
    LogEntry entry{level, std::move(message)};
    for (Capture* capture : Captures()) capture->Add(entry);
    if (static_cast<int>(level) >= static_cast<int>(g_consoleLevel)) {
        std::fprintf(stderr, "%s%s\n", Prefix(level), entry.message.c_str());
    }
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
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Debug::Capture::Add(const LogEntry& entry) { entries_.push_back(entry); }

std::vector<LogEntry> Debug::Capture::Entries() const {
    std::lock_guard lock(LogMutex());
    return entries_;
}

std::size_t Debug::Capture::Count(LogLevel level) const {
    std::lock_guard lock(LogMutex());
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [level](const LogEntry& e) { return e.level == level; }));
}

bool Debug::Capture::Contains(std::string_view text) const {
    std::lock_guard lock(LogMutex());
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
