#pragma once
// Run once, on the frame after start-up: asks for the remote configuration and records the launch.
#include <string>

#include "reward/base/CommandBase.h"

namespace Reward {

class LaunchCmd : public CommandBase {
public:
    inline static const std::string kLaunchPrefix = "app_launch,";
    inline static const std::string kAccepted = "accepted";
    inline static const std::string kNotAccepted = "waiting";
    // The seconds travel as a parameter of the record: a lone last part would be dropped.
    inline static const std::string kSeparator = ",seconds,";

    void Exe(ArgsPtr args, std::string cmd) override;
    // The launch event's text for the accepted flag and the seconds since the application started.
    static std::string LaunchText(bool accepted, double seconds);
    // Seconds with three decimals and a '.' whatever the locale; 0 for a value that is not finite.
    static std::string FormatSeconds(double seconds);
};

}  // namespace Reward
