// A reward request from the hub to the wallet through the real ad-show command and the SDK test
// double: the popup opens, its ad is shown and answered from the SDK's thread, the coins fly, the cash
// is credited once and the caller hears back once; a rewarded ad closed early grants nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/platform/TestFullscreenAdSdk.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/FullscreenAdManager.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/CmdNames.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/core/RewardKeys.h"
#include "reward/core/RewardPopCmd.h"
#include "reward/core/ShowAD.h"
#include "reward/views/DoubleReward.h"
#include "reward/views/Reward.h"
#include "reward/views/ViewNames.h"
#include "reward_views/ViewTestFixture.h"

using engine::AdInfo;
using engine::TestFullscreenAdSdk;
using Reward::AdPlacements;
using Reward::AppFacade;
using Reward::PlayerWallet;
using Reward::RewardKeys;

namespace {

const std::string kRewarded = "rewarded-1";
const std::string kInterstitial = "inter-1";

// Drives the popups with an SDK double that answers only when told to. A test makes an ad ready
// with Ready, opens a popup with Request, presses its button and ends the ad with Finish;
// StepSeconds then gives the coins time to land.
class RewardPopupFlowTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Reward::RemoteConfigModule::ResetStatics();
        Reward::RewardPopCmd::Reset();
        AdPlacements::RewardedUnit1 = kRewarded;
        AdPlacements::InterstitialUnit1 = kInterstitial;
        Reward::FullscreenAdManager::SkipAd = false;
        // Ownership moves to FullscreenAdSdk, so a raw pointer is kept for driving the double. It
        // is valid until TearDown sets the SDK to null.
        auto sdk = std::make_unique<TestFullscreenAdSdk>();
        sdk_ = sdk.get();
        engine::FullscreenAdSdk::Set(std::move(sdk));
        AppFacade::Instance()->AddComponent<Reward::FullscreenAdManager>().Initialize("key");
        // Initialize alone does not complete the start; the double has to report it, and that can
        // only happen once the manager has been initialised.
        Raise([](TestFullscreenAdSdk& sdk) { sdk.initialized(); });
        AppFacade::RegisterModule<Reward::RemoteConfigModule>();
        // One command class serves both ad events, so rewarded ads and interstitials take the same
        // route from the popup to the manager.
        AppFacade::RegisterCommand<Reward::ShowAD>(Reward::BaseEventNames::ShowRewarded);
        AppFacade::RegisterCommand<Reward::ShowAD>(Reward::BaseEventNames::ShowInterstitial);
        AppFacade::RegisterCommand<Reward::RewardPopCmd>(Reward::CmdNames::RewardPop);
    }
    void TearDown() override {
        Reward::RewardPopCmd::Reset();
        Reward::RemoteConfigModule::ResetStatics();
        engine::FullscreenAdSdk::Set(nullptr);
        AdPlacements::RewardedUnit1 = "unit.unset";
        AdPlacements::InterstitialUnit1 = "unit.unset";
        ViewTest::TearDown();
    }

    // The event is raised on another thread, as a real SDK would do it. The two frames afterwards
    // let the main thread pick it up, so callers can check the result straight away.
    void Raise(const std::function<void(TestFullscreenAdSdk&)>& raise) {
        sdk_->RaiseFromThread(raise);
        engine::Engine::StepFrames(2);
    }
    // The ad's info and ready flag are set before the loaded event is raised, so that a handler
    // asking the SDK finds the ad there.
    void Ready(const std::string& unit, bool rewarded) {
        const AdInfo info{unit, "Desktop"};
        sdk_->SetAdInfo(unit, info);
        if (rewarded)
            sdk_->SetRewardedReady(unit, true);
        else
            sdk_->SetInterstitialReady(unit, true);
        Raise([&](TestFullscreenAdSdk& sdk) {
            (rewarded ? sdk.rewarded : sdk.interstitial).loaded(unit, info);
        });
    }
    // The shown ad ends: watched to its reward, or closed early.
    void Finish(const std::string& unit, bool rewarded, bool earned) {
        // The callback below captures these locals by reference, so the event must have been
        // delivered before Finish returns. The reward, if earned, comes between display and close;
        // without it the same sequence is an early close.
        const AdInfo info{unit, "Desktop"};
        Raise([&](TestFullscreenAdSdk& sdk) {
            engine::FullscreenAdEvents& events = rewarded ? sdk.rewarded : sdk.interstitial;
            events.displayed(unit, info);
            if (earned) events.rewardReceived(unit, info);
            events.hidden(unit, info);
        });
    }
    // Asks for a reward of 0.25 as the win panel does. The level influences which popup opens: the
    // tests use 1 for the plain one and 3 for the double. Each answer to the caller is counted, so
    // a second one would show.
    void Request(int level) {
        Reward::ArgsPtr args = Reward::Args::New();
        args->Set(RewardKeys::kSource, RewardKeys::kSourcePanelWin);
        args->Set(RewardKeys::kFactor, 0.25f);
        args->Set(RewardKeys::kLevel, level);
        args->Callback = [this](Reward::ArgsPtr) { ++answers; };
        AppFacade::Emit(Reward::CmdNames::RewardPop, args);
        engine::Engine::StepFrames(2);
    }
    // Converts seconds to frames at 60 a second, with two spare: 1.2 s gives 72 + 2 = 74 frames.
    // The spare frames cover the fraction lost in the cast.
    static void StepSeconds(float seconds) {
        engine::Engine::StepFrames(static_cast<int>(seconds * 60.f) + 2);
    }

    TestFullscreenAdSdk* sdk_ = nullptr;
    int answers = 0;
};

TEST_F(RewardPopupFlowTest, APlainRewardIsClaimedThroughAnInterstitialAndCreditedOnce) {
    Ready(kInterstitial, false);
    Request(1);
    auto* popup = dynamic_cast<Reward::Reward*>(AppFacade::FindView(Reward::ViewNames::Reward));
    ASSERT_NE(popup, nullptr);
    popup->claimButton->Press();
    // The second press is deliberate: an impatient player must not get the reward twice, so cash
    // stays at 0.25 and there is one answer.
    popup->claimButton->Press();
    Finish(kInterstitial, false, false);
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(PlayerWallet::Cash(), 0.25f);
    EXPECT_EQ(answers, 1);
    // A finished request must also be taken off the command's list, not just answered.
    EXPECT_EQ(Reward::RewardPopCmd::OpenRequests(), 0u);
}

TEST_F(RewardPopupFlowTest, ADoubleNeedsTheWholeRewardedAdAndAnEarlyCloseGrantsNothing) {
    // Stored before the request, so that the popup finds it when it opens.
    Reward::PrefsStore::SetInt(Reward::DoubleReward::kFreeDoublesKey, 1);
    Ready(kRewarded, true);
    Request(3);
    auto* popup = dynamic_cast<Reward::DoubleReward*>(AppFacade::FindView(Reward::ViewNames::DoubleReward));
    ASSERT_NE(popup, nullptr);
    popup->doubleButton->Press();
    Finish(kRewarded, true, false);
    StepSeconds(1.2f);
    EXPECT_EQ(PlayerWallet::Cash(), 0.f) << "closed early: nothing";
    ASSERT_TRUE(AppFacade::IsViewOpen(Reward::ViewNames::DoubleReward)) << "the popup stays for another try";
    EXPECT_EQ(answers, 0);

    // The first ad has been used, so another is made ready. The popup pointer is still good
    // because the view was just checked to be open.
    Ready(kRewarded, true);
    popup->doubleButton->Press();
    Finish(kRewarded, true, true);
    StepSeconds(1.2f);
    // 0.25 doubled is 0.5. The total also shows that the first, abandoned try added nothing.
    EXPECT_FLOAT_EQ(PlayerWallet::Cash(), 0.5f) << "twice the amount";
    EXPECT_EQ(answers, 1);
}

}  // namespace
