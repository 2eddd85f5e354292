/*
 * Exercises Physics::OverlapSphere on sphere, box and bounds colliders with query spheres placed
 * just within and just out of reach, so a small error in scale, rotation or offset flips a result.
 * Later tests cover which colliders a query leaves out, the order of its results, layer masks,
 * triggers and the variant that fills a caller's buffer. The fixture resets the engine around each
 * test and turns trigger hits back on, since that setting is shared by all queries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoundsCollider.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

class OverlapSphereTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        Engine::Reset();
        Physics::SetQueriesHitTriggers(true);
    }
    // Looks for one collider among the results, so other objects in the scene do not affect the
    // answer.
    static bool Hits(const Vector3& center, float radius, const Collider* collider,
                     int mask = Physics::AllLayers) {
        const auto found = Physics::OverlapSphere(center, radius, mask);
        return std::find(found.begin(), found.end(), collider) != found.end();
    }
};

TEST_F(OverlapSphereTest, SphereAgainstSphereIsExact) {
    GameObject& ball = GameObject::Create("ball");
    ball.transform().SetPosition({2, 0, 0});
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.SetRadius(0.5f);
    // The ball's near side is at x = 1.5, so a radius of 1.5 just touches it. From above, the gap
    // of 0.6 is within 0.5 + 0.11; beside it, 0.7 exceeds 0.5 + 0.19.
    struct Case {
        Vector3 center;
        float radius;
        bool hit;
    } cases[] = {
        {{0, 0, 0}, 1.5f, true},       // Touching
        {{0, 0, 0}, 1.49f, false},     // Just short
        {{2, 0.6f, 0}, 0.11f, true},   // From above
        {{2, 0, 0}, 0.0f, true},       // A point inside
        {{2, 0, 0.7f}, 0.19f, false},  // Just beside
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hits(c.center, c.radius, &sphere), c.hit)
            << "at (" << c.center.x << ", " << c.center.y << ", " << c.center.z << ") r " << c.radius;

    // The radius follows the largest axis of the lossy scale, and the centre offset is scaled too.
    ball.transform().SetLocalScale({1, 3, 1});
    // The centre lands at (2, 3, 0) with radius 0.5 * 3 = 1.5, so the top is at y = 4.5. The
    // queries sit 0.09 and 0.11 above it with a radius of 0.1.
    sphere.SetCenter({0, 1, 0});
    EXPECT_NEAR(sphere.worldRadius(), 1.5f, 1e-6f);
    EXPECT_TRUE(Hits({2, 3 + 1.5f + 0.09f, 0}, 0.1f, &sphere));
    EXPECT_FALSE(Hits({2, 3 + 1.5f + 0.11f, 0}, 0.1f, &sphere));
}

TEST_F(OverlapSphereTest, BoxesRespectScaleAndRotation) {
    GameObject& plank = GameObject::Create("plank");
    auto& box = plank.AddComponent<BoxCollider>();
    // The box now ends at x = 2, leaving gaps of 0.05 and 0.15 to a query radius of 0.1.
    plank.transform().SetLocalScale({4, 1, 1});
    EXPECT_TRUE(Hits({2.05f, 0, 0}, 0.1f, &box)) << "scaled to 4 long";
    EXPECT_FALSE(Hits({2.15f, 0, 0}, 0.1f, &box));

    // The box now reaches only 0.5 along x but 2 along z, so the same distance misses on one axis
    // and hits on the other.
    plank.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_FALSE(Hits({2.05f, 0, 0}, 0.1f, &box)) << "turned, the long axis points along z";
    EXPECT_TRUE(Hits({0, 0, 2.05f}, 0.1f, &box));

    // The exact test, not the axis-aligned bounds: a unit box turned 45 degrees has its face
    // 0.5 from the centre along the diagonal, where its bounds reach 0.707.
    plank.transform().SetLocalScale({1, 1, 1});
    plank.transform().SetRotation(Quaternion::Euler(0, 45, 0));
    const Vector3 diagonal(0.5f, 0, 0.5f);  // 0.707 out, 0.207 beyond the face
    EXPECT_TRUE(box.bounds().Contains(diagonal));
    // The two radii lie either side of the 0.207 gap. A test against the bounds alone would hit
    // with both, since they contain the point.
    EXPECT_FALSE(Hits(diagonal, 0.19f, &box));
    EXPECT_TRUE(Hits(diagonal, 0.22f, &box));
}

TEST_F(OverlapSphereTest, BoundsColliderFollowsParentScaleAndOffset) {
    GameObject& tower = GameObject::Create("tower");
    tower.transform().SetLocalScale({2, 2, 2});
    GameObject& piece = GameObject::Create("piece", &tower.transform());
    piece.transform().SetLocalPosition({1, 0, 0});
    auto& collider = piece.AddComponent<BoundsCollider>();
    // Bounds takes a centre and a full size, not half extents.
    collider.SetLocalBounds(Bounds({0.5f, 0, 0}, {1, 0.2f, 1}));
    // World: centre at x = 2 * (1 + 0.5) = 3, size 2 x 0.4 x 2.
    EXPECT_NEAR(collider.bounds().center.x, 3.0f, 1e-5f);
    EXPECT_NEAR(collider.bounds().size().y, 0.4f, 1e-5f);
    // The top is at y = 0.2 and the far side at x = 4, so the gaps are 0.05, 0.15 and 0.05.
    EXPECT_TRUE(Hits({3, 0.25f, 0}, 0.1f, &collider));
    EXPECT_FALSE(Hits({3, 0.35f, 0}, 0.1f, &collider));
    EXPECT_TRUE(Hits({4.05f, 0, 0}, 0.1f, &collider));
}

TEST_F(OverlapSphereTest, IgnoresDisabledCollidersInactiveObjectsAndDestroyedOnes) {
    GameObject& parent = GameObject::Create("parent");
    auto makeBall = [&](const char* name, Transform* under) -> SphereCollider& {
        return GameObject::Create(name, under).AddComponent<SphereCollider>();
    };
    SphereCollider& live = makeBall("live", nullptr);
    SphereCollider& disabled = makeBall("disabled", nullptr);
    SphereCollider& inactive = makeBall("inactive", nullptr);
    SphereCollider& child = makeBall("child of inactive", &parent.transform());
    SphereCollider& destroyed = makeBall("destroyed", nullptr);
    disabled.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    // The child is not switched off itself; it must drop out because its parent is inactive.
    parent.SetActive(false);
    // The object is not freed until the next step, yet the query right below must already leave it
    // out.
    Object::Destroy(&destroyed.gameObject());

    auto found = Physics::OverlapSphere(Vector3::zero, 1.0f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], &live);

    disabled.SetEnabled(true);
    parent.SetActive(true);
    // The `destroyed` reference must not be used after this step.
    Engine::Step(1.0 / 60);  // The destroyed one is freed
    found = Physics::OverlapSphere(Vector3::zero, 1.0f);
    // Compared as a whole vector, so the order counts too. The collider switched back on keeps its
    // old place instead of moving to the end.
    const std::vector<Collider*> expected = {&live, &disabled, &child};
    EXPECT_EQ(found, expected) << "creation order, the inactive object still left out";
}

TEST_F(OverlapSphereTest, LayerMaskAndTriggers) {
    SphereCollider& onDefault = GameObject::Create("default").AddComponent<SphereCollider>();
    SphereCollider& onEight = GameObject::Create("eight").AddComponent<SphereCollider>();
    onEight.gameObject().SetLayer(8);
    SphereCollider& trigger = GameObject::Create("trigger").AddComponent<SphereCollider>();
    trigger.SetIsTrigger(true);

    // 1 << 8 selects layer 8 alone. Its complement leaves the default-layer sphere and the
    // trigger, which counts because trigger hits are on.
    EXPECT_EQ(Physics::OverlapSphere(Vector3::zero, 1, 1 << 8), std::vector<Collider*>{&onEight});
    EXPECT_EQ(Physics::OverlapSphere(Vector3::zero, 1, ~(1 << 8)).size(), 2u);
    // The argument for this call overrides the global setting: Ignore drops the trigger while the
    // setting is on, and Collide below finds it while the setting is off.
    EXPECT_EQ(Physics::OverlapSphere(Vector3::zero, 1, Physics::AllLayers, QueryTriggerInteraction::Ignore),
              (std::vector<Collider*>{&onDefault, &onEight}));
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics::OverlapSphere(Vector3::zero, 1).size(), 2u);
    EXPECT_EQ(
        Physics::OverlapSphere(Vector3::zero, 1, Physics::AllLayers, QueryTriggerInteraction::Collide).size(),
        3u);
}

TEST_F(OverlapSphereTest, NonAllocFillsTheCallersBuffer) {
    GameObject::Create("a").AddComponent<SphereCollider>();
    // Starts longer than the result on purpose: the call shrinks the vector to the number of hits,
    // so no stale null entries remain behind them.
    std::vector<Collider*> buffer = {nullptr, nullptr, nullptr};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::zero, 1, buffer), 1);
    EXPECT_EQ(buffer.size(), 1u);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({10, 0, 0}, 1, buffer), 0);
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3::zero, -1, buffer), 0)
        << "a negative radius finds nothing";
}

}  // namespace
