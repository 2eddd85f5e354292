#pragma once
// Turns the engine's error and exception log lines into recorded events, at most eleven of each
// kind per run. Lines may be logged on any thread: they wait in a small inbox and are recorded by
// the next frame's Update on the main thread. Works wherever a scene or template carries it.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"

namespace Reward {

class LogReporter final : public engine::Behaviour {
public:
    inline static const std::string kEventFirst = "log";
    inline static const std::string kErrorSecond = "error";
    inline static const std::string kExceptionSecond = "exception";
    inline static const std::string kMessageParam = "message";
    inline static const std::string kStackParam = "stack";
    // Messages of one kind recorded per run.
    static constexpr int kMaxPerKind = 11;

    int ErrorCount() const;
    int ExceptionCount() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Inbox;
    std::shared_ptr<Inbox> inbox_;
    int handlerToken_ = 0;
};

}  // namespace Reward
