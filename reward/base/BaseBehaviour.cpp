#include "reward/base/BaseBehaviour.h"

#include "reward/base/AppFacade.h"

namespace Reward {

void BaseBehaviour::Subscribe(const std::string& name, ArgsHandler handler) {
    handlers_.Add("BaseBehaviour: " + gameObject().name(), name, std::move(handler));
}

void BaseBehaviour::Unsubscribe(const std::string& name) {
    handlers_.Remove(name);
}

bool BaseBehaviour::Deliver(const std::string& name, const ArgsPtr& args) {
    return handlers_.Deliver(name, args);
}

void BaseBehaviour::OnDestroy() {
    if (!AppFacade::IsQuitting) AppFacade::UnregisterNode(this);
    DoDestroy();
}

void EventBehaviour::Awake() {
    AppFacade::RegisterNode(this);
    OnCreated();
}

}  // namespace Reward
