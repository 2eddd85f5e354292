/*
 * Checks box and circle point tests against geometry worked out by hand, then runs Physics2D point
 * queries over several colliders at one spot. The engine is reset around each test, because the
 * queries search the whole scene and their results assume it holds only the test's own objects.
 */
#include "engine/physics/Collider2D.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace engine;

class Collider2DTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(Collider2DTest, BoxOverlapPointFollowsOffsetScaleAndRotation) {
    GameObject& button = GameObject::Create("button");
    button.transform().SetPosition({10, 5, 3});
    auto& box = button.AddComponent<BoxCollider2D>();
    box.SetSize({2, 1});
    box.SetOffset({1, 0});
    // The box is centred on (11, 5) and spans x 10 to 12, y 4.5 to 5.5. Its corner (12, 5.5)
    // counts as inside, and the object's z of 3 plays no part.
    struct Case {
        Vector2 point;
        bool inside;
    } plain[] = {
        {{11, 5}, true}, {{12, 5.5f}, true}, {{12.1f, 5}, false}, {{9.9f, 5}, false}, {{11, 5.6f}, false}};
    for (const Case& c : plain)
        EXPECT_EQ(box.OverlapPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;

    // The centre moves to (10, 7), so the box now spans x 9 to 11 and y 5 to 9.
    button.transform().SetLocalScale({2, 2, 1});
    button.transform().SetRotation(Quaternion::Euler(0, 0, 90));
    // Offset (1, 0) scaled to (2, 0) and turned to (0, 2); size 4 x 2 turned to 2 wide, 4 tall.
    const Case turned[] = {
        {{10, 7}, true}, {{10, 8.9f}, true}, {{10, 9.1f}, false}, {{11.1f, 7}, false}, {{10.9f, 7}, true}};
    for (const Case& c : turned)
        EXPECT_EQ(box.OverlapPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST_F(Collider2DTest, CircleOverlapPointUsesTheLargerScale) {
    GameObject& coin = GameObject::Create("coin");
    auto& circle = coin.AddComponent<CircleCollider2D>();
    circle.SetRadius(1);
    // The radius becomes 1 * 3 in all directions, so it reaches 3 along x although the x scale is
    // 1.
    coin.transform().SetLocalScale({1, 3, 1});
    EXPECT_TRUE(circle.OverlapPoint({2.9f, 0}));
    EXPECT_FALSE(circle.OverlapPoint({3.1f, 0}));
}

TEST_F(Collider2DTest, PhysicsOverlapPointSkipsDisabledAndInactive) {
    // All three sit at the origin, so only their state, order or layer can decide which is found.
    auto& disabled = GameObject::Create("disabled").AddComponent<CircleCollider2D>();
    auto& inactive = GameObject::Create("inactive").AddComponent<BoxCollider2D>();
    auto& live = GameObject::Create("live").AddComponent<BoxCollider2D>();
    auto& body = live.gameObject().AddComponent<Rigidbody2D>();
    disabled.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &live);
    EXPECT_EQ(live.attachedRigidbody(), &body);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
    disabled.SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &disabled) << "the first in creation order";
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
    // Without a mask the older `disabled` would win; the mask leaves only layer 5.
    live.gameObject().SetLayer(5);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 5), &live);
}

}  // namespace
