#pragma once
// A command handler: made fresh for each emit of its name and run once. A command that finishes
// later keeps itself alive by capturing shared_from_this() in its callbacks.
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "reward/base/Args.h"

namespace Reward {

class CommandBase : public std::enable_shared_from_this<CommandBase> {
public:
    virtual ~CommandBase() = default;

    // `cmd` is the name under which it was emitted or chained.
    virtual void Exe(ArgsPtr args, std::string cmd) = 0;

    // Appends a step to the chain.
    void Then(const std::string& name, ArgsPtr args);
    // Runs the next step: its handler alone receives it, with the rest of the chain.
    void RunNext();
    std::size_t ChainLength() const { return chain_ ? chain_->size() : 0; }

private:
    using Chain = std::deque<std::pair<std::string, ArgsPtr>>;
    std::unique_ptr<Chain> chain_;
};

}  // namespace Reward
