#pragma once
// Base of the reward layer's views and event-driven widgets: a handler map for hub events. A
// behaviour receives events only while it is an open view or on a registered EventBehaviour's object.
#include <string>

#include "engine/core/Component.h"
#include "reward/base/Args.h"
#include "reward/base/HandlerMap.h"

namespace Reward {

class BaseBehaviour : public engine::Behaviour {
public:
    // A second subscription to the same name throws std::invalid_argument.
    void Subscribe(const std::string& name, ArgsHandler handler);
    void Unsubscribe(const std::string& name);
    // Runs the handler of the name, if any; false when there is none.
    bool Deliver(const std::string& name, const ArgsPtr& args);

protected:
    virtual void DoDestroy() {}
    // Derived classes that override it call this first.
    void OnDestroy() override;

private:
    HandlerMap handlers_;
};

// A widget that receives hub events without being a view.
class EventBehaviour : public BaseBehaviour {
protected:
    // Registers the object with the hub, then OnCreated. Derived classes that override it call this.
    void Awake() override;
    virtual void OnCreated() {}
};

}  // namespace Reward
