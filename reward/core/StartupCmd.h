#pragma once
// The reward layer's start-up: platform services and SDKs, the launch view, then the modules and
// command handlers on the hub and the first commands. Every routine and callback of the sequence
// holds the command, so it lives until its last step.
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "reward/base/CommandBase.h"

namespace Reward {

class StartupCmd : public CommandBase {
public:
    inline static const std::string kBridgeObjectName = "AndroidBridge";
    inline static const std::string kStartupEvent = "app,startup";

    void Exe(ArgsPtr args, std::string cmd) override;
    // The first seven entries of the ad placement table, from the configured ad ids.
    static void SetAdUnitIds();
    void RegisterAll();
    // The debug board opened at start-up has closed: the start goes on.
    void OnBoardClosed(ArgsPtr args);

    // The start-up time log line: the milliseconds part of the elapsed time (1.25 s gives 250).
    static int MillisecondsPart(double elapsedSeconds);

private:
    static engine::Routine NormalFollow(std::shared_ptr<StartupCmd> self);
};

}  // namespace Reward
