/*
 * Drives particle systems either by hand, with Play, Emit and Simulate, or through the engine's
 * frame loop, and checks counts and states against the simulated clock. Tests that step by hand
 * turn play on awake off or never run frames, so time moves only by the amounts they pass in.
 * Counts are worked out from bursts, rate and lifetime. The engine is reset around each test and
 * the random state is seeded, which keeps runs repeatable.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Random::InitState(1234);
    }
    void TearDown() override { Engine::Reset(); }

    // A one-shot system: no rate, a burst of `count` at `time`, one-second particles.
    ParticleSystem& MakeBurst(int count, float time = 0.0f) {
        auto& system = GameObject::Create("Burst").AddComponent<ParticleSystem>();
        system.main.loop = false;
        system.main.duration = 1.0f;
        // Nothing starts the system on its own, so each test chooses when to call Play or Emit.
        system.main.playOnAwake = false;
        system.main.startLifetime = 1.0f;
        system.emission.rateOverTime = 0.0f;
        // Adds to the burst list, so a test can still change the loop flag, lifetime or cap on the
        // returned system before it plays.
        system.emission.bursts.push_back({time, count});
        return system;
    }
};

TEST_F(ParticleSystemTest, BurstEmitsAtItsTimeAndLivesItsLifetime) {
    ParticleSystem& system = MakeBurst(12, 0.25f);
    EXPECT_FALSE(system.IsAlive());
    system.Play();
    EXPECT_TRUE(system.isPlaying());
    EXPECT_TRUE(system.IsAlive()) << "nothing emitted yet, but more to come";
    // The clock is at 0.2 s, just short of the burst at 0.25 s.
    system.Simulate(0.2f);
    EXPECT_EQ(system.particleCount(), 0);
    // This step ends at 0.3 s and crosses the burst time, so all 12 particles appear at once.
    system.Simulate(0.1f);
    EXPECT_EQ(system.particleCount(), 12);
    system.Simulate(0.8f);  // past the duration: no more emission, particles 0.75 s old
    EXPECT_EQ(system.particleCount(), 12);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying()) << "still playing while particles live";
    // The clock reaches 1.4 s, while particles born at about 0.25 s with a life of 1 s end near
    // 1.25 s. With none left and emission over, the system counts as stopped without a call to
    // Stop.
    system.Simulate(0.3f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_TRUE(system.isStopped());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndClearEndsParticles) {
    auto& system = GameObject::Create("Rate").AddComponent<ParticleSystem>();
    system.main.playOnAwake = false;
    system.main.startLifetime = 0.5f;
    system.emission.rateOverTime = 100.0f;
    system.Play();
    system.Simulate(0.1f);
    // 100 particles a second for 0.1 s.
    EXPECT_EQ(system.particleCount(), 10);
    system.Stop();
    // The oldest particles are at most 0.2 s old here, well inside their 0.5 s life, so a stopped
    // system still counts as alive.
    system.Simulate(0.1f);
    EXPECT_EQ(system.particleCount(), 10) << "stopped systems emit no more";
    EXPECT_TRUE(system.IsAlive());
    // A further 0.5 s ends even the last particle emitted before the stop.
    system.Simulate(0.5f);
    EXPECT_FALSE(system.IsAlive());

    // A stopped system can be played again. This time the particles go at the Stop call itself,
    // with no Simulate in between.
    system.Play();
    system.Simulate(0.1f);
    system.Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_TRUE(system.isStopped());
}

TEST_F(ParticleSystemTest, LoopingBurstsRepeatEveryCycle) {
    ParticleSystem& system = MakeBurst(5);
    system.main.loop = true;
    // The life of 10 s outlasts the 7.9 s simulated below, so the count equals the total emitted.
    system.main.startLifetime = 10.0f;
    system.Play();
    // Stopping at 2.9 s also keeps rounding in the summed steps away from the cycle edge at 3 s.
    // Three bursts of 5 make 15.
    for (int i = 0; i < 29; ++i) system.Simulate(0.1f);  // 2.9 s: cycles starting at 0, 1 and 2
    EXPECT_EQ(system.particleCount(), 15);
    // Five more bursts of 5 bring 15 up to 40.
    system.Simulate(5.0f);  // one long step still starts each cycle once: at 3, 4, 5, 6 and 7 s
    EXPECT_EQ(system.particleCount(), 40);
}

TEST_F(ParticleSystemTest, EmitWorksWhileStoppedAndRespectsTheCap) {
    // The burst has a count of zero and Play is not called, so the particles come from Emit alone.
    ParticleSystem& system = MakeBurst(0);
    system.main.maxParticles = 8;
    system.Emit(5);
    EXPECT_EQ(system.particleCount(), 5);
    EXPECT_TRUE(system.IsAlive());
    // 5 + 10 would be 15, but the cap of 8 leaves room for three.
    system.Emit(10);
    EXPECT_EQ(system.particleCount(), 8);
    // Read once the pool has been filled to its cap, the largest size it needs.
    const auto capacity = system.particles().capacity();
    system.Simulate(0.5f);
    system.Emit(3);
    EXPECT_EQ(system.particles().capacity(), capacity) << "warm systems do not reallocate";
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    ParticleSystem& system = MakeBurst(1);
    // With no starting speed, the velocity measured below comes from gravity alone.
    system.main.startSpeed = 0.0f;
    system.main.gravityModifier = 1.0f;
    system.main.simulationSpace = ParticleSystemSimulationSpace::World;
    system.Emit(1);
    // Ten steps of 0.05 s make 0.5 s, half the particle's life, so front() still has a particle to
    // return.
    for (int i = 0; i < 10; ++i) system.Simulate(0.05f);
    const auto& p = system.particles().front();
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3f);
    // Free fall over 0.5 s covers about 1.23 m. The looser limit of 1 m leaves room for the error
    // of stepwise integration.
    EXPECT_LT(system.WorldPosition(p).y, -1.0f);
}

TEST_F(ParticleSystemTest, SeededRunsRepeatExactly) {
    // Resets the engine and the seed on each call, so the second run starts from the same state as
    // the first and not from what the first left behind.
    auto run = [this] {
        Engine::Reset();
        Random::InitState(99);
        auto& system = GameObject::Create("Sparks").AddComponent<ParticleSystem>();
        system.main.startSpeed = MinMaxCurve(1.0f, 4.0f);
        system.main.startColor = MinMaxGradient(Color::red, Color::yellow);
        system.shape.shapeType = ParticleSystemShapeType::Sphere;
        system.emission.bursts.push_back({0.0f, 20});
        Engine::StepFrames(30);  // played on awake by the frame loop
        std::vector<Vector3> positions;
        // Positions are copied out because the next run resets the engine that holds this system.
        for (const auto& p : system.particles()) positions.push_back(p.position);
        return positions;
    };
    const auto a = run();
    const auto b = run();
    // More than the 20 of a single burst, so the comparison also covers particles emitted later.
    ASSERT_GT(a.size(), 20u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "particle " << i;
}

TEST_F(ParticleSystemTest, InactiveObjectsDoNotSimulate) {
    auto& system = GameObject::Create("Off").AddComponent<ParticleSystem>();
    system.emission.rateOverTime = 60.0f;
    // Deactivated before the first frame, so the frame loop has had no chance to start it.
    system.gameObject().SetActive(false);
    Engine::StepFrames(10);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
    system.gameObject().SetActive(true);
    Engine::StepFrames(10);
    EXPECT_TRUE(system.isPlaying()) << "play on awake happens once the object is active";
    EXPECT_GT(system.particleCount(), 0);
}

}  // namespace
