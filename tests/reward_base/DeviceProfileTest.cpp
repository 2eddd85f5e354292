#include <gtest/gtest.h>

#include "RewardTestFixture.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/PrefsStore.h"

using Reward::DeviceProfile;
using Reward::PrefsStore;

namespace {

struct EarnWatcher : Reward::ModuleBase {
    int events = 0;
    void OnInit() override {
        Subscribe(Reward::BaseEventNames::EarnStateChanged, [this](Reward::ArgsPtr) { ++events; });
    }
};

class DeviceProfileTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        watcher = &Reward::AppFacade::RegisterModule<EarnWatcher>();
    }
    EarnWatcher* watcher = nullptr;
};

}  // namespace

TEST_F(DeviceProfileTest, FreshInstallIsNotInEarnMode) {
    EXPECT_TRUE(DeviceProfile::IsNature());
    EXPECT_FALSE(DeviceProfile::InWhiteList());
    EXPECT_FALSE(DeviceProfile::IsGpRef());
    EXPECT_FALSE(DeviceProfile::IsEarnMode());
}

TEST_F(DeviceProfileTest, EachFlagOpensTheGateAndAnnouncesOnlyAChange) {
    struct Case {
        const char* name;
        void (*open)();
        const std::string* key;
        int stored;
    };
    const Case cases[] = {
        {"not organic", [] { DeviceProfile::SetNatureFlag(false); }, &DeviceProfile::KEY_IS_NATURE, 1},
        {"white list", [] { DeviceProfile::SetWhiteListed(true); }, &DeviceProfile::KEY_IN_WHITE_LIST, 1},
        {"store referral", [] { DeviceProfile::SetGpRef(true); }, &DeviceProfile::KEY_IS_GP_REF, 1},
    };
    for (const Case& c : cases) {
        DeviceProfile::ClearAll();
        watcher->events = 0;
        c.open();
        EXPECT_TRUE(DeviceProfile::IsEarnMode()) << c.name;
        EXPECT_EQ(PrefsStore::GetInt(*c.key, -1), c.stored) << c.name;
        EXPECT_EQ(watcher->events, 1) << c.name;
        c.open();
        EXPECT_EQ(watcher->events, 1) << c.name << ": the same value again emits nothing";
    }
}

TEST_F(DeviceProfileTest, OrganicAgainStoresZeroAndClosesTheGate) {
    DeviceProfile::SetNatureFlag(false);
    DeviceProfile::SetNatureFlag(true);
    EXPECT_EQ(PrefsStore::GetInt(DeviceProfile::KEY_IS_NATURE, -1), 0);
    EXPECT_FALSE(DeviceProfile::IsEarnMode());
    EXPECT_EQ(watcher->events, 2);
}

TEST_F(DeviceProfileTest, SimOverridesWinOverTheDevice) {
    DeviceProfile::SetSimCountry("  br ");
    DeviceProfile::SetSimOperator("72405");
    EXPECT_EQ(DeviceProfile::SimCountry(), "BR");
    EXPECT_EQ(DeviceProfile::SimOperator(), "72405");
    DeviceProfile::SetSimCountryOverride("in");
    DeviceProfile::SetSimOperatorOverride("40445");
    EXPECT_EQ(DeviceProfile::SimCountry(), "in") << "the override is kept as typed";
    EXPECT_EQ(DeviceProfile::SimOperator(), "40445");
}

TEST_F(DeviceProfileTest, DeviceValuesComeFromTheDeviceServices) {
    Device().simCountry = "de";
    Device().advertisingId = "ad-id";
    Device().deviceId = "abc-def";
    EXPECT_EQ(DeviceProfile::Gaid(), DeviceProfile::kDefaultGaid);
    DeviceProfile::ReadDevice();
    EXPECT_EQ(DeviceProfile::SimCountry(), "DE");
    EXPECT_EQ(DeviceProfile::Gaid(), "ad-id");
    EXPECT_EQ(DeviceProfile::DeviceId(), "ABC-DEF");
    EXPECT_EQ(DeviceProfile::RequestTag(), engine::Application::identifier());
    PrefsStore::SetString(DeviceProfile::KEY_PKG_NAME, "com.other");
    EXPECT_EQ(DeviceProfile::RequestTag(), "com.other");
}

TEST_F(DeviceProfileTest, PageQueryStampsOnceAndAppendsTheStamp) {
    Reward::ClockUtil::SetNowOverride(1700000000);  // 2023-11-14 22:13:20 UTC
    EXPECT_EQ(DeviceProfile::PageQuery(), "20231114221700000000");
    Reward::ClockUtil::SetNowOverride(1700003600);
    EXPECT_EQ(DeviceProfile::PageQuery(), "20231114231700000000") << "the stamp stays; the hour moves";
}

TEST_F(DeviceProfileTest, SwitchesAndDefaults) {
    EXPECT_EQ(DeviceProfile::AdSrc(), DeviceProfile::kDefaultAdSrc);
    DeviceProfile::SetAdSrc("test");
    DeviceProfile::SetAdLimitBoard(true);
    DeviceProfile::SetLaunchAccepted(true);
    DeviceProfile::SetHadShowAppRate(true);
    EXPECT_EQ(DeviceProfile::AdSrc(), "test");
    EXPECT_TRUE(DeviceProfile::AdLimitBoard());
    EXPECT_TRUE(DeviceProfile::LaunchAccepted());
    EXPECT_TRUE(DeviceProfile::HadShowAppRate());
    EXPECT_EQ(DeviceProfile::VersionCode(), 100);
}

TEST_F(DeviceProfileTest, ClearAllIsAFreshInstallWithNewKeys) {
    DeviceProfile::SetWhiteListed(true);
    const std::string before = PrefsStore::StoredKey(DeviceProfile::KEY_IN_WHITE_LIST);
    DeviceProfile::ClearAll();
    EXPECT_FALSE(DeviceProfile::IsEarnMode());
    EXPECT_NE(PrefsStore::StoredKey(DeviceProfile::KEY_IN_WHITE_LIST), before);
}
