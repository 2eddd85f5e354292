// The count-down button: the count from 5 to 0, the claim, and the count starting again after the
// popup's answer.
#include "reward/views/FloatBtn.h"

#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/RewardKeys.h"
#include "reward/views/FloatRewardLayer.h"
#include "reward_views/FloatRecorder.h"
#include "reward_views/ViewTestFixture.h"

namespace {

using Reward::FloatBtn;

class FloatBtnTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Reward::PrefsStore::LoadOrCreateSalt();
        PopupRecorder::Install();
        // An earning entry shows in earn mode only.
        Reward::DeviceProfile::SetNatureFlag(false);
    }
    FloatBtn& Make() {
        const engine::Template* made = engine::Templates::Find(Reward::FloatRewardLayer::kCountDownTemplate);
        EXPECT_TRUE(made);
        engine::GameObject& object = engine::Instantiate(*made, root->overlayLayer.get());
        engine::Engine::StepFrames(1);
        button = object.GetComponentInChildren<FloatBtn>(true);
        return *button;
    }
    std::string Label() const { return button->label->text(); }
    // The labels seen in the middle of each of the next seconds.
    std::vector<std::string> Count(int seconds) {
        std::vector<std::string> seen;
        engine::Engine::StepSeconds(0.5);
        for (int i = 0; i < seconds; ++i) {
            seen.push_back(Label());
            engine::Engine::StepSeconds(1.0);
        }
        return seen;
    }

    FloatBtn* button = nullptr;
};

TEST_F(FloatBtnTest, CountsDownFromFiveThenIsClaimableWithAFullRing) {
    FloatBtn& entry = Make();
    EXPECT_FALSE(entry.claimable);
    EXPECT_FALSE(entry.claimVisual->activeSelf());
    EXPECT_EQ(Count(6), (std::vector<std::string>{"5s", "4s", "3s", "2s", "1s", "0s"}));
    EXPECT_TRUE(entry.claimable) << "claimable after six seconds";
    EXPECT_EQ(Label(), FloatBtn::kClaimText);
    EXPECT_TRUE(entry.claimGlow->activeSelf());
    EXPECT_TRUE(entry.claimVisual->activeSelf());
    EXPECT_FALSE(entry.ring->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(entry.ring->fillAmount(), 1.f) << "the ring filled on the way";
}

TEST_F(FloatBtnTest, AClickDuringTheCountDownDoesNothing) {
    FloatBtn& entry = Make();
    engine::Engine::StepSeconds(2);
    entry.OnClick();
    EXPECT_TRUE(PopupRecorder::requests.empty());
    EXPECT_EQ(entry.clickCount, 0);
}

TEST_F(FloatBtnTest, AClaimAsksOnceWithTwiceTheFactorAndTheAnswerRestartsTheCount) {
    FloatBtn& entry = Make();
    engine::Engine::StepSeconds(6.1);
    ASSERT_TRUE(entry.claimable);
    entry.OnClick();
    entry.OnClick();
    ASSERT_EQ(PopupRecorder::requests.size(), 1u) << "a double click sends one request";
    const Reward::ArgsPtr request = PopupRecorder::requests.front();
    EXPECT_EQ(request->Get<std::string>(Reward::RewardKeys::kSource), Reward::RewardKeys::kSourceCountDown);
    EXPECT_EQ(request->Get<int>(Reward::RewardKeys::kClicks), 1);
    const float factor = request->Get<float>(Reward::RewardKeys::kFactor);
    EXPECT_GE(factor, 1.f);
    EXPECT_LE(factor, 3.f);

    engine::Engine::StepSeconds(10);
    EXPECT_EQ(Label(), FloatBtn::kClaimText) << "waits for the popup";
    PopupRecorder::AnswerNext();
    EXPECT_FALSE(entry.claimable);
    EXPECT_EQ(Count(6), (std::vector<std::string>{"5s", "4s", "3s", "2s", "1s", "0s"}));
    EXPECT_TRUE(entry.claimable);
    entry.OnClick();
    ASSERT_EQ(PopupRecorder::requests.size(), 1u);
    EXPECT_EQ(PopupRecorder::requests.front()->Get<int>(Reward::RewardKeys::kClicks), 2);
}

}  // namespace
