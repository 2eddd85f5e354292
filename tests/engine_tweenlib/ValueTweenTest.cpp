/*
 * Checks single value tweens: their easing curves, when they start and end, looping, killing,
 * targets and unscaled time. A tween reports through its update callback from the frame loop, so
 * tests start one, step frames and look at what was recorded. Time scale and the list of running
 * tweens are shared state, which the fixture clears around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tweenlib/ValueTween.h"

using engine::tweenlib::Ease;
using engine::tweenlib::LoopType;
using engine::tweenlib::Tweens;

namespace {

class ValueTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        Tweens::KillAll();
    }
    void TearDown() override {
        Tweens::KillAll();
        // One test stops time, so the scale is put back to 1 here and does not depend on that test
        // reaching its end.
        engine::Time::SetTimeScale(1.f);
        engine::Engine::Reset();
    }
};

// Needs no engine state. Its suite has a name of its own because GoogleTest does not allow TEST
// and TEST_F to share one.
TEST(ValueTween, EasingsStartAtZeroAndEndAtExactlyOne) {
    for (Ease ease : {Ease::Linear, Ease::OutCubic, Ease::OutElastic, Ease::InOutSine}) {
        // Compared exactly, as a tween relies on these ends to start and finish on its given
        // values.
        EXPECT_EQ(engine::tweenlib::Evaluate(ease, 0.f), 0.f) << static_cast<int>(ease);
        EXPECT_EQ(engine::tweenlib::Evaluate(ease, 1.f), 1.f) << static_cast<int>(ease);
    }
    EXPECT_FLOAT_EQ(engine::tweenlib::Evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_GT(engine::tweenlib::Evaluate(Ease::OutCubic, 0.5f), 0.5f) << "out-cubic runs ahead";
}

TEST_F(ValueTweenTest, RunsFromTheNextFrameAndEndsOnTheExactEndValue) {
    std::vector<float> values;
    bool completed = false;
    // 0.1 over 0.1 s: steps of 1/60 give values that do not add up to the end exactly.
    auto tween = Tweens::To(0.f, 0.7f, 0.1f, [&](float v) { values.push_back(v); });
    tween->OnComplete([&] { completed = true; });
    EXPECT_TRUE(values.empty()) << "nothing inside the starting call";
    // Ten frames are about 0.17 s, past the 0.1 s duration. The tween itself fills about six of
    // them, hence the lower limit on values below.
    engine::Engine::StepFrames(10);
    ASSERT_GE(values.size(), 6u);
    EXPECT_EQ(values.back(), 0.7f) << "the last value is the end value itself";
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_LE(values[i - 1], values[i]);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(tween->IsComplete());
    // A completed tween leaves the active list by itself, without a call to Kill.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(ValueTweenTest, KillStopsWithoutTheEndOrTheCallbackUnlessAskedToComplete) {
    struct Case {
        bool complete;
        float expectedLast;
        bool expectedCallback;
    } cases[] = {{false, -1.f, false}, {true, 1.f, true}};
    for (const Case& c : cases) {
        // Lies outside the tween's range of 0 to 1, so an update of any kind would be noticed.
        float last = -1.f;
        bool called = false;
        auto tween = Tweens::To(0.f, 1.f, 1.f, [&](float v) { last = v; });
        tween->OnComplete([&] { called = true; });
        if (!c.complete) last = -1.f;
        // Killed before the first frame. With complete set, the end value and the callback still
        // arrive; without it, neither does.
        tween->Kill(c.complete);
        // Gives a tween that was not really stopped the chance to overwrite the recorded value.
        engine::Engine::StepFrames(5);
        EXPECT_EQ(last, c.expectedLast) << "complete=" << c.complete;
        EXPECT_EQ(called, c.expectedCallback) << "complete=" << c.complete;
    }
}

TEST_F(ValueTweenTest, YoyoLoopsGoBackAndForthWithoutEnd) {
    float last = 0.f;
    float peak = 0.f;
    auto tween = Tweens::To(0.f, 10.f, 0.5f, [&](float v) {
        last = v;
        // The highest value is kept apart from the last one, because the last may already be on
        // the way back.
        peak = std::max(peak, v);
    });
    tween->SetLoops(-1, LoopType::Yoyo);
    // One full pass up to 10. The next half second runs the pass back down.
    engine::Engine::StepSeconds(0.5);
    EXPECT_FLOAT_EQ(peak, 10.f);
    engine::Engine::StepSeconds(0.5);
    // The wide tolerance allows for the last frame falling a little to either side of the turn.
    EXPECT_NEAR(last, 0.f, 0.5f) << "back at the start after the second pass";
    // Four seconds in all, or eight passes, and the tween must still be running.
    engine::Engine::StepSeconds(3.0);
    EXPECT_TRUE(tween->IsActive()) << "endless";
}

TEST_F(ValueTweenTest, EndsSilentlyWhenItsTargetIsDestroyed) {
    engine::GameObject& target = engine::GameObject::Create("target");
    int updates = 0;
    auto tween = Tweens::To(0.f, 1.f, 1.f, [&](float) { ++updates; });
    tween->SetTarget(&target);
    engine::Engine::StepFrames(2);
    const int before = updates;
    engine::Object::Destroy(target);
    engine::Engine::StepFrames(3);
    // Allows one more update after Destroy, but not one for each of the three frames.
    EXPECT_LE(updates, before + 1);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(ValueTweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    float scaled = 0.f, unscaled = 0.f;
    // The returned handles are not kept: a started tween runs on without the caller holding it.
    Tweens::To(0.f, 1.f, 0.5f, [&](float v) { scaled = v; });
    Tweens::To(0.f, 1.f, 0.5f, [&](float v) { unscaled = v; })->SetUnscaled(true);
    engine::Time::SetTimeScale(0.f);
    // Twice the duration in unscaled time, while scaled time does not move at all.
    engine::Engine::StepSeconds(1.0);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_EQ(unscaled, 1.f);
}

}  // namespace
