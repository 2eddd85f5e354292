#include "reward/core/LaunchCmd.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "reward/base/BaseEventNames.h"
#include "reward/base/DeviceProfile.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward_base/RewardTestFixture.h"

using Reward::LaunchCmd;

namespace {

class LaunchCmdTest : public RewardTest {
protected:
    void TearDown() override {
        Reward::RemoteConfigModule::ResetStatics();
        RewardTest::TearDown();
    }
};

TEST(LaunchCmd, WritesSecondsWithAPointInEveryLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // A comma locale when the machine has one; the C locale otherwise.
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"}) {
        if (!std::setlocale(LC_NUMERIC, locale)) continue;
        EXPECT_EQ(LaunchCmd::FormatSeconds(12.3456), "12.346") << locale;
        EXPECT_EQ(LaunchCmd::FormatSeconds(0.5), "0.500") << locale;
        EXPECT_EQ(LaunchCmd::FormatSeconds(std::nan("")), "0.000") << locale;
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(LaunchCmd::LaunchText(true, 1.5),
              LaunchCmd::kLaunchPrefix + LaunchCmd::kAccepted + ",seconds,1.500");
}

TEST_F(LaunchCmdTest, RunsOnceAndRecordsTheLaunch) {
    Reward::AppFacade::RegisterCommand<LaunchCmd>(Reward::BaseEventNames::Launch);
    Reward::DeviceProfile::SetLaunchAccepted(true);
    Reward::AppFacade::Emit(Reward::BaseEventNames::Launch);
    Reward::AppFacade::Emit(Reward::BaseEventNames::Launch);
    EXPECT_FALSE(Reward::AppFacade::HasCommand(Reward::BaseEventNames::Launch));
    int launches = 0;
    for (const Reward::EventRecord& record : Reward::EventRecorder::PendingRecords()) {
        if (record.value(Reward::EventRecorder::kFirstKey, "") + "," != LaunchCmd::kLaunchPrefix) continue;
        ++launches;
        EXPECT_EQ(record.value(Reward::EventRecorder::kSecondKey, ""), LaunchCmd::kAccepted) << record.dump();
        EXPECT_TRUE(record.contains(Reward::EventRecorder::kParamsKey) &&
                    record[Reward::EventRecorder::kParamsKey].dump().find("seconds") != std::string::npos)
            << "the seconds are part of the record: " << record.dump();
    }
    EXPECT_EQ(launches, 1);
}

}  // namespace
