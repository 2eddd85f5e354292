#include "reward/core/RemoteConfigModule.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "HubProbe.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/TestDeviceBridge.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/FullscreenAdManager.h"
#include "reward/base/HttpCmd.h"
#include "reward/base/OperatorApi.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/PlayerWallet.h"
#include "reward_base/RewardTestFixture.h"
#include "support/FrameStepping.h"
#include "support/OperatorService.h"

using engine::Json;
using Reward::AppFacade;
using Reward::ArgsPtr;
using Reward::BaseEventNames;
using Reward::DeviceProfile;
using Reward::HttpCmd;
using Reward::OperatorApi;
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
        {"data missing", Json{{"code", 200}}.dump()},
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
    } cases[] = {{"listed", " gb ", "us,gb", true},
                 {"not listed", "FR", "us,gb", false},
                 {"blank country", "  ", "us, gb", false},
                 {"empty list", "US", "", false}};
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

    // A restart with the stored answer and index: the rotation starts again too.
    engine::Engine::Reset();
    AppFacade::Reset();
    RemoteConfigModule::ResetStatics();
    RemoteConfigModule& restarted = Register();
    EXPECT_EQ(restarted.NextPopType(), "a");

    PrefsStore::SetInt(RemoteConfigModule::kRotationIndexKey, -1);
    EXPECT_EQ(restarted.NextPopType(), std::nullopt) << "a stored index below 0 gives no type";

    Json off = Data();
    off["popTypes"][1]["mode"] = Reward::RemoteConfig::kModeOff;
    ASSERT_TRUE(restarted.ApplyAnswer(Answer(off)));
    EXPECT_EQ(restarted.NextPopType(), std::nullopt) << "mode off";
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

namespace {

// The configuration request against the operator test service on 127.0.0.1.
class RemoteConfigRequestTest : public RemoteConfigModuleTest {
protected:
    void SetUp() override {
        RemoteConfigModuleTest::SetUp();
        PrefsStore::LoadOrCreateSalt();
        Reward::HttpCmd::SetClient(&client);
        hook =
            engine::Engine::AddHook(engine::FramePhase::BeginFrame, [this] { client.DispatchCompleted(); });
        ASSERT_TRUE(service.Running()) << service.Error();
        service.Connect();
        DeviceProfile::SetSimCountry("GB");
    }
    void TearDown() override {
        engine::Engine::RemoveHook(hook);
        Reward::HttpCmd::Reset();
        RemoteConfigModuleTest::TearDown();
    }
    // Steps quarter seconds of game time (the retry waits run on it) until the cache changed.
    bool StepUntilCached(const std::string& before) {
        return test::StepUntil(
            [&] { return PrefsStore::GetStringOrEmpty(RemoteConfigModule::KEY_LOCAL_CONFIG) != before; }, 20,
            0.25);
    }

    engine::HttpClient client;
    engine::Engine::HookToken hook = 0;
    test::OperatorService service;
};

}  // namespace

TEST_F(RemoteConfigRequestTest, RetriesThrough503sUntilALate200AndAppliesIt) {
    Register();
    service.Script(Reward::OperatorApi::kConfigPath, test::OperatorReply::Status(503), 3);
    RemoteConfigModule::RequestConfig();
    // Time-outs 5, 5, 10, then 10 again: the fourth attempt comes 20 s after the first.
    test::StepUntil([&] { return service.Count(Reward::OperatorApi::kConfigPath) >= 3; }, 20, 0.25);
    const double third = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(StepUntilCached(""));
    EXPECT_GE(engine::Time::realtimeSinceStartup() - third, 9.5) << "the last wait repeats the 10 s time-out";
    EXPECT_EQ(service.Count(Reward::OperatorApi::kConfigPath), 4u);
    ASSERT_TRUE(RemoteConfigModule::Config);
    EXPECT_EQ(RemoteConfigModule::Config->interInterval, 60) << "the fixture's answer";
    EXPECT_TRUE(DeviceProfile::InWhiteList()) << "the fixture white-lists GB";
    EXPECT_EQ(Reward::FullscreenAdManager::InterInterval(), 60);
}

TEST_F(RemoteConfigRequestTest, AnAnswerWithAMalformedMemberChangesNothing) {
    Register();
    const int before = RemoteConfigModule::Config->interInterval;
    service.Script(Reward::OperatorApi::kConfigPath,
                   test::OperatorReply::Malformed("/data/levelBands/0/ringReward", Json::array({1})));
    RemoteConfigModule::RequestConfig();
    ASSERT_TRUE(
        test::StepUntil([&] { return service.Count(Reward::OperatorApi::kConfigPath) == 1; }, 10, 0.1));
    test::StepFor(0.3, 0.1);
    EXPECT_EQ(RemoteConfigModule::Config->interInterval, before);
    EXPECT_FALSE(PrefsStore::HasKey(RemoteConfigModule::KEY_LOCAL_CONFIG)) << "nothing cached";
    EXPECT_FALSE(DeviceProfile::InWhiteList());
}

TEST_F(RemoteConfigRequestTest, WithoutAServiceAddressNothingIsAsked) {
    Register();
    Reward::HttpCmd::BaseUrl.clear();
    engine::Debug::Capture capture;
    RemoteConfigModule::RequestConfig();
    test::StepFor(0.2, 1.0);
    EXPECT_EQ(service.Count(Reward::OperatorApi::kConfigPath), 0u);
    EXPECT_TRUE(capture.Contains("no service address"));
    EXPECT_FALSE(RemoteConfigModule::Config->levelBands.empty()) << "the built-in configuration stays";
}

TEST_F(RemoteConfigRequestTest, TheOperatorFixtureParses) {
    const auto answer = engine::ParseJson(
        [] {
            std::ifstream file(test::OperatorService::DefaultConfigFile());
            return std::string(std::istreambuf_iterator<char>(file), {});
        }(),
        "fixture");
    ASSERT_TRUE(answer);
    EXPECT_TRUE(RemoteConfigModule::ParseConfig((*answer)["data"]));
}

// The service calls that reward pages ask for.
namespace {

// Stands in for the HTTP command: keeps each request.
class CapturingHttp : public Reward::CommandBase {
public:
    inline static std::vector<ArgsPtr> requests;
    void Exe(ArgsPtr args, std::string) override { requests.push_back(args); }
};

class PageRequestsTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        RemoteConfigModule::ResetStatics();
        CapturingHttp::requests.clear();
        Reward::ClockUtil::SetNowOverride(kNow);
        AppFacade::RegisterCommand<CapturingHttp>(Reward::BaseEventNames::HttpPost);
        auto bridge = std::make_unique<engine::TestDeviceBridge>();
        bridge_ = bridge.get();
        engine::DeviceBridge::Set(std::move(bridge));
        scripts = &HubProbe::Listen({RemoteConfigModule::kPageScriptEvent});
    }
    void TearDown() override {
        engine::DeviceBridge::Set(nullptr);
        RemoteConfigModule::ResetStatics();
        RewardTest::TearDown();
    }
    static Json Body(const ArgsPtr& request) {
        return Json::parse(request->Get<std::string>(HttpCmd::kBodyKey));
    }
    static ArgsPtr Reply(Reward::RequestResult result, const std::string& body, const std::string& tag) {
        ArgsPtr reply = Reward::Args::New();
        reply->Set(HttpCmd::kResultKey, result);
        reply->Set(HttpCmd::kDataKey, body);
        reply->Set(HttpCmd::kTagKey, tag);
        return reply;
    }
    std::vector<std::string> Scripts() const {
        std::vector<std::string> out;
        const auto found = scripts->seen.find(RemoteConfigModule::kPageScriptEvent);
        if (found != scripts->seen.end())
            for (const auto& args : found->second)
                out.push_back(args->Get<std::string>(RemoteConfigModule::kScriptKey));
        return out;
    }
    HubProbe* scripts = nullptr;
    engine::TestDeviceBridge* bridge_ = nullptr;
};

}  // namespace

TEST_F(PageRequestsTest, SignedRequestSignsTheLoweredTimeAndCarriesTheRealOne) {
    RemoteConfigModule::signKey = "secret";
    RemoteConfigModule::SignedRequest("acct@example", "r-1", "a", "b", "c");
    ASSERT_EQ(CapturingHttp::requests.size(), 1u);
    const ArgsPtr& request = CapturingHttp::requests[0];
    EXPECT_EQ(request->Get<std::string>(HttpCmd::kPathKey), OperatorApi::kSignedPath);
    EXPECT_EQ(request->Get<std::string>(HttpCmd::kTagKey), "r-1");
    EXPECT_TRUE(request->Has(HttpCmd::kFlagKey));
    const Json body = Body(request);
    EXPECT_EQ(body[OperatorApi::kTimestampKey], kNow);

    std::vector<std::pair<std::string, std::string>> members;
    for (const auto& [key, value] : body.items()) {
        if (key == OperatorApi::kSignatureKey) continue;
        members.emplace_back(key, key == OperatorApi::kTimestampKey
                                      ? std::to_string(kNow - OperatorApi::kSignTimeOffset)
                                      : value.get<std::string>());
    }
    const std::string expected =
        Reward::CommUtil::Md5Hex(Reward::CommUtil::JoinParams(members) + "&key=secret");
    EXPECT_EQ(body[OperatorApi::kSignatureKey], expected);
    EXPECT_EQ(body[OperatorApi::kCashAccountKey], "acct@example");
    EXPECT_EQ(body[OperatorApi::kDeviceIdKey], Reward::DeviceProfile::DeviceId());
}

TEST_F(PageRequestsTest, StatusAndQueryRequests) {
    RemoteConfigModule::checkWithDrawStatus("acct", "r-2");
    RemoteConfigModule::QueryReward("r-3");
    ASSERT_EQ(CapturingHttp::requests.size(), 2u);
    EXPECT_EQ(CapturingHttp::requests[0]->Get<std::string>(HttpCmd::kPathKey),
              OperatorApi::kWithdrawStatusPath);
    EXPECT_EQ(Body(CapturingHttp::requests[0])[OperatorApi::kTypeKey], 2);
    EXPECT_FALSE(Body(CapturingHttp::requests[0]).contains(OperatorApi::kSignatureKey));
    EXPECT_EQ(CapturingHttp::requests[1]->Get<std::string>(HttpCmd::kPathKey), OperatorApi::kRewardQueryPath);
    EXPECT_EQ(Body(CapturingHttp::requests[1])[OperatorApi::kRewardIdKey], "r-3");
}

TEST_F(PageRequestsTest, AnswersReachThePageAsLiteralsAndFailuresShowTheMessage) {
    const std::string hostile = R"({"code":500,"msg":"no\"); alert(1); (\"","data":{}})";
    RemoteConfigModule::SignedRequest("acct", "r')+x", "", "", "");
    CapturingHttp::requests[0]->Callback(Reply(Reward::RequestResult::Success, hostile, "r')+x"));
    const std::vector<std::string> scripts = Scripts();
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts[0], "onSignedResult(" + Json(hostile).dump() + "," + Json("r')+x").dump() + ")");
    EXPECT_EQ(bridge_->toasts(), std::vector<std::string>{"no\"); alert(1); (\""})
        << "a non-200 answer's message";

    RemoteConfigModule::checkWithDrawStatus("acct", "r-2");
    CapturingHttp::requests[1]->Callback(
        Reply(Reward::RequestResult::Success, R"({"code":200,"msg":"ok"})", "r-2"));
    RemoteConfigModule::QueryReward("r-3");
    CapturingHttp::requests[2]->Callback(
        Reply(Reward::RequestResult::Success, R"({"code":500,"msg":"x"})", "r-3"));
    EXPECT_EQ(Scripts().size(), 3u);
    EXPECT_EQ(bridge_->toasts().size(), 1u) << "a 200 shows nothing, and the reward query never toasts";

    RemoteConfigModule::QueryReward("r-4");
    CapturingHttp::requests[3]->Callback(Reply(Reward::RequestResult::ConnectionError, "", "r-4"));
    EXPECT_EQ(Scripts().size(), 3u) << "a failed request sends nothing to the page";
}

TEST_F(PageRequestsTest, AdEventsPushTheCountsAndThePageEvent) {
    AppFacade::RegisterModule<RemoteConfigModule>();
    Reward::FullscreenAdManager::SetAdCount(3);
    ArgsPtr args = Reward::Args::New();
    args->Set("placement", "spin\");x(\"");
    AppFacade::Emit(Reward::BaseEventNames::RewardEarned, args);
    AppFacade::Emit(Reward::BaseEventNames::InterstitialShown, Reward::Args::New());
    const std::vector<std::string> scripts = Scripts();
    ASSERT_EQ(scripts.size(), 4u);
    EXPECT_NE(scripts[0].find("3"), std::string::npos) << scripts[0];
    EXPECT_EQ(scripts[1], "onPageEvent(\"onRewardEarned\"," + args->ToJson() + ")");
    EXPECT_NE(scripts[3].find("onInterstitialShown"), std::string::npos) << scripts[3];
}
