/*
 * Steps the engine by whole frames and checks when the parts of a sequence, a delayed call and a
 * shake run. Callbacks record into locals of the test, which are compared at chosen moments
 * between the scheduled times. End values are compared exactly, because a finished step must land
 * on its end value and not merely near it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tweenlib/Sequence.h"

using engine::tweenlib::Sequence;
using engine::tweenlib::ShakeOffset;
using engine::tweenlib::Tweens;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        Tweens::KillAll();
    }
    void TearDown() override {
        // Tweens still running hold references to locals of the finished test, so they are killed
        // before anything else happens.
        Tweens::KillAll();
        engine::Engine::Reset();
    }
    // Frames of 1/60 s until `seconds` have passed.
    static void StepSeconds(float seconds) {
        // Rounds up and adds a frame, so the time asked for has surely passed: 0.25 s gives 15 + 1
        // = 16 frames, about 0.27 s.
        engine::Engine::StepFrames(static_cast<int>(std::ceil(seconds * 60.f)) + 1);
    }
};

TEST_F(SequenceTest, RunsStepsInOrderAfterItsIntervalWithExactEndValues) {
    std::vector<std::string> log;
    float scale = 1.f;
    float label = 0.f;
    // The timeline is: wait until 0.3 s, "set", scale up from 0.3 to 1.3 s with the label joined
    // from 0.3 to 0.8 s, scale down from 1.3 to 1.5 s, then "end".
    auto tween = Sequence()
                     .AppendInterval(0.3f)
                     .AppendCallback([&] { log.push_back("set"); })
                     .Append(1.f, 1.2f, 1.f, [&](float v) { scale = v; })
                     .Join(0.f, 5.f, 0.5f, [&](float v) { label = v; })
                     .Append(1.2f, 1.f, 0.2f, [&](float v) { scale = v; })
                     .AppendCallback([&] { log.push_back("end"); })
                     .Play();
    StepSeconds(0.25f);
    EXPECT_TRUE(log.empty()) << "nothing before the interval";
    EXPECT_EQ(scale, 1.f);
    StepSeconds(0.1f);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_GT(label, 0.f) << "a joined step starts with the step before it";
    // The extra frames add up as well: the clock is now near 1.4 s, halfway through the second
    // scale step and past the end of the label.
    StepSeconds(1.f);
    EXPECT_EQ(label, 5.f);
    EXPECT_LT(scale, 1.2f) << "the second scale step runs after the first";
    StepSeconds(0.3f);
    EXPECT_EQ(scale, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"set", "end"}));
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(SequenceTest, KillStopsEveryStepAndADestroyedTargetEndsItSilently) {
    // Both ways of ending run through the same checks. Neither may let the callback fire.
    for (bool destroyTarget : {false, true}) {
        int calls = 0;
        engine::GameObject& owner = engine::GameObject::Create("owner");
        auto tween = Sequence().AppendInterval(0.1f).AppendCallback([&] { ++calls; }).Play();
        tween->SetTarget(&owner);
        if (destroyTarget) {
            engine::Object::Destroy(owner);
        } else {
            Tweens::Kill(tween);
        }
        // Three times the interval, so a sequence that was still running would have called back by
        // now.
        StepSeconds(0.3f);
        EXPECT_EQ(calls, 0) << (destroyTarget ? "destroyed target" : "killed");
    }
}

TEST_F(SequenceTest, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    auto tween = Tweens::DelayedCall(0.5f, [&] { ++calls; });
    // About 0.42 s with the extra frame, still short of 0.5 s.
    StepSeconds(0.4f);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    // A second past the call shows that it does not repeat.
    StepSeconds(1.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, ShakeSwingsBothWaysAlongItsStrengthAndEndsAtZero) {
    std::vector<ShakeOffset> offsets;
    // The strength lies on x alone and the randomness is zero, so y must stay exactly zero.
    engine::tweenlib::Shake(0.5f, {10.f, 0.f, 0.f}, 10, 0.f, false,
                            [&](ShakeOffset o) { offsets.push_back(o); });
    StepSeconds(0.6f);
    ASSERT_FALSE(offsets.empty());
    float low = 0, high = 0;
    for (const ShakeOffset& o : offsets) {
        low = std::min(low, o.x);
        high = std::max(high, o.x);
        EXPECT_EQ(o.y, 0.f) << "no randomness keeps it on its axis";
        EXPECT_LE(std::abs(o.x), 10.f);
    }
    // Passing half the strength on both sides shows a real swing, not a push in one direction.
    EXPECT_LT(low, -5.f);
    EXPECT_GT(high, 5.f);
    EXPECT_EQ(offsets.back().x, 0.f) << "it ends where it started";
}

}  // namespace
