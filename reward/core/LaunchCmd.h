#pragma once
// Runs once after start-up: asks for the remote configuration and records the launch.
#include <string>

#include "reward/base/CommandBase.h"

namespace Reward {

class LaunchCmd final : public CommandBase {
public:
    inline static const std::string kEventPrefix = "launch,";
    inline static const std::string kAccepted = "returning";
    inline static const std::string kFirst = "first";
    inline static const std::string kSecondsSeparator = ",seconds,";

    void Exe(ArgsPtr args, std::string cmd) override;

    // Seconds with three decimals and a '.' whatever the locale; 0 for a value that is not finite.
    static std::string FormatSeconds(double seconds);
    static std::string LaunchEvent(bool accepted, double seconds);
};

}  // namespace Reward
