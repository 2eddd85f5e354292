#include "reward/core/LaunchCmd.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"
#include "reward/core/RemoteConfigModule.h"

namespace Reward {

std::string LaunchCmd::LaunchText(bool accepted, double seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", seconds);
    return kLaunchPrefix + (accepted ? kAccepted : kNotAccepted) + kSeparator + buffer;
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
