#pragma once
// The engine log: info, warning, error and exception lines, printed to stderr, readable by tests
// through a capture, and raised as a message-logged event for listeners such as the log reporter.
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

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

    // An exception that was caught, with whatever stack text the catcher has.
    static void LogException(std::string message, std::string stackTrace = {}) {
        Write(LogLevel::Exception, std::move(message), std::move(stackTrace));
    }

    static void Write(LogLevel level, std::string message, std::string stackTrace = {});

    // The message-logged event: every line written, with its stack text and level. Handlers run on
    // the thread that logged, outside the log's lock; a line logged from inside a handler raises no
    // event of its own (no re-entry). Adding and removing are safe from any thread.
    using MessageHandler =
        std::function<void(const std::string& message, const std::string& stackTrace, LogLevel level)>;
    static int AddMessageHandler(MessageHandler handler);
    static void RemoveMessageHandler(int token);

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
