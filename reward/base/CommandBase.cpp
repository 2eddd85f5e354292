#include "reward/base/CommandBase.h"

#include "reward/base/AppFacade.h"

namespace Reward {

void CommandBase::Then(const std::string& name, ArgsPtr args) {
    if (!chain_) chain_ = std::make_unique<Chain>();
    chain_->emplace_back(name, std::move(args));
}

void CommandBase::RunNext() {
    if (!chain_ || chain_->empty()) return;
    auto [name, args] = std::move(chain_->front());
    chain_->pop_front();
    std::shared_ptr<CommandBase> next = AppFacade::CreateCommand(name);
    if (!next) return;
    next->chain_ = std::move(chain_);
    next->Exe(std::move(args), name);
}

}  // namespace Reward
