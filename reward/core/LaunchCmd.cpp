#include "reward/core/LaunchCmd.h"

#include <charconv>
#include <cmath>

#include "engine/core/Time.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"
#include "reward/core/RemoteConfigModule.h"

namespace Reward {

std::string LaunchCmd::FormatSeconds(double seconds) {
    if (!std::isfinite(seconds)) seconds = 0;
    char buffer[64];
    // to_chars ignores the locale, unlike printf: the service reads a '.' everywhere.
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, 3);
    if (error != std::errc()) return "0.000";
    return std::string(buffer, end);
}

std::string LaunchCmd::LaunchText(bool accepted, double seconds) {
    return kLaunchPrefix + (accepted ? kAccepted : kNotAccepted) + kSeparator + FormatSeconds(seconds);
}

void LaunchCmd::Exe(ArgsPtr /*args*/, std::string /*cmd*/) {
    // Later emits of the name run nothing: the launch happens once.
    AppFacade::UnregisterCommand(BaseEventNames::Launch);
    RemoteConfigModule::RequestConfig();
    EventRecorder::Instance().SetMode(1);
    EventRecorder::Record(LaunchText(DeviceProfile::LaunchAccepted(), engine::Time::realtimeSinceStartup()),
                          false);
    EventRecorder::FlushRecord();
}

}  // namespace Reward
