#include "reward/base/BaseBehaviour.h"

#include <stdexcept>

#include "reward/base/AppFacade.h"

namespace Reward {

void BaseBehaviour::Subscribe(const std::string& name, ArgsHandler handler) {
    if (!handlers_.emplace(name, std::move(handler)).second)
        throw std::invalid_argument("BaseBehaviour: " + gameObject().name() + " already handles '" + name +
                                    "'");
}

void BaseBehaviour::Unsubscribe(const std::string& name) {
    handlers_.erase(name);
}

bool BaseBehaviour::Deliver(const std::string& name, const ArgsPtr& args) {
    const auto found = handlers_.find(name);
    if (found == handlers_.end() || !found->second) return false;
    const ArgsHandler handler = found->second;
    handler(args);
    return true;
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
