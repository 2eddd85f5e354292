#include "reward/core/RemoteConfigModule.h"

#include <gtest/gtest.h>

#include "HubProbe.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/PlayerWallet.h"
#include "reward_base/RewardTestFixture.h"

using engine::Json;
using Reward::AppFacade;
using Reward::BaseEventNames;
using Reward::DeviceProfile;
using Reward::PrefsStore;
using Reward::RemoteConfigModule;

namespace {

constexpr std::int64_t kNow = 1'800'000'000;

std::string Answer(const Json& data, int code = 200) {
    return Json{{"code", code}, {"data", data}}.dump();
}

Json Data() {
    return Json::parse(R"({
      "whiteList": "us,gb", "inviteFlag": "on", "offerWallCountries": "us|de", "partnerWallCountries": "fr",
      "interInterval": 45, "rateCountries": "gb",
      "levelBands": [{"bandId": 1, "levels": [1, 100], "levelReward": [2, 3], "ringReward": [0.5, 0.5]}],
      "popTypes": [{"countries": "gb", "popTypeList": "x", "mode": "rotate"},
                   {"countries": "*", "popTypeList": "a,b,c", "mode": "rotate"}],
      "bubbleCoins": [{"countries": "gb", "coinValue": 7, "styles": "red,blue", "passThreshold": 0.3, "adThreshold": 0.5}],
      "rewardCap": {"showInterval": 20, "hourLimit": 2, "dailyLimit": 9}
    })");
}

class RemoteConfigModuleTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        RemoteConfigModule::ResetStatics();
        Reward::ClockUtil::SetNowOverride(kNow);
        DeviceProfile::SetSimCountry("US");
    }
    void TearDown() override {
        RemoteConfigModule::ResetStatics();
        RewardTest::TearDown();
    }
    static RemoteConfigModule& Register() { return AppFacade::RegisterModule<RemoteConfigModule>(); }
};

}  // namespace

TEST_F(RemoteConfigModuleTest, StartsFromTheBuiltInAnswerThenFromTheCache) {
    Register();
    ASSERT_TRUE(RemoteConfigModule::Config);
    EXPECT_FALSE(RemoteConfigModule::Config->levelBands.empty()) << "the built-in answer pays something";

    ResetAll();
    RemoteConfigModule::ResetStatics();
    Json data = Data();
    data["interInterval"] = 12;
    PrefsStore::SetString(RemoteConfigModule::KEY_LOCAL_CONFIG, Answer(data));
    HubProbe& probe = HubProbe::Listen({BaseEventNames::EarnStateChanged});
    Register();
    ASSERT_TRUE(RemoteConfigModule::Config);
    EXPECT_EQ(RemoteConfigModule::Config->interInterval, 12);
    EXPECT_FALSE(DeviceProfile::InWhiteList()) << "a start from the cache leaves the white list alone";
    EXPECT_EQ(probe.Count(BaseEventNames::EarnStateChanged), 0u);
}

TEST_F(RemoteConfigModuleTest, ACacheThatDoesNotParseFallsBackToTheBuiltInAnswer) {
    for (const std::string& cached : {std::string("{not json"), Answer(Json{{"levelBands", 3}})}) {
        ResetAll();
        RemoteConfigModule::ResetStatics();
        PrefsStore::SetString(RemoteConfigModule::KEY_LOCAL_CONFIG, cached);
        engine::Debug::Capture capture;
        Register();
        ASSERT_TRUE(RemoteConfigModule::Config) << cached;
        EXPECT_FALSE(RemoteConfigModule::Config->levelBands.empty()) << cached;
    }
}

TEST_F(RemoteConfigModuleTest, AGoodAnswerIsAppliedCachedAndAnnounced) {
    RemoteConfigModule& module = Register();
    HubProbe& probe = HubProbe::Listen({BaseEventNames::EarnStateChanged});
    const std::string body = Answer(Data());
    ASSERT_TRUE(module.ApplyAnswer(body));
    EXPECT_EQ(RemoteConfigModule::Config->interInterval, 45);
    EXPECT_EQ(PrefsStore::GetStringOrEmpty(RemoteConfigModule::KEY_LOCAL_CONFIG), body) << "the whole answer";
    EXPECT_TRUE(DeviceProfile::InWhiteList());
    EXPECT_GE(probe.Count(BaseEventNames::EarnStateChanged), 1u);
    EXPECT_TRUE(RemoteConfigModule::IsOfferWallCountry());
    EXPECT_FALSE(RemoteConfigModule::IsPartnerWallCountry());
    EXPECT_TRUE(RemoteConfigModule::IsInviteOn());
    EXPECT_FALSE(RemoteConfigModule::IsRateCountry());
    EXPECT_TRUE(module.rewardCap().canStart());
    EXPECT_FALSE(module.interCap().canStart()) << "no interCap member: the cap stays unconfigured";
}

TEST_F(RemoteConfigModuleTest, IgnoredAnswersChangeNothing) {
    DeviceProfile::SetSimCountry("FR");
    RemoteConfigModule& module = Register();
    const std::string good = Answer(Data());
    ASSERT_TRUE(module.ApplyAnswer(good));
    DeviceProfile::SetSimCountry("GB");
    Json bad = Data();
    bad["whiteList"] = "gb";
    bad["levelBands"][0]["ringReward"] = Json::array({1});
    struct Case {
        const char* name;
        std::string body;
    } cases[] = {
        {"code other than 200", Answer(Json{{"interInterval", 5}, {"whiteList", "gb"}}, 500)},
        {"a malformed member", Answer(bad)},
        {"no JSON", "<html>"},
        {"code missing", Json{{"data", Data()}}.dump()},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(module.ApplyAnswer(c.body)) << c.name;
        EXPECT_EQ(RemoteConfigModule::Config->interInterval, 45) << c.name;
        EXPECT_EQ(PrefsStore::GetStringOrEmpty(RemoteConfigModule::KEY_LOCAL_CONFIG), good) << c.name;
        EXPECT_FALSE(DeviceProfile::InWhiteList()) << c.name << ": GB was never on a good white list";
    }
}

TEST_F(RemoteConfigModuleTest, WhiteListIsOnlyEverSet) {
    struct Case {
        const char* name;
        const char* country;
        const char* whiteList;
        bool listed;
    } cases[] = {{"listed", " gb ", "us,gb", true}, {"not listed", "FR", "us,gb", false},
                 {"blank country", "  ", "us, gb", false}, {"empty list", "US", "", false}};
    for (const Case& c : cases) {
        ResetAll();
        RemoteConfigModule::ResetStatics();
        DeviceProfile::SetSimCountry(c.country);
        Json data = Data();
        data["whiteList"] = c.whiteList;
        ASSERT_TRUE(Register().ApplyAnswer(Answer(data))) << c.name;
        EXPECT_EQ(DeviceProfile::InWhiteList(), c.listed) << c.name;
    }
    DeviceProfile::SetWhiteListed(true);
    Json data = Data();
    data["whiteList"] = "";
    ASSERT_TRUE(AppFacade::GetModule<RemoteConfigModule>().ApplyAnswer(Answer(data)));
    EXPECT_TRUE(DeviceProfile::InWhiteList()) << "a miss never clears the flag";
}

TEST_F(RemoteConfigModuleTest, PopupRotationCyclesAndStartsAgainWithEachConfigurationAndStart) {
    RemoteConfigModule& module = Register();
    ASSERT_TRUE(module.ApplyAnswer(Answer(Data())));
    std::vector<std::string> got;
    for (int i = 0; i < 4; ++i) got.push_back(module.NextPopType().value_or("none"));
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c", "a"})) << "the wildcard row for US";

    ASSERT_TRUE(module.ApplyAnswer(Answer(Data())));
    EXPECT_EQ(module.NextPopType(), "a") << "a new configuration starts the rotation again";
    EXPECT_EQ(module.NextPopType(), "b");

    PrefsStore::SetInt(RemoteConfigModule::kRotationIndexKey, -1);
    EXPECT_EQ(module.NextPopType(), std::nullopt) << "a stored index below 0 gives no type";

    Json off = Data();
    off["popTypes"][1]["mode"] = Reward::RemoteConfig::kModeOff;
    ASSERT_TRUE(module.ApplyAnswer(Answer(off)));
    EXPECT_EQ(module.NextPopType(), std::nullopt) << "mode off";
    EXPECT_EQ(RemoteConfigModule::popMode, Reward::RemoteConfig::kModeOff);
}

TEST_F(RemoteConfigModuleTest, CoinRowOfTheSimCountry) {
    RemoteConfigModule& module = Register();
    ASSERT_TRUE(module.ApplyAnswer(Answer(Data())));
    EXPECT_EQ(module.BubbleCoinValue(), -1) << "US has no coin row and there is no wildcard row";
    EXPECT_FALSE(module.RollBubbleAd()) << "no row: no ad";
    EXPECT_FALSE(module.BubbleCoinStyles());

    DeviceProfile::SetSimCountry("GB");
    DeviceProfile::SetWhiteListed(true);
    ASSERT_TRUE(module.ApplyAnswer(Answer(Data())));
    EXPECT_EQ(module.BubbleCoinValue(), 7);
    EXPECT_EQ(module.BubbleCoinStyles(), (std::vector<std::string>{"red", "blue"}));
    int ads = 0;
    for (int i = 0; i < 10; ++i) ads += module.RollBubbleAd() ? 1 : 0;
    EXPECT_EQ(ads, 5) << "a threshold of 0.5 passes five of every ten draws";
}

TEST_F(RemoteConfigModuleTest, RewardsByLevel) {
    RemoteConfigModule& module = Register();
    ASSERT_TRUE(module.ApplyAnswer(Answer(Data())));
    for (int i = 0; i < 50; ++i) {
        const float ring0 = RemoteConfigModule::RewardForLevel(0);
        ASSERT_GE(ring0, 5.f);
        ASSERT_LE(ring0, 9.f);
    }
    EXPECT_FLOAT_EQ(RemoteConfigModule::RewardForLevel(37), 0.5f);
    Reward::PlayerWallet::SetLevel(200);
    module.UpdateLevelReward();
    EXPECT_GE(module.CurrentLevelReward(), 2.f);
    EXPECT_LE(module.CurrentLevelReward(), 3.f);
    Json none = Data();
    none["levelBands"] = Json::array();
    ASSERT_TRUE(module.ApplyAnswer(Answer(none)));
    EXPECT_EQ(RemoteConfigModule::RewardForLevel(37), 0.f) << "no band: nothing";
}

TEST_F(RemoteConfigModuleTest, CapsAreTickedEverySecond) {
    RemoteConfigModule& module = Register();
    ASSERT_TRUE(module.ApplyAnswer(Answer(Data())));
    module.rewardCap().ApplyPlay();
    EXPECT_EQ(module.rewardCap().hourCount(), 1);
    Reward::ClockUtil::SetNowOverride(kNow + 3601);
    engine::Engine::StepSeconds(1.5f);
    EXPECT_EQ(module.rewardCap().hourCount(), 0) << "the tick cleared the hour";
    EXPECT_EQ(module.rewardCap().hourTimestamp(), kNow + 3600);
    EXPECT_EQ(module.rewardCap().dailyCount(), 1);
}
