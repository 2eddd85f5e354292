/*
 * Follows ad requests made through CommUtil to the unit the SDK is asked to show and to the single
 * answer the caller gets. One command serves rewarded and interstitial requests: it tries the
 * units in a fixed order, asks the config module's caps about unit 1 on certain networks, and
 * reports failure under a key for the kind of ad. The fixture plays the SDK, marking units ready
 * and raising their events by hand. Events come from another thread, so frames must be stepped
 * before their effect can be checked. Time is pinned to a constant that the cap tests move
 * forward.
 */
#include "reward/core/ShowAD.h"

#include <gtest/gtest.h>

#include "HubProbe.h"
#include "engine/core/Debug.h"
#include "engine/platform/TestFullscreenAdSdk.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/FullscreenAdManager.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward_base/RewardTestFixture.h"

using engine::AdErrorInfo;
using engine::AdInfo;
using engine::TestFullscreenAdSdk;
using Reward::AdPlacements;
using Reward::AppFacade;
using Reward::ArgsPtr;
using Reward::BaseEventNames;
using Reward::CommUtil;
using Reward::FullscreenAdManager;
using Reward::RemoteConfigModule;
using Reward::ShowAD;

namespace {

// The fixed clock value in seconds; the cap tests add 10, 40 or 100 to it to fall inside or
// outside the gap between two ads.
constexpr std::int64_t kNow = 1'800'000'000;
const std::string kR1 = "rewarded-1";
const std::string kR2 = "rewarded-2";
const std::string kI1 = "inter-1";
const std::string kI2 = "inter-2";

// What one request heard back.
struct Reply {
    // Counts answers instead of noting just that one came, so a request answered twice is caught.
    int calls = 0;
    ArgsPtr args;
    // The handler keeps a pointer to this Reply, so the Reply must stay in place until the request
    // is answered and must not be copied or moved in between.
    Reward::ArgsHandler Handler() {
        return [this](ArgsPtr result) {
            ++calls;
            args = result;
        };
    }
    // Gives "" while no answer has arrived, so a comparison with a real unit fails instead of
    // reading a null pointer.
    std::string Unit() const { return args ? args->Get<std::string>(ShowAD::kUnitKey) : ""; }
};

// Owns no SDK or module itself: sdk_ and config_ point at objects held elsewhere and are set anew
// by each SetUp.
class ShowADTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        RemoteConfigModule::ResetStatics();
        Reward::ClockUtil::SetNowOverride(kNow);
        AdPlacements::RewardedUnit1 = kR1;
        AdPlacements::RewardedUnit2 = kR2;
        AdPlacements::InterstitialUnit1 = kI1;
        AdPlacements::InterstitialUnit2 = kI2;
        Reward::EventRecorder::Reset();
        FullscreenAdManager::SkipAd = false;
        auto sdk = std::make_unique<TestFullscreenAdSdk>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
        sdk_ = sdk.get();
        engine::FullscreenAdSdk::Set(std::move(sdk));
        FullscreenAdManager& manager = AppFacade::Instance()->AddComponent<FullscreenAdManager>();
        manager.Initialize("key");
        // The manager must hear that the SDK is initialized before the tests load ads, and the
        // following step gives that event time to reach it.
        sdk_->RaiseFromThread([](TestFullscreenAdSdk& sdk) { sdk.initialized(); });
        Step();
        config_ = &AppFacade::RegisterModule<RemoteConfigModule>();
        AppFacade::RegisterCommand<ShowAD>(BaseEventNames::ShowRewarded);
        AppFacade::RegisterCommand<ShowAD>(BaseEventNames::ShowInterstitial);
        // Drops the calls made while setting up, so Shown sees just what a test causes.
        sdk_->ClearCalls();
    }
    void TearDown() override {
        engine::FullscreenAdSdk::Set(nullptr);
        RemoteConfigModule::ResetStatics();
        RewardTest::TearDown();
    }

    static void Step(int frames = 2) { engine::Engine::StepFrames(frames); }
    // Steps frames after raising, so that on return the handlers have run and the tests can check
    // their results directly.
    void Raise(const std::function<void(TestFullscreenAdSdk&)>& raise) {
        sdk_->RaiseFromThread(raise);
        Step();
    }
    // A unit with an ad loaded, from the given network.
    void Ready(const std::string& unit, bool rewarded, const std::string& network = "Desktop") {
        const AdInfo info{unit, network};
        sdk_->SetAdInfo(unit, info);
        if (rewarded)
            sdk_->SetRewardedReady(unit, true);
        else
            sdk_->SetInterstitialReady(unit, true);
        Raise([&](TestFullscreenAdSdk& sdk) {
            (rewarded ? sdk.rewarded : sdk.interstitial).loaded(unit, info);
        });
    }
    // Gives both caps the same limits. showInterval is not set here and keeps the default of
    // AdCapCfg.
    void Configure(int hourLimit, int dailyLimit) {
        Reward::AdCapCfg cap;
        cap.hourLimit = hourLimit;
        cap.dailyLimit = dailyLimit;
        config_->rewardCap().SetConfig(cap);
        config_->interCap().SetConfig(cap);
    }
    // Completes a shown rewarded ad with its reward, or closes it early.
    void FinishRewarded(const std::string& unit, bool earned) {
        const AdInfo info{unit, "Desktop"};
        Raise([&](TestFullscreenAdSdk& sdk) {
            sdk.rewarded.displayed(unit, info);
            if (earned) sdk.rewarded.rewardReceived(unit, info);
            sdk.rewarded.hidden(unit, info);
        });
    }
    void FinishInterstitial(const std::string& unit) {
        const AdInfo info{unit, "Desktop"};
        Raise([&](TestFullscreenAdSdk& sdk) {
            sdk.interstitial.displayed(unit, info);
            sdk.interstitial.hidden(unit, info);
        });
    }
    // The unit the SDK was asked to show, "" when none.
    std::string Shown() const {
        for (const std::string& call : sdk_->calls()) {
            if (call.rfind("ShowRewardedAd ", 0) == 0) return "rewarded " + call.substr(15);
            if (call.rfind("ShowInterstitial ", 0) == 0) return "interstitial " + call.substr(17);
        }
        return "";
    }

    TestFullscreenAdSdk* sdk_ = nullptr;
    RemoteConfigModule* config_ = nullptr;
};

}  // namespace

// The chain runs rewarded 1, rewarded 2, interstitial 2. Interstitial 1 is not part of it, so the
// last row fails although that unit is loaded. An interstitial shown in place of a rewarded ad
// counts as success without any reward event.
TEST_F(ShowADTest, RewardedFallsBackFromUnitOneToUnitTwoToTheInterstitial) {
    struct Case {
        const char* name;
        bool r1, r2, i1, i2;
        std::string shown;
    } cases[] = {
        {"unit 1", true, true, true, true, "rewarded " + kR1},
        {"unit 2", false, true, true, true, "rewarded " + kR2},
        {"interstitial unit 2", false, false, true, true, "interstitial " + kI2},
        {"nothing the chain may use", false, false, true, false, ""},
    };
    for (const Case& c : cases) {
        // Each row gets its own set-up and tear-down, so loaded ads and an opened alert do not
        // leak into the next row. As gtest also runs both around the test body, they have to stand
        // being called twice in a row.
        SetUp();
        if (c.r1) Ready(kR1, true);
        if (c.r2) Ready(kR2, true);
        if (c.i1) Ready(kI1, false);
        if (c.i2) Ready(kI2, false);
        sdk_->ClearCalls();
        Reply reply;
        CommUtil::ShowRewarded("revive", reply.Handler(), true);
        EXPECT_EQ(Shown(), c.shown) << c.name;
        if (c.shown.empty()) {
            EXPECT_EQ(reply.calls, 1) << c.name;
            EXPECT_TRUE(reply.args->Get<bool>(ShowAD::kRewardFailKey)) << c.name;
            EXPECT_TRUE(AppFacade::IsViewOpen(ShowAD::kAlertView)) << c.name << ": the not-ready alert";
        } else if (c.shown.rfind("rewarded", 0) == 0) {
            // 9 is the length of "rewarded ", so what remains is the unit id; the interstitial
            // test below cuts 13 characters for "interstitial ".
            FinishRewarded(c.shown.substr(9), true);
            EXPECT_EQ(reply.calls, 1) << c.name;
            EXPECT_FALSE(ShowAD::Failed(reply.args)) << c.name;
            EXPECT_EQ(reply.Unit(), c.shown.substr(9)) << c.name;
        } else {
            FinishInterstitial(kI2);
            EXPECT_EQ(reply.calls, 1) << c.name;
            EXPECT_FALSE(ShowAD::Failed(reply.args)) << c.name;
            EXPECT_EQ(reply.Unit(), kI2) << c.name;
        }
        TearDown();
    }
}

// A failed interstitial is reported under kInterFailKey alone, so callers can tell it from a
// failed rewarded request. The third row loads a rewarded unit to show that the fallback does not
// cross over in this direction.
TEST_F(ShowADTest, InterstitialFallsBackToUnitTwoThenFailsWithoutAlert) {
    struct Case {
        const char* name;
        bool i1, i2, r1;
        std::string shown;
    } cases[] = {
        {"unit 1", true, true, false, "interstitial " + kI1},
        {"unit 2", false, true, false, "interstitial " + kI2},
        {"none: rewarded units are not used", false, false, true, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        // Without this, a user flagged as organic would have the request turned into a rewarded
        // one, since the keep flag passed below is false.
        Reward::DeviceProfile::SetNatureFlag(false);
        if (c.i1) Ready(kI1, false);
        if (c.i2) Ready(kI2, false);
        if (c.r1) Ready(kR1, true);
        sdk_->ClearCalls();
        Reply reply;
        CommUtil::ShowInterstitial("next", reply.Handler(), false);
        EXPECT_EQ(Shown(), c.shown) << c.name;
        if (c.shown.empty()) {
            EXPECT_EQ(reply.calls, 1) << c.name;
            EXPECT_TRUE(reply.args->Has(ShowAD::kInterFailKey)) << c.name;
            EXPECT_FALSE(reply.args->Has(ShowAD::kRewardFailKey)) << c.name;
            EXPECT_FALSE(AppFacade::IsViewOpen(ShowAD::kAlertView)) << c.name;
        } else {
            FinishInterstitial(c.shown.substr(13));
            EXPECT_EQ(reply.calls, 1) << c.name;
            EXPECT_EQ(reply.Unit(), c.shown.substr(13)) << c.name;
        }
        TearDown();
    }
}

// The last argument of ShowInterstitial is the keep flag, whereas for ShowRewarded it asks for the
// alert. The same user makes both requests here, so the flag alone accounts for the different ad.
TEST_F(ShowADTest, AnOrganicUsersInterstitialWithoutTheKeepFlagShowsARewardedAd) {
    Reward::DeviceProfile::SetNatureFlag(true);
    Ready(kR1, true);
    Ready(kI1, false);
    sdk_->ClearCalls();
    Reply reply;
    CommUtil::ShowInterstitial("next", reply.Handler(), false);
    EXPECT_EQ(Shown(), "rewarded " + kR1);
    FinishRewarded(kR1, true);
    EXPECT_EQ(reply.calls, 1);

    sdk_->ClearCalls();
    Ready(kI1, false);
    Reply kept;
    CommUtil::ShowInterstitial("next", kept.Handler(), true);
    EXPECT_EQ(Shown(), "interstitial " + kI1) << "the keep flag keeps the interstitial";
}

// The limits of 5 are never reached, so just the gap between ads can refuse unit 1. The first ad
// counts 1; ten seconds later unit 2 steps in and the count stays 1; after forty seconds unit 1 is
// allowed again. Counting happens on an earned reward, so closing that third ad early leaves the
// count at 1.
TEST_F(ShowADTest, TheCappedUnitCountsOnlyItsOwnAdsAndFallsBackWithinTheGap) {
    Configure(5, 5);
    Ready(kR1, true, "Facebook");
    Ready(kR2, true);
    sdk_->ClearCalls();
    Reply first;
    CommUtil::ShowRewarded("p", first.Handler(), false);
    EXPECT_EQ(Shown(), "rewarded " + kR1);
    FinishRewarded(kR1, true);
    EXPECT_EQ(config_->rewardCap().hourCount(), 1);
    EXPECT_EQ(config_->rewardCap().dailyCount(), 1);

    Reward::ClockUtil::SetNowOverride(kNow + 10);
    Ready(kR1, true, "Facebook");
    sdk_->ClearCalls();
    Reply second;
    CommUtil::ShowRewarded("p", second.Handler(), false);
    EXPECT_EQ(Shown(), "rewarded " + kR2) << "within 30 s the cap refuses unit 1";
    FinishRewarded(kR2, true);
    EXPECT_EQ(config_->rewardCap().hourCount(), 1) << "unit 2 is not counted";

    Reward::ClockUtil::SetNowOverride(kNow + 40);
    // Unit 1 needs no new Ready here: the ad loaded for the second request was refused by the cap
    // and is still unused.
    sdk_->ClearCalls();
    Reply third;
    CommUtil::ShowRewarded("p", third.Handler(), false);
    EXPECT_EQ(Shown(), "rewarded " + kR1);
    FinishRewarded(kR1, false);
    EXPECT_EQ(config_->rewardCap().hourCount(), 1) << "an ad closed before its reward is not counted";
    EXPECT_TRUE(third.args->Has(ShowAD::kRewardFailKey));
}

// A cap without a config refuses instead of allowing, and as unit 2 is not loaded the request
// fails. The refused ad stays loaded, so the next request can show it once limits are set.
TEST_F(ShowADTest, AnUnconfiguredCapNeverAllowsTheCappedUnit) {
    Ready(kI1, false, "Meta");
    sdk_->ClearCalls();
    Reply reply;
    CommUtil::ShowInterstitial("next", reply.Handler(), true);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(reply.args->Has(ShowAD::kInterFailKey));

    Configure(1, 0);  // a daily limit below the hourly one: no daily cap
    sdk_->ClearCalls();
    Reply configured;
    CommUtil::ShowInterstitial("next", configured.Handler(), true);
    EXPECT_EQ(Shown(), "interstitial " + kI1);
    FinishInterstitial(kI1);
    EXPECT_EQ(config_->interCap().hourCount(), 1);

    // A hundred seconds is past the gap but within the same hour, so it is the hourly limit of 1
    // that refuses this time.
    Reward::ClockUtil::SetNowOverride(kNow + 100);
    Ready(kI1, false, "Meta");
    sdk_->ClearCalls();
    Reply capped;
    CommUtil::ShowInterstitial("next", capped.Handler(), true);
    EXPECT_EQ(Shown(), "") << "the hour's one ad was shown";
}

// Walks one manager through the ways a request can end: refused while another is pending, closed
// early, and failed on display. After each one the call count must be exactly 1, since a caller
// left without an answer would wait forever and a second answer could pay twice.
TEST_F(ShowADTest, EveryRewardedRequestIsAnsweredOnce) {
    Ready(kR1, true);
    Ready(kR2, true);
    sdk_->ClearCalls();
    Reply first;
    CommUtil::ShowRewarded("p", first.Handler(), true);
    ASSERT_EQ(Shown(), "rewarded " + kR1);

    Reply second;
    CommUtil::ShowRewarded("p", second.Handler(), true);
    EXPECT_EQ(second.calls, 1) << "a request while another is pending is answered at once";
    EXPECT_TRUE(second.args->Has(ShowAD::kRewardFailKey));
    EXPECT_FALSE(AppFacade::IsViewOpen(ShowAD::kAlertView)) << "no alert while an ad is on screen";

    FinishRewarded(kR1, false);
    EXPECT_EQ(first.calls, 1) << "closed before the reward";
    EXPECT_TRUE(first.args->Has(ShowAD::kRewardFailKey));
    EXPECT_EQ(first.Unit(), kR1);

    CommUtil::ShowRewarded("p", nullptr, false);  // no callback: skipped
    const AdInfo info{kR2, "Desktop"};
    Raise([&](TestFullscreenAdSdk& sdk) { sdk.rewarded.displayFailed(kR2, AdErrorInfo{7, "broken"}, info); });

    Ready(kR2, true);
    Reply failed;
    CommUtil::ShowRewarded("p", failed.Handler(), true);
    // The capture has to be in place before the event is raised, as it is the log that shows the
    // alert was requested.
    engine::Debug::Capture capture;
    Raise([&](TestFullscreenAdSdk& sdk) { sdk.rewarded.displayFailed(kR2, AdErrorInfo{7, "broken"}, info); });
    EXPECT_EQ(failed.calls, 1);
    // The fail key carries the SDK's code as an int here, while the not-ready case above reads it
    // as a bool. Code that just needs to know whether the ad failed can test for the key with Has.
    EXPECT_EQ(failed.args->Get<int>(ShowAD::kRewardFailKey), 7) << "the SDK's error code";
    EXPECT_EQ(failed.Unit(), kR2);
    EXPECT_TRUE(capture.Contains(ShowAD::kAlertView)) << "the not-ready alert was asked for";
    // The request was already settled by the display failure, so a full run of displayed, reward
    // and hidden must not call its handler again.
    FinishRewarded(kR2, true);
    EXPECT_EQ(failed.calls, 1) << "late events reach nobody";
}

// No unit is loaded, so the failure is answered inside the call, before any frame is stepped. The
// flag suppresses the alert but not the answer.
TEST_F(ShowADTest, WithoutTheAlertFlagAFailureOpensNoAlert) {
    Reply reply;
    CommUtil::ShowRewarded("p", reply.Handler(), false);
    EXPECT_EQ(reply.calls, 1);
    EXPECT_TRUE(reply.args->Has(ShowAD::kRewardFailKey));
    EXPECT_FALSE(AppFacade::IsViewOpen(ShowAD::kAlertView));
}
