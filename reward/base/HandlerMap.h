#pragma once
// Hub event handlers by name, one per name: what views, widgets and modules subscribe with.
#include <map>
#include <string>

#include "reward/base/Args.h"

namespace Reward {

class HandlerMap {
public:
    // A second handler for the same name throws std::invalid_argument naming `owner`.
    void Add(const std::string& owner, const std::string& name, ArgsHandler handler);
    void Remove(const std::string& name);
    void Clear() { handlers_.clear(); }
    // Runs the handler of the name, if any; false when there is none.
    bool Deliver(const std::string& name, const ArgsPtr& args) const;

private:
    std::map<std::string, ArgsHandler> handlers_;
};

}  // namespace Reward
