/*
 * Casts rays from the origin at spheres and boxes and checks the distance, point and normal of the
 * nearest hit, then the cases that must miss. The engine is reset around each test, so the
 * colliders a test creates are the only ones its rays can meet.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

class RaycastTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(RaycastTest, ReportsTheNearestHitWithPointAndNormal) {
    // The farther object is created first, so returning the first hit in creation order would fail
    // here.
    GameObject& far = GameObject::Create("far sphere");
    far.transform().SetPosition({0, 0, 10});
    far.AddComponent<SphereCollider>().SetRadius(1);
    GameObject& near = GameObject::Create("near box");
    near.transform().SetPosition({0, 0, 5});
    auto& box = near.AddComponent<BoxCollider>();
    auto& body = near.AddComponent<Rigidbody>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_EQ(hit.rigidbody(), &body);
    EXPECT_EQ(hit.transform(), &near.transform());
    // The unit box at z = 5 has its front face at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 4.5f));
    EXPECT_EQ(hit.normal, Vector3::back);

    near.SetActive(false);
    // The sphere's near side is at 10 - 1 = 9. The distance stays in world units: a direction of
    // length 3 must not turn it into 3.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward * 3, hit))
        << "the direction need not be unit";
    EXPECT_NEAR(hit.distance, 9.0f, 1e-5f);
    EXPECT_EQ(hit.normal, Vector3::back);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 8.9f)) << "beyond maxDistance";
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::back, hit)) << "behind the origin";
}

TEST_F(RaycastTest, TurnedBoxGivesTheFaceNormal) {
    GameObject& wall = GameObject::Create("wall");
    wall.transform().SetPosition({0, 0, 5});
    wall.transform().SetRotation(Quaternion::Euler(0, 45, 0));
    wall.AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    // The corner of the turned box points at the origin, 0.707 in front of its centre.
    EXPECT_NEAR(hit.distance, 5.0f - 0.70710678f, 1e-4f);
    // The ray meets the edge between two faces, and either normal is a right answer, so the sign
    // of x is left open.
    EXPECT_NEAR(std::abs(hit.normal.x), 0.70710678f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -0.70710678f, 1e-4f);
}

TEST_F(RaycastTest, StartingInsideOrOnIgnoredLayersMisses) {
    GameObject& ball = GameObject::Create("ball");
    ball.AddComponent<SphereCollider>().SetRadius(2);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::up, hit)) << "from inside";
    ball.transform().SetPosition({0, 10, 0});
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::up, hit));
    // The default mask leaves layer 2 out; passing AllLayers, as below, brings it back.
    ball.SetLayer(2);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::up, hit)) << "the ignore-raycast layer";
    EXPECT_TRUE(Physics::Raycast(Vector3::zero, Vector3::up, hit, Mathf::Infinity, Physics::AllLayers));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::zero, hit)) << "no direction";
}

}  // namespace
