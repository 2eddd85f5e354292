#include "RewardTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "reward/base/ClickButton.h"

namespace {

using Reward::ClickButton;

class ClickButtonTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        ClickButton::ResetCounters();
    }
    static ClickButton& MakeButton(int& clicks) {
        auto& button =
            engine::GameObject::Create<engine::RectTransform>("Button").AddComponent<ClickButton>();
        button.onClick += [&clicks] { ++clicks; };
        return button;
    }
};

TEST_F(ClickButtonTest, LetsOneClickThroughThenLocksForAMoment) {
    int clicks = 0;
    ClickButton& button = MakeButton(clicks);
    engine::Engine::StepFrames(1);
    EXPECT_TRUE(button.Click());
    engine::Engine::StepFrames(1);
    EXPECT_TRUE(button.inputLocked());
    EXPECT_FALSE(button.Click()) << "a double tap";
    engine::Engine::StepSeconds(ClickButton::kLockSeconds + 0.1);
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ClickButton::clicksCounted(), 2);
}

TEST_F(ClickButtonTest, OfClicksInOneFrameOnlyTheFirstCountsAndALockedOrHiddenButtonIgnoresThem) {
    int first = 0, second = 0;
    ClickButton& a = MakeButton(first);
    ClickButton& b = MakeButton(second);
    engine::Engine::StepFrames(1);
    EXPECT_TRUE(a.Click());
    EXPECT_FALSE(b.Click()) << "same frame";
    engine::Engine::StepFrames(1);
    b.interactable = false;
    EXPECT_FALSE(b.Click());
    b.interactable = true;
    b.gameObject().SetActive(false);
    EXPECT_FALSE(b.Click());
    b.gameObject().SetActive(true);
    EXPECT_TRUE(b.Click());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
