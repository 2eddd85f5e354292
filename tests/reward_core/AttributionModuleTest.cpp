// The attribution module: the deep link, the stored record, and the poll against the operator test
// service on 127.0.0.1.
#include "reward/core/AttributionModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/TestAttributionSdk.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/HttpCmd.h"
#include "reward/base/OperatorApi.h"
#include "reward/base/PrefsStore.h"
#include "reward_base/RewardTestFixture.h"
#include "reward_core/HubProbe.h"
#include "support/FrameStepping.h"
#include "support/OperatorService.h"

namespace {

using Reward::AttributionModule;
using Reward::DeviceProfile;
using Reward::PrefsStore;

class AttributionModuleTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        PrefsStore::LoadOrCreateSalt();
        auto sdk = std::make_unique<engine::TestAttributionSdk>();
        sdkDouble = sdk.get();
        engine::AttributionSdk::Set(std::move(sdk));
        DeviceProfile::SetNatureFlag(true);
    }
    void TearDown() override {
        engine::AttributionSdk::Set(nullptr);
        RewardTest::TearDown();
    }
    static AttributionModule& Register() { return Reward::AppFacade::RegisterModule<AttributionModule>(); }
    // Hands the map to the module and steps until its timed call has applied it.
    void DeliverDeepLink(const engine::DeepLinkMap& map) {
        ASSERT_GE(sdkDouble->Deliver(map), 1u);
        for (int i = 0; i < 3; ++i) engine::Engine::Step(1.0 / 30);
    }
    static Reward::AttributionRecord Stored() {
        auto record = Reward::AttributionRecord::FromJson(
            PrefsStore::GetStringOrEmpty(AttributionModule::KEY_AD_NETWORK));
        return record.value_or(Reward::AttributionRecord{});
    }

    engine::TestAttributionSdk* sdkDouble = nullptr;
};

TEST_F(AttributionModuleTest, ConnectsAtInitAndAgainOnEachResume) {
    Register();
    EXPECT_EQ(sdkDouble->calls, (std::vector<std::string>{"instance:", "store:play", "connect", "deeplink"}));
    Reward::AppFacade::Emit(Reward::BaseEventNames::ActivityResumed);
    EXPECT_EQ(sdkDouble->calls.size(), 8u);
}

TEST_F(AttributionModuleTest, DeepLinkNetworksAndTheOrganicFlag) {
    struct Case {
        const char* network;  // nullptr: no network entry
        bool organicAfter;
        bool stored;
    };
    const Case cases[] = {
        {"organic", true, true},
        {"fb", false, true},
        {"", true, false},
        {nullptr, true, false},
    };
    for (const Case& c : cases) {
        ResetAll();
        SetUp();
        Register();
        engine::DeepLinkMap map = {{AttributionModule::kLinkIdKey, "click-1"},
                                   {AttributionModule::kCampaignKey, "c1"}};
        if (c.network) map[AttributionModule::kNetworkKey] = c.network;
        DeliverDeepLink(map);
        const std::string label = c.network ? c.network : "(none)";
        EXPECT_EQ(DeviceProfile::IsNature(), c.organicAfter) << "network " << label;
        EXPECT_EQ(PrefsStore::HasKey(AttributionModule::KEY_AD_NETWORK), c.stored) << "network " << label;
        EXPECT_FALSE(AttributionModule::IsConfirmed()) << "a deep link never confirms; network " << label;
        EXPECT_EQ(DeviceProfile::Attribution().linkId, "click-1");
        EXPECT_EQ(DeviceProfile::Attribution().campaign, "c1");
    }
}

TEST_F(AttributionModuleTest, ACraftedDeepLinkCannotConfirm) {
    AttributionModule& module = Register();
    DeliverDeepLink({{AttributionModule::kNetworkKey, "fb"},
                     {AttributionModule::kConfirmedKey, "1"},
                     {AttributionModule::kDeepLinkKey, "false"}});
    EXPECT_FALSE(AttributionModule::IsConfirmed());
    EXPECT_TRUE(module.IsPolling());
    ASSERT_TRUE(module.DeepLinkArgs());
    EXPECT_TRUE(module.DeepLinkArgs()->Get<bool>(AttributionModule::kDeepLinkKey))
        << "our own flag, not the link's";
    EXPECT_EQ(Stored().adNetwork, "fb");
}

TEST_F(AttributionModuleTest, ALaterDeepLinkOnlyFillsTheLinkId) {
    Register();
    DeliverDeepLink({{AttributionModule::kNetworkKey, "fb"}, {AttributionModule::kCampaignKey, "first"}});
    Reward::AppFacade::Emit(Reward::BaseEventNames::ActivityResumed);
    DeliverDeepLink({{AttributionModule::kNetworkKey, "tiktok"},
                     {AttributionModule::kCampaignKey, "second"},
                     {AttributionModule::kLinkIdKey, "click-2"}});
    const Reward::AttributionRecord stored = Stored();
    EXPECT_EQ(stored.campaign, "first");
    EXPECT_EQ(stored.adNetwork, "fb");
    EXPECT_EQ(stored.linkId, "click-2");
}

TEST_F(AttributionModuleTest, StoredRecordIsReadBackAndACorruptOneStartsEmpty) {
    struct Case {
        const char* stored;
        const char* network;
    };
    const Case cases[] = {
        {R"({"adNetwork":"fb","campaign":"c"})", "fb"},
        {"{not json", ""},
        {R"({"adNetwork":5})", ""},
        {"[]", ""},
    };
    for (const Case& c : cases) {
        ResetAll();
        SetUp();
        PrefsStore::SetString(AttributionModule::KEY_AD_NETWORK, c.stored);
        EXPECT_NO_THROW(Register()) << c.stored;
        EXPECT_EQ(DeviceProfile::Attribution().adNetwork, c.network) << c.stored;
        EXPECT_EQ(PrefsStore::HasKey(AttributionModule::KEY_AD_NETWORK), *c.network != '\0') << c.stored;
    }
}

TEST_F(AttributionModuleTest, ConfirmedInstallNeitherPollsNorOverwrites) {
    PrefsStore::SetInt(AttributionModule::IS_CB_CACHE, 1);
    const std::string kept = R"({"adNetwork":"fb"})";
    PrefsStore::SetString(AttributionModule::KEY_AD_NETWORK, kept);
    AttributionModule& module = Register();
    EXPECT_FALSE(module.IsPolling());
    DeliverDeepLink({{AttributionModule::kNetworkKey, "tiktok"}});
    module.OnPause(false);
    EXPECT_FALSE(module.IsPolling());
    EXPECT_EQ(PrefsStore::GetStringOrEmpty(AttributionModule::KEY_AD_NETWORK), kept);
}

// The poll against the operator test service.
class AttributionPollTest : public AttributionModuleTest {
protected:
    void SetUp() override {
        AttributionModuleTest::SetUp();
        Reward::HttpCmd::SetClient(&client);
        hook =
            engine::Engine::AddHook(engine::FramePhase::BeginFrame, [this] { client.DispatchCompleted(); });
        ASSERT_TRUE(service.Running()) << service.Error();
        service.Connect();
        // The game time at which each attribution request is posted.
        HubProbe& probe = Reward::AppFacade::RegisterModule<HubProbe>();
        probe.Subscribe(Reward::BaseEventNames::HttpPost, [this](Reward::ArgsPtr args) {
            if (args &&
                args->Get<std::string>(Reward::HttpCmd::kPathKey) == Reward::OperatorApi::kAttributionPath)
                posted.push_back(engine::Time::time());
        });
    }
    void TearDown() override {
        engine::Engine::RemoveHook(hook);
        Reward::HttpCmd::Reset();
        AttributionModuleTest::TearDown();
    }
    static nlohmann::json Envelope(nlohmann::json code, nlohmann::json data) {
        return {{Reward::OperatorApi::kCodeKey, std::move(code)},
                {Reward::OperatorApi::kMessageKey, "m"},
                {Reward::OperatorApi::kDataKey, std::move(data)}};
    }

    engine::HttpClient client;
    engine::Engine::HookToken hook = 0;
    test::OperatorService service;
    std::vector<double> posted;
};

TEST_F(AttributionPollTest, PollsOnScheduleThroughFailuresUntilConfirmed) {
    using test::OperatorReply;
    const std::string path = Reward::OperatorApi::kAttributionPath;
    // Round 1 gets the service's own "not attributed yet" (code 1); then every kind of bad answer.
    service.Script(path, OperatorReply::Answer(Envelope(1, nlohmann::json::object())), 1);
    service.Script(path, OperatorReply::NotJson(), 1);
    service.Script(path, OperatorReply::Answer(Envelope("0", nlohmann::json::object())), 1);
    service.Script(path, OperatorReply::Answer({{Reward::OperatorApi::kCodeKey, 0}}), 1);
    service.Script(path, OperatorReply::Answer(Envelope(0, {{AttributionModule::kNetworkKey, 5}})), 1);
    service.Script(path, OperatorReply::Status(500), 1);
    service.Script(path, OperatorReply::Answer(Envelope(0, {{AttributionModule::kNetworkKey, ""}})), 1);
    service.SetAnswer(path, Envelope(0, {{AttributionModule::kNetworkKey, "fb"},
                                         {AttributionModule::kCampaignKey, "spring"},
                                         {"score", 3}}));
    const double start = engine::Time::time();
    AttributionModule& module = Register();

    ASSERT_TRUE(test::StepUntil([] { return AttributionModule::IsConfirmed(); }, 30, 0.05))
        << "posted " << posted.size() << " requests";
    const std::vector<double> expected = {3, 8, 8, 8, 8, 15, 15, 15};
    ASSERT_EQ(posted.size(), expected.size());
    double previous = start;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(posted[i] - previous, expected[i], 0.6) << "wait before request " << i + 1;
        previous = posted[i];
    }
    EXPECT_FALSE(DeviceProfile::IsNature());
    EXPECT_EQ(Stored().adNetwork, "fb");
    EXPECT_EQ(Stored().campaign, "spring");
    test::StepFor(0.5, 1.0);
    EXPECT_FALSE(module.IsPolling()) << "the next round ends the poll";
    EXPECT_EQ(service.Count(path), expected.size());

    const auto records = Reward::EventRecorder::PendingRecords();
    const auto failures =
        std::count_if(records.begin(), records.end(), [](const Reward::EventRecord& record) {
            return record.value(Reward::EventRecorder::kFirstKey, "") == "attribution_fail";
        });
    EXPECT_EQ(failures, 1) << "only the non-zero code is recorded";

    const auto sent = service.Requests(path).front().Json();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->value(Reward::AttributionWait::kGaidKey, ""), DeviceProfile::Gaid());
}

TEST_F(AttributionPollTest, AReturnFromTheBackgroundRestartsThePoll) {
    AttributionModule& module = Register();
    for (int i = 0; i < 20; ++i) engine::Engine::Step(0.1);
    module.OnPause(true);
    module.OnPause(false);
    EXPECT_TRUE(module.IsPolling());
    const double restarted = engine::Time::time();
    ASSERT_TRUE(test::StepUntil([&] { return !posted.empty(); }, 10, 0.05));
    EXPECT_NEAR(posted.front() - restarted, 3, 0.2) << "the schedule starts over";
}

}  // namespace
