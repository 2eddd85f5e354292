#include "reward/base/LogReporter.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "reward/base/EventRecorder.h"

namespace Reward {

// Shared with the log handler, so a line logged on another thread while the reporter is destroyed
// never touches a freed component.
struct LogReporter::Inbox {
    struct Line {
        bool exception = false;
        std::string message;
        std::string stackTrace;
    };
    std::mutex mutex;
    int errors = 0;
    int exceptions = 0;
    std::vector<Line> lines;

    void Add(const std::string& message, const std::string& stackTrace, engine::LogLevel level) {
        const bool exception = level == engine::LogLevel::Exception;
        if (!exception && level != engine::LogLevel::Error) return;
        std::lock_guard lock(mutex);
        int& count = exception ? exceptions : errors;
        if (count++ >= kMaxPerKind) return;
        lines.push_back(Line{exception, message, stackTrace});
    }
};

void LogReporter::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    inbox_ = std::make_shared<Inbox>();
    handlerToken_ = engine::Debug::AddMessageHandler(
        [inbox = inbox_](const std::string& message, const std::string& stackTrace, engine::LogLevel level) {
            inbox->Add(message, stackTrace, level);
        });
}

void LogReporter::Update() {
    std::vector<Inbox::Line> lines;
    {
        std::lock_guard lock(inbox_->mutex);
        lines.swap(inbox_->lines);
    }
    // Recorded with the message and stack as parameters, so commas inside them stay where they are.
    for (const Inbox::Line& line : lines) {
        EventRecorder::Instance().Track(kEventFirst, line.exception ? kExceptionSecond : kErrorSecond,
                                        {{kMessageParam, line.message}, {kStackParam, line.stackTrace}});
    }
}

void LogReporter::OnDestroy() {
    if (handlerToken_) engine::Debug::RemoveMessageHandler(handlerToken_);
    handlerToken_ = 0;
}

int LogReporter::ErrorCount() const {
    std::lock_guard lock(inbox_->mutex);
    return inbox_->errors;
}

int LogReporter::ExceptionCount() const {
    std::lock_guard lock(inbox_->mutex);
    return inbox_->exceptions;
}

}  // namespace Reward
