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
    // to_chars ignores the locale, unlike printf.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, 3);
    if (error != std::errc()) return "0.000";
    return std::string(buffer, end);
}

std::string LaunchCmd::LaunchEvent(bool accepted, double seconds) {
    return kEventPrefix + (accepted ? kAccepted : kFirst) + kSecondsSeparator + FormatSeconds(seconds);
}

void LaunchCmd::Exe(ArgsPtr /*args*/, std::string /*cmd*/) {
    // Once only: later emits of the name find no handler.
    AppFacade::UnregisterCommand(BaseEventNames::Launch);
    RemoteConfigModule::RequestConfig();
    EventRecorder::Instance().SetMode(1);
    EventRecorder::Record(LaunchEvent(DeviceProfile::LaunchAccepted(), engine::Time::realtimeSinceStartup()), false);
    EventRecorder::FlushRecord();
}

}  // namespace Reward
