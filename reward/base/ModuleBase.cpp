#include "reward/base/ModuleBase.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Time.h"
#include "reward/base/CommUtil.h"

namespace Reward {

ModuleBase::~ModuleBase() {
    handlers_.Clear();
    timedCalls_.clear();
    LogModule("destroyed");
}

void ModuleBase::Subscribe(const std::string& name, ArgsHandler handler) {
    handlers_.Add("ModuleBase: " + TypeName(), name, std::move(handler));
}

void ModuleBase::Unsubscribe(const std::string& name) {
    handlers_.Remove(name);
}

bool ModuleBase::Deliver(const std::string& name, const ArgsPtr& args) {
    return handlers_.Deliver(name, args);
}

void ModuleBase::DeclareMethod(const std::string& name, std::function<void()> method) {
    methods_[name] = std::move(method);
}

void ModuleBase::Invoke(const std::string& methodName, float delay, int repeat) {
    if (IsInvoking(methodName)) {
        LogModule("timed call already running: " + methodName);
        return;
    }
    const auto method = methods_.find(methodName);
    if (method == methods_.end() || !method->second) {
        CommUtil::Log("ModuleBase: no operation named " + methodName + " on " + TypeName());
        return;
    }
    timedCalls_.push_back(TimedCall{methodName, method->second, delay, delay, repeat, false});
}

void ModuleBase::CancelInvoke(const std::string& methodName) {
    for (TimedCall& call : timedCalls_) {
        if (call.name == methodName && !call.done) {
            call.done = true;
            return;
        }
    }
}

bool ModuleBase::IsInvoking(const std::string& methodName) const {
    return std::any_of(timedCalls_.begin(), timedCalls_.end(),
                       [&](const TimedCall& call) { return call.name == methodName && !call.done; });
}

void ModuleBase::UpdateDelay() {
    std::erase_if(timedCalls_, [](const TimedCall& call) { return call.done; });
    // By index over the calls present now: a method may schedule more, which wait for next frame.
    const std::size_t count = timedCalls_.size();
    const float delta = engine::Time::deltaTime();
    for (std::size_t i = 0; i < count; ++i) {
        TimedCall& call = timedCalls_[i];
        // Cancelled by an earlier method of this pass.
        if (call.done) continue;
        call.remaining -= delta;
        if (call.remaining > 0) continue;
        call.callsLeft -= 1;
        if (call.callsLeft >= 1) {
            call.remaining = call.interval;
        } else {
            call.done = true;
        }
        const std::function<void()> method = call.method;
        method();
    }
}

void ModuleBase::LogModule(const std::string& text) const {
    CommUtil::Log("[module " + TypeName() + "] " + text);
}

std::string ModuleBase::TypeName() const {
    return typeName_.empty() ? CommUtil::TypeNameOf(typeid(*this)) : typeName_;
}

}  // namespace Reward
