// The bouncing bubble: its bounds inside the area, the bounces off the edges, and the velocities it
// respawns with.
#include "reward/views/BouncingBubble.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "reward/views/FloatStyles.h"
#include "reward_views/ViewTestFixture.h"

namespace {

using Reward::BouncingBubble;

class BouncingBubbleTest : public ViewTest {
protected:
    // An area of the size at the local position, and a bubble inside it (started, so the bounds are set).
    BouncingBubble& Make(engine::Vector2 size, engine::Vector3 position, float speed = 10.f,
                         bool start = true) {
        engine::GameObject& areaObject = engine::GameObject::Create<engine::RectTransform>("area");
        auto& area = static_cast<engine::RectTransform&>(areaObject.transform());
        area.SetSizeDelta(size);
        area.SetLocalPosition(position);
        engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>("bubble", &area);
        object.SetActive(false);
        object.AddComponent<engine::Rigidbody2D>();
        auto& bubble = object.AddComponent<BouncingBubble>();
        bubble.area = &area;
        bubble.speed = speed;
        object.SetActive(true);
        if (start) engine::Engine::StepFrames(1);
        return bubble;
    }
};

TEST_F(BouncingBubbleTest, BoundsAreTheAreaLess80UnitsEachSide) {
    struct Case {
        engine::Vector2 size;
        engine::Vector3 position;
        float minX, maxX, minY, maxY;
    };
    const Case cases[] = {
        {{1080, 1920}, {0, 0, 0}, -460, 460, -880, 880},
        {{400, 300}, {100, -50, 0}, -20, 220, -120, 20},
    };
    for (const Case& c : cases) {
        BouncingBubble& bubble = Make(c.size, c.position);
        EXPECT_FLOAT_EQ(bubble.minX, c.minX) << "width " << c.size.x;
        EXPECT_FLOAT_EQ(bubble.maxX, c.maxX) << "width " << c.size.x;
        EXPECT_FLOAT_EQ(bubble.minY, c.minY) << "height " << c.size.y;
        EXPECT_FLOAT_EQ(bubble.maxY, c.maxY) << "height " << c.size.y;
    }
}

TEST_F(BouncingBubbleTest, FirstEnableBeforeTheBoundsStartsAtTheOrigin) {
    BouncingBubble& bubble = Make({1080, 1920}, {100, 0, 0}, 10.f, false);
    const engine::Vector3 first = bubble.transform().localPosition();
    EXPECT_EQ(first.x, 0.f);
    EXPECT_EQ(first.y, 0.f);
    EXPECT_NEAR(bubble.body()->velocity().magnitude(), 10.f, 1e-4f) << "it leaves at its speed all the same";
    engine::Engine::StepFrames(1);
    bubble.gameObject().SetActive(false);
    bubble.gameObject().SetActive(true);
    const engine::Vector3 p = bubble.transform().localPosition();
    EXPECT_TRUE(p.x >= bubble.minX && p.x <= bubble.maxX && p.y >= bubble.minY && p.y <= bubble.maxY)
        << "a later enable places it inside the bounds: " << p.x << ", " << p.y;
}

TEST_F(BouncingBubbleTest, RespawnLeavesAlongADiagonalTurnedByAtMost30Degrees) {
    BouncingBubble& bubble = Make({1080, 1920}, {0, 0, 0}, 240.f);
    bool seen[4] = {};
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        bubble.Respawn();
        const engine::Vector2 v = bubble.body()->velocity();
        EXPECT_NEAR(v.magnitude(), 240.f, 1e-3f) << "seed " << seed;
        float angle = std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg;
        if (angle < 0) angle += 360.f;
        const int quadrant = static_cast<int>(angle / 90.f) % 4;
        const float fromDiagonal = angle - (quadrant * 90.f + 45.f);
        EXPECT_LE(std::fabs(fromDiagonal), 30.01f) << "seed " << seed << " angle " << angle;
        seen[quadrant] = true;
        const engine::Vector3 p = bubble.transform().localPosition();
        EXPECT_TRUE(p.x >= bubble.minX && p.x <= bubble.maxX && p.y >= bubble.minY && p.y <= bubble.maxY)
            << "seed " << seed;
    }
    for (int q = 0; q < 4; ++q) EXPECT_TRUE(seen[q]) << "diagonal " << q << " never drawn";
}

TEST_F(BouncingBubbleTest, EdgesFlipTheirVelocityComponentAndStepBackInside) {
    struct Case {
        const char* edge;
        engine::Vector3 at;
        engine::Vector2 velocity;
        engine::Vector2 velocityAfter;
        engine::Vector3 positionAfter;
    };
    // Bounds are x in [-460, 460], y in [-880, 880].
    const Case cases[] = {
        {"right", {470, 0, 0}, {10, 5}, {-10, 5}, {460, 0, 0}},
        {"left", {-460, 10, 0}, {-10, 5}, {10, 5}, {-450, 10, 0}},
        {"top", {0, 890, 0}, {3, 10}, {3, -10}, {0, 880, 0}},
        {"bottom", {5, -880, 0}, {3, -10}, {3, 10}, {5, -870, 0}},
        {"corner", {465, 885, 0}, {10, 10}, {-10, -10}, {455, 875, 0}},
        {"inside", {0, 0, 0}, {10, 10}, {10, 10}, {0, 0, 0}},
    };
    BouncingBubble& bubble = Make({1080, 1920}, {0, 0, 0});
    // Kinematic: physics leaves it where it is placed, so only the late step moves it.
    bubble.body()->SetIsKinematic(true);
    for (const Case& c : cases) {
        bubble.transform().SetLocalPosition(c.at);
        bubble.body()->SetVelocity(c.velocity);
        engine::Engine::StepFrames(1);
        EXPECT_FLOAT_EQ(bubble.body()->velocity().x, c.velocityAfter.x) << c.edge;
        EXPECT_FLOAT_EQ(bubble.body()->velocity().y, c.velocityAfter.y) << c.edge;
        const engine::Vector3 p = bubble.transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, c.positionAfter.x) << c.edge;
        EXPECT_FLOAT_EQ(p.y, c.positionAfter.y) << c.edge;
        EXPECT_EQ(p.z, 0.f) << c.edge;
    }
}

TEST_F(BouncingBubbleTest, StyleSwitchesTheLookAndOnlyBubbleStylesShowIt) {
    BouncingBubble& bubble = Make({1080, 1920}, {0, 0, 0});
    engine::GameObject& a = engine::GameObject::Create("a", &bubble.transform());
    engine::GameObject& b = engine::GameObject::Create("b", &bubble.transform());
    bubble.styleAVisual = &a;
    bubble.styleBVisual = &b;
    struct Case {
        const std::string& style;
        bool active, aShown, bShown;
    };
    const Case cases[] = {
        {Reward::FloatStyles::kBubbleA, true, true, false},
        {Reward::FloatStyles::kBubbleB, true, false, true},
        {Reward::FloatStyles::kParachute, false, false, true},
    };
    for (const Case& c : cases) {
        bubble.SetStyle(c.style);
        EXPECT_EQ(bubble.gameObject().activeSelf(), c.active) << c.style;
        EXPECT_EQ(a.activeSelf(), c.aShown) << c.style;
        EXPECT_EQ(b.activeSelf(), c.bShown) << c.style;
    }
}

}  // namespace
