#pragma once
// The engine log: info, warning and error lines, printed to stderr and readable by tests through a capture.
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

class Debug {
public:
    template <class... A>
    static void Log(const A&... parts) { Write(LogLevel::Info, Join(parts...)); }
    template <class... A>
    static void LogWarning(const A&... parts) { Write(LogLevel::Warning, Join(parts...)); }
    template <class... A>
    static void LogError(const A&... parts) { Write(LogLevel::Error, Join(parts...)); }

    static void Write(LogLevel level, std::string message);

    // Lines below this level are not printed (they still reach captures). Default: Info.
    static void SetConsoleLevel(LogLevel level);
    static LogLevel ConsoleLevel();

    // Collects every line logged while it lives; captures nest. Thread-safe.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        std::vector<LogEntry> Entries() const;
        std::size_t Count(LogLevel level) const;
        // Whether any line of the given level (any level when omitted) contains the text.
        bool Contains(std::string_view text) const;
        bool Contains(LogLevel level, std::string_view text) const;
        void Clear();

    private:
        friend class Debug;
        void Add(const LogEntry& entry);
        std::vector<LogEntry> entries_;
    };

private:
    template <class... A>
    static std::string Join(const A&... parts) {
        if constexpr (sizeof...(A) == 1 && (std::is_convertible_v<A, std::string_view> && ...)) {
            return std::string(std::string_view(parts...));
        } else {
            std::ostringstream out;
            (out << ... << parts);
            return out.str();
        }
    }
};

}  // namespace engine
