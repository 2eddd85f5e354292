/*
 * Drives 3D bodies through fixed steps and checks gravity, force modes, explosions, drag,
 * rotation, torque and rejected input against closed-form results. Forces are queued first and
 * take effect in the next fixed step, so tests call FixedSteps before reading a velocity. Loops
 * over a case table destroy each body at once, so it is gone before the next case begins. Gravity
 * is global and is restored in teardown.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace {

using namespace engine;

class RigidbodyTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        Engine::Reset();
        Physics::SetGravity({0, -9.81f, 0});
    }
    Rigidbody& MakeBody(const Vector3& position = Vector3::zero) {
        GameObject& object = GameObject::Create("body");
        object.transform().SetPosition(position);
        return object.AddComponent<Rigidbody>();
    }
    // Runs exactly `steps` fixed steps.
    static void FixedSteps(int steps) {
        // Loops on the step counter, so time must be running: with a time scale of 0 the counter
        // would stand still and the loop would not end.
        const long target = Time::fixedStepCount() + steps;
        while (Time::fixedStepCount() < target) Engine::Step(Time::fixedDeltaTime());
        // Catches a call that ran more than one fixed step. A failed ASSERT leaves this helper
        // only, not the test that called it.
        ASSERT_EQ(Time::fixedStepCount(), target);
    }
};

// Compares each axis within a tolerance, so a failure names the axis as well as the case.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what << " y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what << " z";
}

TEST_F(RigidbodyTest, GravityIntegratesOverFixedSteps) {
    Rigidbody& body = MakeBody({0, 10, 0});
    FixedSteps(50);
    // Semi-implicit Euler: v_n = g n dt, y_n = y0 + g dt^2 n (n + 1) / 2.
    const float dt = 0.02f;
    EXPECT_NEAR(body.velocity().y, -9.81f, 1e-4f);
    // The fall is 9.81 * 0.0004 * 1275 = 5.003, leaving the body near y = 4.997.
    EXPECT_NEAR(body.transform().position().y, 10 - 9.81f * dt * dt * 50 * 51 / 2, 1e-4f);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));

    Physics::SetGravity({1, 0, 0});
    body.SetVelocity(Vector3::zero);
    FixedSteps(10);
    // Ten steps of 0.02 s at an acceleration of 1 give 0.2.
    EXPECT_NEAR(body.velocity().x, 0.2f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicWeightlessInactiveAndStoppedBodiesStayPut) {
    Rigidbody& kinematic = MakeBody();
    kinematic.SetIsKinematic(true);
    kinematic.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Rigidbody& weightless = MakeBody();
    weightless.SetUseGravity(false);
    Rigidbody& inactive = MakeBody();
    inactive.gameObject().SetActive(false);
    Time::SetTimeScale(0);
    Rigidbody& paused = MakeBody();
    // Uses StepFrames rather than FixedSteps, because no fixed step happens while the time scale
    // is 0.
    Engine::StepFrames(10, 0.02);
    EXPECT_EQ(paused.transform().position(), Vector3::zero) << "no fixed steps while time is stopped";
    Time::SetTimeScale(1);
    FixedSteps(10);
    EXPECT_EQ(kinematic.transform().position(), Vector3::zero);
    EXPECT_EQ(kinematic.velocity(), Vector3::zero) << "a kinematic body ignores forces";
    EXPECT_EQ(weightless.transform().position(), Vector3::zero);
    EXPECT_EQ(inactive.transform().position(), Vector3::zero);
    // Shows that the paused body was held only by the stopped clock: it falls as soon as time
    // runs.
    EXPECT_LT(paused.transform().position().y, 0.0f);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndStep) {
    // With a push of 10 on a mass of 2, the speeds are 0.1, 0.2, 5 and 10. Force and Impulse
    // divide by the mass; Force and Acceleration multiply by the step.
    struct Case {
        ForceMode mode;
        const char* label;
        float expected;  // Speed after one step of 0.02 s
    } cases[] = {
        {ForceMode::Force, "Force", 10.0f / 2 * 0.02f},
        {ForceMode::Acceleration, "Acceleration", 10.0f * 0.02f},
        {ForceMode::Impulse, "Impulse", 10.0f / 2},
        {ForceMode::VelocityChange, "VelocityChange", 10.0f},
    };
    for (const Case& c : cases) {
        Rigidbody& body = MakeBody();
        body.SetMass(2);
        body.SetUseGravity(false);
        body.AddForce({10, 0, 0}, c.mode);
        FixedSteps(1);
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-5f) << c.label;
        // A second step with no new force must leave the speed alone; a force that was not cleared
        // would double it.
        FixedSteps(1);
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-5f) << c.label << ": spent by the step it applied in";
        Object::DestroyImmediate(&body.gameObject());
    }
}

TEST_F(RigidbodyTest, ExplosionForceFallsOffLinearlyToTheRadius) {
    // The speed is 100 * (1 - distance / radius): 2.5 of 10 gives 75. Beyond the radius it stays
    // at 0 instead of turning into a pull.
    struct Case {
        float distance;
        float radius;
        float expectedSpeed;
    } cases[] = {
        {0.5f, 10, 95}, {2.5f, 10, 75}, {5, 10, 50}, {9, 10, 10},
        {10, 10, 0},    {10.5f, 10, 0}, {50, 10, 0}, {50, 0, 100},  // Radius 0: full force at any distance
    };
    for (const Case& c : cases) {
        Rigidbody& body = MakeBody({0, 0, c.distance});
        body.SetUseGravity(false);
        body.AddExplosionForce(100, Vector3::zero, c.radius, 0, ForceMode::VelocityChange);
        FixedSteps(1);
        const std::string label =
            "distance " + std::to_string(c.distance) + " radius " + std::to_string(c.radius);
        EXPECT_NEAR(body.velocity().magnitude(), c.expectedSpeed, 1e-3f) << label;
        // The body sits on the positive z axis, so the push is forward. A zero velocity has no
        // direction to check.
        if (c.expectedSpeed > 0) ExpectNear(body.velocity().normalized(), Vector3::forward, 1e-5f, label);
        Object::DestroyImmediate(&body.gameObject());
    }
}

TEST_F(RigidbodyTest, ExplosionDirectionAndUpwardsModifier) {
    // 400 on a mass of 4 is a speed of 100 at full strength, halved at distance 5 of 10. In the
    // third case the push starts at (0, -5, 0), so towards (5, 0, 0) it points along (5, 5, 0), or
    // 0.707 on each axis once normalized.
    struct Case {
        Vector3 body;
        float upwards;
        Vector3 direction;
        float speed;
    } cases[] = {
        {{3, 4, 0}, 0, {0.6f, 0.8f, 0}, 50},
        {{-5, 0, 0}, 0, {-1, 0, 0}, 50},
        // The push comes from 5 below the explosion; the falloff still uses the true distance.
        {{5, 0, 0}, 5, {0.70710678f, 0.70710678f, 0}, 50},
        {{0, 0, 0}, 0, {0, 1, 0}, 100},  // At the very centre: straight up
    };
    for (const Case& c : cases) {
        Rigidbody& body = MakeBody(c.body);
        body.SetUseGravity(false);
        body.SetMass(4);
        body.AddExplosionForce(400, Vector3::zero, 10, c.upwards, ForceMode::Impulse);
        FixedSteps(1);
        const std::string label = "body (" + std::to_string(c.body.x) + ", " + std::to_string(c.body.y) +
                                  ") up " + std::to_string(c.upwards);
        ExpectNear(body.velocity(), c.direction * c.speed, 1e-3f, label);
        Object::DestroyImmediate(&body.gameObject());
    }
}

TEST_F(RigidbodyTest, DragSlowsAndForceFlowsIntoThePose) {
    Rigidbody& body = MakeBody();
    body.SetUseGravity(false);
    body.SetDrag(5);
    body.SetVelocity({10, 0, 0});
    FixedSteps(1);
    // Drag removes 5 * 0.02 = a tenth of the speed, leaving 9. The position below moves by 9 *
    // 0.02 = 0.18, so it uses the speed after drag.
    EXPECT_NEAR(body.velocity().x, 10 * (1 - 5 * 0.02f), 1e-4f);
    EXPECT_NEAR(body.transform().position().x, 9 * 0.02f, 1e-5f);
}

TEST_F(RigidbodyTest, AngularVelocityTurnsTheTransform) {
    Rigidbody& body = MakeBody();
    body.SetUseGravity(false);
    body.SetAngularDrag(0);
    // Angular velocity is in radians a second here; 50 steps make one second.
    body.SetAngularVelocity({0, Mathf::PI / 2, 0});  // A quarter turn a second about up
    FixedSteps(50);
    ExpectNear(body.transform().forward(), Vector3::right, 1e-3f, "forward after a quarter turn");

    // The 50 requested below is cut to this limit, which applies to the length of the vector.
    body.SetMaxAngularVelocity(1);
    body.SetAngularVelocity({0, 0, 50});
    FixedSteps(1);
    EXPECT_NEAR(body.angularVelocity().magnitude(), 1.0f, 1e-5f) << "clamped to maxAngularVelocity";
}

TEST_F(RigidbodyTest, TorqueModesUseTheInertia) {
    Rigidbody& body = MakeBody();
    body.SetUseGravity(false);
    // Without this, the spin from the first impulse would decay before the second one is checked.
    body.SetAngularDrag(0);
    body.SetInertiaTensor({2, 2, 2});
    body.AddTorque({0, 4, 0}, ForceMode::Impulse);
    FixedSteps(1);
    // The angular impulse of 4 over an inertia of 2 gives 2.
    EXPECT_NEAR(body.angularVelocity().y, 2.0f, 1e-5f);
    body.AddForceAtPosition({0, 0, 2}, {1, 0, 0}, ForceMode::Impulse);  // Torque (1,0,0) x (0,0,2) = (0,-2,0)
    FixedSteps(1);
    // The torque of -2 over the inertia of 2 takes 1 off the spin of 2. The same push also moves
    // the body as a whole, which the z velocity confirms.
    EXPECT_NEAR(body.angularVelocity().y, 1.0f, 1e-5f);
    EXPECT_NEAR(body.velocity().z, 2.0f, 1e-5f);
}

TEST_F(RigidbodyTest, BadNumbersAreIgnored) {
    Rigidbody& body = MakeBody();
    body.SetUseGravity(false);
    // A single NaN component must discard the whole push; once in the velocity it would spread to
    // the position at each step.
    body.AddForce({NAN, 0, 0}, ForceMode::Impulse);
    body.AddTorque({0, INFINITY, 0});
    // Forces are divided by the mass, so it must stay above zero even after this call.
    body.SetMass(0);
    FixedSteps(1);
    EXPECT_EQ(body.velocity(), Vector3::zero);
    EXPECT_EQ(body.angularVelocity(), Vector3::zero);
    EXPECT_GT(body.mass(), 0.0f);
}

}  // namespace
