#pragma once
// A logic module of the reward layer: owned by the hub, receives hub events through its handlers and
// runs timed calls of its own named operations.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "reward/base/Args.h"
#include "reward/base/HandlerMap.h"

namespace Reward {

class AppFacade;

class ModuleBase {
public:
    ModuleBase() = default;
    virtual ~ModuleBase();
    ModuleBase(const ModuleBase&) = delete;
    ModuleBase& operator=(const ModuleBase&) = delete;

    virtual void OnQuit() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnUpdate() {}
    virtual void OnInit() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnStart() {}

    // A second subscription to the same name throws std::invalid_argument.
    void Subscribe(const std::string& name, ArgsHandler handler);
    void Unsubscribe(const std::string& name);

    // Calls the operation declared under `methodName` `repeat` times (at least once), `delay`
    // seconds of game time apart, the first after `delay`.
    void Invoke(const std::string& methodName, float delay, int repeat);
    // Stops the first timed call of that name that is still running.
    void CancelInvoke(const std::string& methodName);
    // Whether a timed call of that name is still running.
    bool IsInvoking(const std::string& methodName) const;
    void LogModule(const std::string& text) const;

    // Steps the timed calls; the hub calls it each frame.
    void UpdateDelay();

    // Runs the handler of the name, if any; false when there is none.
    bool Deliver(const std::string& name, const ArgsPtr& args);

    // The module's type name for log lines.
    virtual std::string TypeName() const;

protected:
    // The operations Invoke may name; C++ has no lookup by name, so a module declares them.
    void DeclareMethod(const std::string& name, std::function<void()> method);

private:
    friend class AppFacade;

    struct TimedCall {
        std::string name;
        std::function<void()> method;
        float interval = 0;
        float remaining = 0;
        int callsLeft = 0;
        bool done = false;
    };

    HandlerMap handlers_;
    std::map<std::string, std::function<void()>> methods_;
    std::vector<TimedCall> timedCalls_;
    // Set by the hub at registration, so the destructor can still name the derived type.
    std::string typeName_;
};

}  // namespace Reward
