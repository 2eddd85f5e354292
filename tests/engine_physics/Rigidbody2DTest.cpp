/*
 * Steps 2D bodies through fixed time steps and compares their velocity, position and rotation with
 * values worked out by hand. MakeBody creates a body at a given place and FixedSteps advances the
 * engine until the step counter has moved far enough. Gravity is global, so teardown puts it back
 * as well as resetting the engine.
 */
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

namespace {

using namespace engine;

class Rigidbody2DTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        Engine::Reset();
        Physics2D::SetGravity({0, -9.81f});
    }
    Rigidbody2D& MakeBody(const Vector3& position = Vector3::zero) {
        GameObject& object = GameObject::Create("body");
        object.transform().SetPosition(position);
        return object.AddComponent<Rigidbody2D>();
    }
    static void FixedSteps(int steps) {
        // Counts fixed steps rather than calls to Step, since rounding could let one call pass
        // without a fixed step.
        const long target = Time::fixedStepCount() + steps;
        while (Time::fixedStepCount() < target) Engine::Step(Time::fixedDeltaTime());
    }
};

TEST_F(Rigidbody2DTest, GravityScalesPerBodyAndLeavesZAlone) {
    const float scales[] = {0.0f, 1.0f, 2.0f, -0.5f};
    for (float scale : scales) {
        Rigidbody2D& body = MakeBody({1, 2, 7});
        body.SetGravityScale(scale);
        FixedSteps(50);
        EXPECT_NEAR(body.velocity().y, -9.81f * scale, 1e-4f) << "scale " << scale;
        // Velocity is updated before position, hence 50 * 51 / 2. At scale 1 the fall is 9.81 *
        // 0.0004 * 1275 = 5.003, ending at y = -3.003.
        EXPECT_NEAR(body.position().y, 2 - 9.81f * scale * 0.02f * 0.02f * 50 * 51 / 2, 1e-4f)
            << "scale " << scale;
        EXPECT_FLOAT_EQ(body.transform().position().z, 7) << "scale " << scale;
        EXPECT_FLOAT_EQ(body.position().x, 1) << "scale " << scale;
        Object::DestroyImmediate(&body.gameObject());
    }
}

TEST_F(Rigidbody2DTest, ForcesImpulsesAndSpin) {
    Rigidbody2D& body = MakeBody();
    body.SetGravityScale(0);
    body.SetMass(2);
    // The impulse gives 4 / 2 = 2 at once. The plain force below acts for one step: 100 / 2 * 0.02
    // = 1.
    body.AddForce({4, 0}, ForceMode2D::Impulse);
    body.AddForce({0, 100});
    FixedSteps(1);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(body.velocity().y, 100.0f / 2 * 0.02f, 1e-5f);

    body.SetAngularDrag(0);
    body.SetAngularVelocity(90);
    // 50 steps of 0.02 s make one second, so 90 degrees a second gives 90 degrees.
    FixedSteps(50);
    EXPECT_NEAR(body.rotation(), 90.0f, 1e-2f);
    EXPECT_NEAR(body.transform().right().y, 1.0f, 1e-4f) << "counter-clockwise seen from the camera";

    // The body is still moving when it turns kinematic, so neither its old velocity nor the new
    // impulse may shift it.
    body.SetIsKinematic(true);
    const Vector2 before = body.position();
    body.AddForce({100, 0}, ForceMode2D::Impulse);
    FixedSteps(5);
    EXPECT_EQ(body.position(), before);
}

TEST_F(Rigidbody2DTest, InactiveBodiesStayPut) {
    Rigidbody2D& body = MakeBody();
    body.gameObject().SetActive(false);
    FixedSteps(10);
    EXPECT_EQ(body.position(), Vector2::zero);
    EXPECT_EQ(body.velocity(), Vector2::zero);
}

}  // namespace
