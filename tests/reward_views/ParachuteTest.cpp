// The parachute's drop: where it starts, crosses and falls to, when it ends, and that drops never
// pile up tweens.
#include "reward/views/Parachute.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "reward/views/FloatStyles.h"
#include "reward_views/ViewTestFixture.h"

namespace {

using engine::tweenlib::Tweens;
using Reward::Parachute;

class ParachuteTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        engine::GameObject& areaObject = engine::GameObject::Create<engine::RectTransform>("area");
        static_cast<engine::RectTransform&>(areaObject.transform()).SetSizeDelta({1080, 1920});
        engine::GameObject& object =
            engine::GameObject::Create<engine::RectTransform>("parachute", &areaObject.transform());
        parachute = &object.AddComponent<Parachute>();
        engine::Engine::StepFrames(1);
    }
    engine::Vector3 Position() const { return parachute->transform().localPosition(); }
    float Turn() const {
        float z = parachute->transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    Parachute* parachute = nullptr;
};

TEST_F(ParachuteTest, DropsInAcrossTheTopThenFallsOutAndEnds) {
    engine::Random::InitState(3);
    const engine::RoutineHandle drop = parachute->StartRoutine(parachute->Move());
    const engine::Vector3 start = Position();
    EXPECT_FLOAT_EQ(start.x, -540.f);
    EXPECT_GE(start.y, 960.f + 150.f);
    EXPECT_LE(start.y, 960.f + 250.f);

    engine::Engine::StepSeconds(0.8);
    EXPECT_NEAR(Position().x, 540.f, 15.f) << "across the top in 0.8 s";
    EXPECT_GE(Position().y, start.y - 20.f);
    EXPECT_LE(Position().y, start.y + 100.f);

    float leftMost = Position().x, lowestTurn = 0, highestTurn = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        engine::Engine::StepFrames(1);
        leftMost = std::min(leftMost, Position().x);
        lowestTurn = std::min(lowestTurn, Turn());
        highestTurn = std::max(highestTurn, Turn());
    }
    EXPECT_NEAR(leftMost, -540.f, 15.f) << "the sway reaches the left edge in 2 s";
    EXPECT_NEAR(lowestTurn, -10.f, 1.f);
    EXPECT_NEAR(highestTurn, 10.f, 1.f);
    EXPECT_TRUE(drop.IsRunning()) << "still falling at 4.8 s";

    engine::Engine::StepSeconds(6.1);
    EXPECT_FALSE(drop.IsRunning()) << "the drop ends with the 10 s fall";
    EXPECT_NEAR(Position().y, -960.f - 150.f, 1.f) << "below the area";
    EXPECT_EQ(parachute->RunningTweens(), 0u) << "sway and swing stop with the fall";
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(ParachuteTest, RepeatedDropsDoNotPileUpTweens) {
    parachute->MoveDown();
    engine::Engine::StepSeconds(2.0);
    const std::size_t oneDrop = Tweens::ActiveCount();
    EXPECT_GT(oneDrop, 0u);
    for (int i = 0; i < 5; ++i) {
        parachute->MoveDown();
        engine::Engine::StepSeconds(2.0);
    }
    EXPECT_EQ(Tweens::ActiveCount(), oneDrop) << "each drop stops the last one's tweens";
    parachute->gameObject().SetActive(false);
    EXPECT_EQ(Tweens::ActiveCount(), 0u) << "hiding the parachute ends its drop";
    EXPECT_FALSE(parachute->IsFalling());
}

TEST_F(ParachuteTest, OnlyTheParachuteStyleShowsIt) {
    const std::pair<std::string, bool> cases[] = {
        {Reward::FloatStyles::kParachute, true}, {Reward::FloatStyles::kBubbleA, false}, {"unknown", false}};
    for (const auto& [style, shown] : cases) {
        parachute->SetStyle(style);
        EXPECT_EQ(parachute->gameObject().activeSelf(), shown) << style;
    }
}

}  // namespace
