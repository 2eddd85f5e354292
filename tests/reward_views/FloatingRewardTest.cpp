// The floating reward over the game: when it starts, how its styles take turns, and what a click asks
// for.
#include "reward/views/FloatingReward.h"

#include <gtest/gtest.h>

#include "reward/base/DeviceProfile.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RewardKeys.h"
#include "reward/views/FloatRewardLayer.h"
#include "reward/views/ViewNames.h"
#include "reward_views/FloatRecorder.h"
#include "reward_views/ViewTestFixture.h"

namespace {

using Reward::FloatingReward;
using Reward::FloatStyles;

class FloatingRewardTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Reward::PrefsStore::LoadOrCreateSalt();
        PopupRecorder::Install();
        Reward::DeviceProfile::SetNatureFlag(false);
        Reward::PlayerWallet::SetLevel(3);
    }
    FloatingReward& OpenLayer() {
        Open<Reward::FloatRewardLayer>(Reward::ViewNames::FloatReward);
        auto* layer = Reward::AppFacade::FindView(Reward::ViewNames::FloatReward);
        EXPECT_TRUE(layer);
        controller = layer->gameObject().GetComponentInChildren<FloatingReward>(true);
        EXPECT_TRUE(controller);
        EXPECT_TRUE(static_cast<Reward::FloatRewardLayer*>(layer)->countDown)
            << "the count-down button floats here too";
        return *controller;
    }
    bool BubbleShown() const { return controller->bubble->gameObject().activeSelf(); }
    bool ParachuteShown() const { return controller->parachute->gameObject().activeSelf(); }
    void Click(engine::Behaviour& button) {
        if (auto* bubble = dynamic_cast<Reward::BouncingBubble*>(&button)) bubble->OnClicked();
        if (auto* parachute = dynamic_cast<Reward::Parachute*>(&button)) parachute->OnClicked();
    }

    FloatingReward* controller = nullptr;
};

TEST_F(FloatingRewardTest, StartsWithinASecondOfLevelThreeInEarnModeOnly) {
    Reward::PlayerWallet::SetLevel(2);
    FloatingReward& reward = OpenLayer();
    engine::Engine::StepSeconds(5);
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(ParachuteShown());
    EXPECT_FALSE(reward.IsLooping()) << "level 2";

    Reward::DeviceProfile::SetNatureFlag(true);
    Reward::PlayerWallet::SetLevel(3);
    engine::Engine::StepSeconds(3);
    EXPECT_FALSE(reward.IsLooping()) << "level 3 but organic";

    Reward::DeviceProfile::SetNatureFlag(false);
    engine::Engine::StepSeconds(1.05);
    EXPECT_TRUE(BubbleShown()) << "the first bubble style at once";
    EXPECT_EQ(reward.currentStyle, FloatStyles::kBubbleA);
}

TEST_F(FloatingRewardTest, StylesTakeTurnsAroundClicksAndPopups) {
    FloatingReward& reward = OpenLayer();
    engine::Engine::StepSeconds(1.05);
    ASSERT_EQ(reward.currentStyle, FloatStyles::kBubbleA);
    engine::Engine::StepSeconds(120);
    EXPECT_TRUE(BubbleShown()) << "a bubble stays until clicked";

    Click(*reward.bubble);
    EXPECT_FALSE(BubbleShown()) << "the click hides the buttons";
    ASSERT_EQ(PopupRecorder::requests.size(), 1u);
    const Reward::ArgsPtr request = PopupRecorder::requests.front();
    EXPECT_EQ(request->Get<std::string>(Reward::RewardKeys::kSource), Reward::RewardKeys::kSourceFloat);
    EXPECT_EQ(request->Get<int>(Reward::RewardKeys::kClicks), 1);
    const float factor = request->Get<float>(Reward::RewardKeys::kFactor);
    EXPECT_GE(factor, 0.5f);
    EXPECT_LE(factor, 1.5f);

    engine::Engine::StepSeconds(60);
    EXPECT_FALSE(BubbleShown()) << "nothing shows while the popup is open";
    PopupRecorder::AnswerNext();
    engine::Engine::StepSeconds(29.5);
    EXPECT_FALSE(BubbleShown()) << "30 s pass after the popup";
    engine::Engine::StepSeconds(1);
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(reward.currentStyle, FloatStyles::kBubbleB);

    Click(*reward.bubble);
    PopupRecorder::AnswerNext();
    engine::Engine::StepSeconds(30.5);
    EXPECT_EQ(reward.currentStyle, FloatStyles::kParachute);
    EXPECT_TRUE(ParachuteShown());
    // The drop lasts 10.8 s, then 30 s pass before the first bubble style again.
    engine::Engine::StepSeconds(10.8 + 29);
    EXPECT_EQ(reward.currentStyle, FloatStyles::kParachute);
    engine::Engine::StepSeconds(1.5);
    EXPECT_EQ(reward.currentStyle, FloatStyles::kBubbleA);
    EXPECT_TRUE(BubbleShown());
}

TEST_F(FloatingRewardTest, AParachuteClickStopsTheLoopUntilThePopupAnswers) {
    FloatingReward& reward = OpenLayer();
    reward.styles = {FloatStyles::kParachute};
    reward.styleIndex = -1;
    reward.Restart(false);
    ASSERT_TRUE(ParachuteShown());
    Click(*reward.parachute);
    EXPECT_FALSE(ParachuteShown());
    EXPECT_FALSE(reward.IsLooping()) << "no next style over the open popup";
    engine::Engine::StepSeconds(120);
    EXPECT_FALSE(ParachuteShown());
    EXPECT_EQ(engine::tweenlib::Tweens::ActiveCount(), 0u) << "the drop's tweens went with the parachute";
    PopupRecorder::AnswerNext();
    EXPECT_TRUE(reward.IsLooping());
}

TEST_F(FloatingRewardTest, ClicksFromOtherControllersAreIgnored) {
    FloatingReward& reward = OpenLayer();
    engine::Engine::StepSeconds(1.05);
    engine::GameObject& other = engine::GameObject::Create("other");
    Reward::ArgsPtr args = Reward::Args::New();
    args->Set(FloatStyles::kSourceKey, &other);
    Reward::AppFacade::Emit(FloatStyles::ClickEvent, args);
    Reward::AppFacade::Emit(FloatStyles::ClickEvent, Reward::Args::New());
    EXPECT_TRUE(PopupRecorder::requests.empty());
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(reward.clickCount, 0);
}

}  // namespace
