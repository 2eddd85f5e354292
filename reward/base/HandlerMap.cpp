#include "reward/base/HandlerMap.h"

#include <stdexcept>

namespace Reward {

void HandlerMap::Add(const std::string& owner, const std::string& name, ArgsHandler handler) {
    if (!handlers_.emplace(name, std::move(handler)).second)
        throw std::invalid_argument(owner + " already handles '" + name + "'");
}

void HandlerMap::Remove(const std::string& name) {
    handlers_.erase(name);
}

bool HandlerMap::Deliver(const std::string& name, const ArgsPtr& args) const {
    const auto found = handlers_.find(name);
    if (found == handlers_.end() || !found->second) return false;
    // A copy, so a handler may unsubscribe itself while it runs.
    const ArgsHandler handler = found->second;
    handler(args);
    return true;
}

}  // namespace Reward
