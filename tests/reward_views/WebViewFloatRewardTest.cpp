// The floating reward over a reward page: styles from the configuration row, the interval, and the
// grant behind an optional rewarded ad.
#include "reward/views/WebViewFloatReward.h"

#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/DesktopPageView.h"
#include "engine/platform/DeviceBridge.h"
#include "engine/platform/TestDeviceBridge.h"
#include "engine/platform/TestPageView.h"
#include "engine/ui/Canvas.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/ModuleBase.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/CmdNames.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/core/WebBridge.h"
#include "reward/views/FloatRewardLayer.h"
#include "reward/views/ViewNames.h"
#include "reward_views/ViewTestFixture.h"

namespace {

using Reward::FloatStyles;
using Reward::WebViewFloatReward;

// Keeps the rewarded-ad requests unanswered until the test answers them.
class PendingAd : public Reward::CommandBase {
public:
    // The list is static because the facade creates the command from its type, out of the test's
    // reach; SetUp empties it so that one test's requests do not show up in the next.
    inline static std::vector<Reward::ArgsPtr> requests;
    void Exe(Reward::ArgsPtr args, std::string) override { requests.push_back(args); }
};

class LiftProbe : public Reward::ModuleBase {
public:
    std::vector<bool> lifts;
    LiftProbe() = default;
    void Listen() {
        Subscribe(Reward::CmdNames::FloatReward, [this](Reward::ArgsPtr args) {
            // Null arguments or a missing flag count as false, which keeps one entry per event and
            // spares Get a key that is not there.
            lifts.push_back(args && args->Has(Reward::CommUtil::kFlagKey) &&
                            args->Get<bool>(Reward::CommUtil::kFlagKey));
        });
    }
};

class WebViewFloatRewardTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Reward::PrefsStore::LoadOrCreateSalt();
        Reward::RemoteConfigModule::ResetStatics();
        auto bridge = std::make_unique<engine::TestDeviceBridge>();
        // Taken before the move, which empties the unique_ptr; the tests read the recorded toasts
        // through this plain pointer.
        bridgeDouble = bridge.get();
        engine::DeviceBridge::Set(std::move(bridge));
        PendingAd::requests.clear();
        // Rewarded-ad requests now go to PendingAd, which leaves the moment and the outcome of the
        // answer to the test.
        Reward::AppFacade::RegisterCommand<PendingAd>(Reward::BaseEventNames::ShowRewarded);
        Reward::DeviceProfile::SetSimCountry("GB");
        Reward::DeviceProfile::SetNatureFlag(false);
    }
    void TearDown() override {
        Reward::RemoteConfigModule::ResetStatics();
        engine::DeviceBridge::Set(nullptr);
        ViewTest::TearDown();
    }
    // The configuration with one floating-coin row for GB.
    void Configure(int interval, const std::string& styles, double adThreshold) {
        auto& config = Reward::AppFacade::RegisterModule<Reward::RemoteConfigModule>();
        // The row names gb in lower case while SetUp simulates GB, so a test that expects a style
        // also depends on a match that ignores case.
        const engine::Json row = {{"countries", "gb"},
                                  {"coinValue", interval},
                                  {"styles", styles},
                                  {"passThreshold", 0.25},
                                  {"adThreshold", adThreshold}};
        const engine::Json answer = {
            {"code", 200}, {"data", {{"whiteList", ""}, {"bubbleCoins", engine::Json::array({row})}}}};
        // ASSERT returns from Configure alone and needs a void function, which is why Make below,
        // returning a reference, uses EXPECT.
        ASSERT_TRUE(config.ApplyAnswer(answer.dump()));
    }
    WebViewFloatReward& Make() {
        const engine::Template* page = engine::Templates::Find(Reward::FloatRewardLayer::kPageTemplate);
        EXPECT_TRUE(page);
        engine::GameObject& object = engine::Instantiate(*page, root->overlayLayer.get());
        // One frame lets the new page begin, so a caller can look at the first style as soon as
        // Make returns.
        engine::Engine::StepFrames(1);
        reward = object.GetComponent<WebViewFloatReward>();
        return *reward;
    }
    // Reads through the pointer Make stores, so it needs a page made first; after a second Make it
    // speaks of the newer page.
    bool BubbleShown() const { return reward->bubble->gameObject().activeSelf(); }

    engine::TestDeviceBridge* bridgeDouble = nullptr;
    WebViewFloatReward* reward = nullptr;
};

TEST_F(WebViewFloatRewardTest, ShowsTheFirstStyleAtOnceAndReappliesItEachRound) {
    Configure(10, FloatStyles::kBubbleA, 0);
    WebViewFloatReward& page = Make();
    EXPECT_TRUE(BubbleShown());
    EXPECT_FLOAT_EQ(page.bubbleRegion->passThreshold(), 0.25f);
    EXPECT_FLOAT_EQ(page.parachuteRegion->passThreshold(), 0.25f);
    const engine::Vector2 velocity = page.bubble->body()->velocity();
    // 20 s of bubble, then the 10 s interval, then the same style again: neither moved nor restarted.
    page.bubble->body()->SetIsKinematic(true);
    const engine::Vector3 at = page.bubble->transform().localPosition();
    // A turn steps 30 s, one whole round of 20 s shown plus the 10 s interval, so the checks fall
    // where the next showing begins.
    for (int round = 0; round < 3; ++round) {
        engine::Engine::StepSeconds(30);
        EXPECT_TRUE(BubbleShown()) << "round " << round;
    }
    // After three repeats the index still reads 1, since the row holds a single style and repeats
    // do not add up.
    EXPECT_EQ(page.styleIndex, 1);
    EXPECT_EQ(page.bubble->body()->velocity().x, velocity.x) << "no respawn";
    EXPECT_EQ(page.bubble->transform().localPosition().x, at.x);
}

TEST_F(WebViewFloatRewardTest, WithoutStylesItStaysIdle) {
    struct Case {
        const char* what;
        bool organic;
        bool row;
    };
    // No row first: the configuration module, once registered, stays for the test.
    const Case cases[] = {{"no row", false, false}, {"organic player", true, true}};
    for (const Case& c : cases) {
        Reward::DeviceProfile::SetNatureFlag(c.organic);
        // The organic case has a valid row, so the player flag alone must keep the page idle.
        if (c.row) Configure(5, FloatStyles::kBubbleA, 0);
        WebViewFloatReward& page = Make();
        engine::Engine::StepSeconds(2);
        EXPECT_FALSE(page.IsLooping()) << c.what;
        EXPECT_FALSE(BubbleShown()) << c.what;
        // Switched off so that this page does not keep running beside the one made for the next
        // case.
        page.gameObject().SetActive(false);
    }
}

TEST_F(WebViewFloatRewardTest, ANonPositiveIntervalWithUnknownStylesStillYieldsEachRound) {
    // An interval of 0 adds no waiting and neither name is a known style, so a loop without its
    // own pause would spin within one frame. The names read frame by frame show it moving on by
    // one style per frame.
    Configure(0, "red,blue", 0);
    WebViewFloatReward& page = Make();
    std::vector<std::string> seen;
    for (int frame = 0; frame < 4; ++frame) {
        seen.push_back(page.currentStyle);
        engine::Engine::StepFrames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"red", "blue", "red", "blue"})) << "one round per frame";
    EXPECT_FALSE(BubbleShown());
}

TEST_F(WebViewFloatRewardTest, AClickBehindAnAdHidesTheButtonsAndGrantsOnceWhenTheAdAnswers) {
    // With an adThreshold of 1.0 the click asks for an ad; the next test sets 0.0 and expects the
    // grant without one.
    Configure(10, FloatStyles::kBubbleA, 1.0);
    auto& lifts = Reward::AppFacade::RegisterModule<LiftProbe>();
    lifts.Listen();
    WebViewFloatReward& page = Make();
    const float before = Reward::PlayerWallet::Cash();
    page.bubble->OnClicked();
    EXPECT_FALSE(BubbleShown()) << "the first click hides the buttons";
    ASSERT_EQ(PendingAd::requests.size(), 1u);
    EXPECT_EQ(PendingAd::requests.front()->Get<std::string>(Reward::CommUtil::kPlacementKey),
              WebViewFloatReward::kAdPlacement);
    engine::Engine::StepSeconds(5);
    EXPECT_FALSE(BubbleShown()) << "no style shows while the ad is pending";
    EXPECT_FLOAT_EQ(Reward::PlayerWallet::Cash(), before);

    // A failed ad still rewards the click.
    Reward::ArgsPtr ad = PendingAd::requests.front();
    // Empty arguments carry no success flag, which stands for a failed ad.
    ad->Callback(Reward::Args::New());
    engine::Engine::StepSeconds(3);
    // The exact sum is not fixed, so bounds are tested and the gain is kept for comparing after
    // the second answer.
    const float gained = Reward::PlayerWallet::Cash() - before;
    EXPECT_GE(gained, 1.f);
    EXPECT_LE(gained, 5.f);
    EXPECT_EQ(lifts.lifts, (std::vector<bool>{true, false})) << "lifted for the flight, lowered 1.5 s after";
    ASSERT_EQ(bridgeDouble->toasts().size(), 1u);
    EXPECT_NE(bridgeDouble->toasts().front().find(WebViewFloatReward::kToastBefore), std::string::npos);

    ad->Callback(Reward::Args::New());
    engine::Engine::StepSeconds(3);
    EXPECT_FLOAT_EQ(Reward::PlayerWallet::Cash() - before, gained) << "an ad answered twice grants once";
    EXPECT_TRUE(page.IsLooping());
    EXPECT_FALSE(BubbleShown()) << "after a grant the interval comes first";
    // By now 3 + 3 s have passed since the first answer, still within the 10 s interval; these 5 s
    // bring it to 11 s, past the interval, so the style returns.
    engine::Engine::StepSeconds(5);
    EXPECT_TRUE(BubbleShown());
}

TEST_F(WebViewFloatRewardTest, WithoutTheAdTheClickGrantsAtOnce) {
    Configure(10, FloatStyles::kParachute, 0.0);
    WebViewFloatReward& page = Make();
    ASSERT_TRUE(page.parachute->gameObject().activeSelf());
    const float before = Reward::PlayerWallet::Cash();
    page.parachute->OnClicked();
    EXPECT_TRUE(PendingAd::requests.empty());
    // The cash is read after 2 s because the credit need not arrive in the same call as the click.
    engine::Engine::StepSeconds(2);
    EXPECT_GT(Reward::PlayerWallet::Cash(), before);
}

TEST_F(WebViewFloatRewardTest, FloatsOverEveryOpenPageAndGoesWithIt) {
    Configure(10, FloatStyles::kBubbleA, 0);
    engine::TestPageViewFactory views;
    Reward::WebBridge& bridge = Reward::AppFacade::Instance()->AddComponent<Reward::WebBridge>();
    auto* layer = Open<Reward::FloatRewardLayer>(Reward::ViewNames::FloatReward);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->pageReward(), nullptr);
    bridge.OpenPage("https://example.com/wall", nullptr);
    // Opening and closing a page reach the layer over the following frames, hence the steps before
    // the checks.
    engine::Engine::StepFrames(2);
    ASSERT_NE(layer->pageReward(), nullptr) << "a page is open";
    EXPECT_TRUE(layer->pageReward()->bubble->gameObject().activeSelf());
    auto* canvas = layer->pageReward()->gameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->sortingOrder(), engine::DesktopPageView::kSortingOrder) << "drawn over the page";
    bridge.ClosePage();
    engine::Engine::StepFrames(2);
    EXPECT_EQ(layer->pageReward(), nullptr) << "the page closed";
}

}  // namespace
