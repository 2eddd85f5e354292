#pragma once
// The loading command the launch view waits on: a fake progress over 240 frames, reported on the
// hub, then the next command of its chain, then 1.0 once more.
#include <string>

#include "engine/core/Routine.h"
#include "reward/base/CommandBase.h"

namespace Reward {

class LoadCmd final : public CommandBase {
public:
    static constexpr int kFrames = 240;
    // The name the reward layer registers it under.
    inline static const std::string kCommandName = "base.load";
    inline static const std::string kProgressKey = "progress";
    inline static const std::string kProgressEvent = "base.loadProgress";

    void Exe(ArgsPtr args, std::string cmd) override;

private:
    static engine::Routine FakeLoad(std::shared_ptr<LoadCmd> self, int total);
    void Report(float progress);

    // One dictionary for every report; emitted without one, the command makes its own.
    ArgsPtr args_;
};

}  // namespace Reward
