#include "reward/core/FbAdCtrl.h"

#include <gtest/gtest.h>

#include "HubProbe.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward_base/RewardTestFixture.h"

using Reward::ClockUtil;
using Reward::FbAdCtrl;

namespace {

constexpr std::int64_t kNow = 1'800'000'000;

class FbAdCtrlTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        ClockUtil::SetNowOverride(kNow);
    }
    static Reward::AdCapCfg Cfg(int hour, int daily) {
        Reward::AdCapCfg cfg;
        cfg.hourLimit = hour;
        cfg.dailyLimit = daily;
        return cfg;
    }
};

}  // namespace

TEST_F(FbAdCtrlTest, CountsPersistAcrossRunsAndEachCapKeepsItsOwn) {
    {
        FbAdCtrl cap(FbAdCtrl::kRewardCapName);
        cap.SetConfig(Cfg(2, 3));
        cap.ApplyPlay();
    }
    FbAdCtrl again(FbAdCtrl::kRewardCapName);
    FbAdCtrl other(FbAdCtrl::kInterCapName);
    EXPECT_EQ(again.hourCount(), 1) << "a new run reads the stored count";
    EXPECT_EQ(again.dailyTimestamp(), kNow);
    EXPECT_EQ(other.hourCount(), 0);
    EXPECT_FALSE(again.CanPlay()) << "not configured in this run";
    again.SetConfig(Cfg(2, 3));
    ClockUtil::SetNowOverride(kNow + 31);
    EXPECT_TRUE(again.CanPlay());
    again.ApplyPlay();
    ClockUtil::SetNowOverride(kNow + 62);
    EXPECT_FALSE(again.CanPlay()) << "the hour's two ads are used";
}

TEST_F(FbAdCtrlTest, UpdateMovesTheWindowsOnlyOnceConfigured) {
    FbAdCtrl cap(FbAdCtrl::kRewardCapName);
    cap.ApplyPlay();
    ClockUtil::SetNowOverride(kNow + 25 * 3600);
    cap.Update();
    EXPECT_EQ(cap.dailyCount(), 1) << "a cap never configured is not ticked";

    cap.SetConfig(Cfg(5, 3));
    EXPECT_EQ(cap.limits().dailyLimit, 99999) << "a daily limit below the hourly one: no daily cap";
    cap.Update();
    EXPECT_EQ(cap.dailyCount(), 0);
    EXPECT_EQ(cap.hourCount(), 0);
    EXPECT_EQ(cap.dailyTimestamp(), kNow + 86400);
    EXPECT_EQ(cap.hourTimestamp(), kNow + 25 * 3600);

    ClockUtil::SetNowOverride(kNow);
    cap.Update();
    EXPECT_EQ(cap.dailyTimestamp(), kNow) << "the clock set back moves the window start";
}

TEST_F(FbAdCtrlTest, StatusTextGoesOutOnlyWithTheBoardOn) {
    HubProbe& probe = HubProbe::Listen({FbAdCtrl::kStatusEvent});
    FbAdCtrl cap(FbAdCtrl::kInterCapName);
    cap.SetConfig(Cfg(5, 5));
    cap.Update();
    EXPECT_EQ(probe.Count(FbAdCtrl::kStatusEvent), 0u);
    Reward::DeviceProfile::SetAdLimitBoard(true);
    cap.ApplyPlay();
    ClockUtil::SetNowOverride(kNow + 3725);
    cap.Update();
    ASSERT_EQ(probe.Count(FbAdCtrl::kStatusEvent), 1u);
    const auto& args = probe.seen[FbAdCtrl::kStatusEvent][0];
    EXPECT_EQ(args->Get<std::string>(FbAdCtrl::kStatusNameKey), FbAdCtrl::kInterCapName);
    const std::string text = args->Get<std::string>(FbAdCtrl::kStatusTextKey);
    EXPECT_NE(text.find("00:02:05"), std::string::npos) << text << ": the hour window moved on by one hour";
    EXPECT_NE(text.find(Reward::AdPlacements::InterstitialUnit2), std::string::npos) << text;
}

TEST_F(FbAdCtrlTest, hhmmss) {
    EXPECT_EQ(FbAdCtrl::hhmmss(0), "00:00:00");
    EXPECT_EQ(FbAdCtrl::hhmmss(3725), "01:02:05");
    EXPECT_EQ(FbAdCtrl::hhmmss(90000), "25:00:00");
    EXPECT_EQ(FbAdCtrl::hhmmss(-61), "-00:01:01");
}
