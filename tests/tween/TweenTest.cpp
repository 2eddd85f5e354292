/*
 * Tests the tween scheduler by creating cases, stepping the engine a fixed number of frames and
 * checking which callbacks ran, in which order and with which values. The scheduler keeps one
 * static array per kind of tick, so the tests also look at slots, counts and growth directly. A
 * killed case leaves a hole that a later pass closes, which is why many checks come one or two
 * frames after a kill. Most tests use the scheduler that the fixture registers, while some reset
 * everything to see what happens without one. Later tests cover collections, custom curves,
 * routines and the destruction of the scheduler.
 */
#include "tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "tests/tween/TweenFixture.h"
#include "tween/TweenCallbackCases.h"

using namespace Kestrune;
using engine::Debug;
using engine::LogLevel;
using tween_test::kStep;
using tween_test::TweenFixture;

namespace {

class TweenSchedulerTest : public TweenFixture {};

TEST_F(TweenSchedulerTest, EachKindStepsOncePerTickOfItsKind) {
    Frames(4);
    EXPECT_EQ(Tween::UpdateFramesCount(), 4);
    EXPECT_EQ(Tween::LateFramesCount(), 4);
    // 0.5 s of scaled time in 0.02 s fixed steps.
    EXPECT_EQ(Tween::FixedStepFramesCount(), static_cast<int>(engine::Time::fixedStepCount()));
    EXPECT_EQ(Tween::FixedStepFramesCount(), 25);
}

// The cases are created in the reverse of the expected order, so the result can come only from the
// order of the ticks within a frame. The fixed case needs just one 0.02 s step, and several of
// those run before the frame's own pass.
TEST_F(TweenSchedulerTest, LateCasesSeeWhatPerFrameCasesWrote) {
    std::vector<std::string> order;
    Tween::DelayedCall(
        kStep, [&] { order.push_back("late"); }, false, TweenType::LateFrame);
    Tween::DelayedCall(
        kStep, [&] { order.push_back("frame"); }, false, TweenType::PerFrame);
    Tween::DelayedCall(
        0.02f, [&] { order.push_back("fixed"); }, false, TweenType::FixedStep);
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "frame", "late"}));
}

// The unscaled call is due after two of the four stopped frames. The scaled call gathers nothing
// in that time and then needs two more frames, 2 * 0.125 = 0.25 s, once the scale is back at 1.
TEST_F(TweenSchedulerTest, TimeScaleZeroStopsScaledCasesOnly) {
    int scaled = 0, unscaled = 0, scaledNext = 0;
    Tween::DelayedCall(0.25f, [&] { ++scaled; });
    Tween::DelayedCall(
        0.25f, [&] { ++unscaled; }, true);
    Tween::NextFrame([&] { ++scaledNext; });
    engine::Time::SetTimeScale(0.0f);
    Frames(4);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(scaledNext, 0) << "a scaled next-frame case is skipped while time stands";
    EXPECT_EQ(unscaled, 1);
    engine::Time::SetTimeScale(1.0f);
    Frames(2);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(scaledNext, 1);
}

TEST_F(TweenSchedulerTest, DelayedCallFiresWhenTheDeltasReachTheDelay) {
    struct Row {
        float delay;
        int framesUntilCall;  // 0: at once
    };
    // A delay that is no multiple of the step fires in the first frame that passes it: 0.3 s is
    // not reached at 0.25 but is at 0.375, so three frames. A delay of zero or less calls back at
    // once and returns null instead of a case.
    const Row rows[] = {{0.0f, 0}, {-1.0f, 0}, {0.5f, 4}, {0.3f, 3}};
    for (const Row& row : rows) {
        // Each row starts from a fresh engine and scheduler, so no case or counter carries over
        // from the row before.
        engine::Engine::Reset();
        Tween::ResetStatics();
        engine::GameObject::Create("T").AddComponent<Tween>().Init(10, 10, 0, false);
        int calls = 0;
        auto tween = Tween::DelayedCall(row.delay, [&] { ++calls; });
        EXPECT_EQ(tween == nullptr, row.framesUntilCall == 0) << "delay " << row.delay;
        int frames = 0;
        // The limit of 20 frames turns a call that never comes into a failed check instead of an
        // endless loop.
        while (calls == 0 && frames < 20) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(calls, 1) << "delay " << row.delay;
        EXPECT_EQ(frames, row.framesUntilCall) << "delay " << row.delay;
    }
}

// The fixture's scheduler starts with 300 per-frame slots and no late slots. The first late case
// therefore grows that array from 0 to 50, and the 301st per-frame case grows the other from 300
// to 350, with one warning for each growth.
TEST_F(TweenSchedulerTest, FullArrayGrowsByFiftyWithOneWarning) {
    Debug::Capture capture;
    Tween::DelayedCall(
        1.0f, [] {}, false, TweenType::LateFrame);
    EXPECT_EQ(Tween::LateTweens().size(), 50u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains("lateTweens"));

    int fired = 0;
    for (int i = 0; i < 301; ++i) Tween::DelayedCall(kStep, [&] { ++fired; });
    EXPECT_EQ(Tween::UpdateTweens().size(), 350u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    Frames(1);
    EXPECT_EQ(fired, 301) << "the case past the first capacity is held and stepped";
}

// Kills during a pass empty the slots but do not move the other cases yet. The array is marked for
// reorganising from the lowest hole, here 0, and the next pass closes the gap so that C moves from
// slot 2 to slot 0. The killing case has finished as well, which leaves a count of 1.
TEST_F(TweenSchedulerTest, CompactionKeepsOrderAfterKillsMidPass) {
    auto a = Tween::DelayedCall(10.0f, [] {});
    auto b = Tween::DelayedCall(10.0f, [] {});
    auto c = Tween::DelayedCall(10.0f, [] {});
    // Runs after A, B and C in the same pass and kills A and B there.
    Tween::DelayedCall(kStep, [&] {
        a->Kill();
        b->Kill();
    });
    Frames(1);
    EXPECT_EQ(a->activeId, -1);
    EXPECT_EQ(b->activeId, -1);
    EXPECT_TRUE(Tween::RequiresActiveReorganization(TweenType::PerFrame));
    EXPECT_EQ(Tween::ReorganizeFromID(TweenType::PerFrame), 0);
    Frames(1);
    EXPECT_EQ(c->activeId, 0);
    EXPECT_EQ(Tween::UpdateTweens()[0], c);
    EXPECT_EQ(Tween::MaxActiveLookupID(TweenType::PerFrame), 0);
    EXPECT_EQ(Tween::TweensCount(TweenType::PerFrame), 1);
}

// With cases 1 and 3 gone, the survivors close up into slots 0, 1 and 2 in their old order.
// Pausing must reach the last of them, which a loop bounded by the count of 3 would miss if it ran
// over the old slots 0 to 4.
TEST_F(TweenSchedulerTest, PauseAllAfterHolesReachesCasesAboveThem) {
    std::vector<std::shared_ptr<TweenCase>> cases;
    for (int i = 0; i < 5; ++i) cases.push_back(Tween::DelayedCall(10.0f, [] {}));
    cases[1]->Kill();
    cases[3]->Kill();
    Frames(1);
    Tween::PauseAll();
    for (int i : {0, 2, 4}) EXPECT_TRUE(cases[i]->isPaused) << "case " << i;
    EXPECT_EQ(cases[0]->activeId, 0);
    EXPECT_EQ(cases[2]->activeId, 1);
    EXPECT_EQ(cases[4]->activeId, 2);
    // The state is the case's progress, so an unchanged value shows that a paused case is not
    // advanced.
    const float before = cases[4]->state;
    Frames(1);
    EXPECT_EQ(cases[4]->state, before);
    Tween::ResumeAll();
    Frames(1);
    EXPECT_GT(cases[4]->state, before);
}

TEST_F(TweenSchedulerTest, NextFrameInsideAndOutsideAPass) {
    int outside = 0, inside = 0, insideLater = 0;
    Tween::NextFrame([&] { ++outside; });
    // The outer call fires during the first pass, so both inner cases are created while that pass
    // is still running. An offset of 1 leaves its case to the following pass.
    Tween::DelayedCall(kStep, [&] {
        Tween::NextFrame([&] { ++inside; }, 0);
        Tween::NextFrame([&] { ++insideLater; }, 1);
    });
    Frames(1);
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(inside, 1) << "offset 0 inside a pass fires in that pass";
    EXPECT_EQ(insideLater, 0);
    Frames(1);
    EXPECT_EQ(insideLater, 1);
    // A type outside the enum has no array to go into, so the request is refused with null.
    EXPECT_EQ(Tween::NextFrame([] {}, 1, false, static_cast<TweenType>(7)), nullptr);
}

// With no time passing and a duration of zero, progress taken as time over duration would be 0 /
// 0. The case has to treat such a duration as finished at its first step, and a negative one in
// the same way.
TEST_F(TweenSchedulerTest, NonPositiveDurationCompletesAtItsFirstStepEvenWithZeroDelta) {
    for (float duration : {0.0f, -2.0f}) {
        std::vector<float> fed;
        bool done = false;
        auto tween = Tween::DoFloat(0.0f, 10.0f, duration, [&](float v) {
                         fed.push_back(v);
                     })->OnComplete([&] { done = true; });
        engine::Engine::Step(0.0);
        ASSERT_TRUE(done) << "duration " << duration;
        // Invoke at progress 1, then the exact end value.
        EXPECT_EQ(fed, (std::vector<float>{10.0f, 10.0f})) << "duration " << duration;
        EXPECT_EQ(tween->state, 1.0f);
    }
}

TEST_F(TweenSchedulerTest, KillInsideTheFinalStepRunsNoCallbacks) {
    std::vector<float> fed;
    int completed = 0;
    // Declared before the tween is made and captured by reference, so that the feed can kill the
    // case it belongs to. It is already assigned when the first frame calls the feed.
    std::shared_ptr<TweenCase> tween;
    tween = Tween::DoFloat(0.0f, 1.0f, kStep, [&](float v) {
        fed.push_back(v);
        // A duration of one step brings the first feed straight to 1. Without the kill, the exact
        // end value would follow as a second feed and then the callback would run.
        if (v >= 1.0f) tween->Kill();
    });
    tween->OnComplete([&] { ++completed; });
    Frames(2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(fed.size(), 1u) << "no end value is written after the kill";
}

// The delayed call's function runs as the first completion callback and "b" is the second.
// Clearing the scheduler from the first must also cut off the remaining callbacks of the same
// case, not just the other cases.
TEST_F(TweenSchedulerTest, RemoveAllFromACompletionCallbackStopsTheRest) {
    std::vector<std::string> calls;
    Tween::DelayedCall(kStep, [&] {
        calls.push_back("a");
        Tween::RemoveAll();
    })->OnComplete([&] { calls.push_back("b"); });
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

// The function given to DelayedCall comes first, then the added ones in the order of the calls.
// The two extra frames show that nothing runs twice.
TEST_F(TweenSchedulerTest, OnCompleteCallbacksRunInOrderOnce) {
    std::string calls;
    Tween::DelayedCall(kStep, [&] { calls += "d"; })->OnComplete([&] { calls += "a"; })->OnComplete([&] {
        calls += "b";
    });
    Frames(3);
    EXPECT_EQ(calls, "dab");
}

TEST_F(TweenSchedulerTest, RemovalChecksThatTheSlotHoldsTheCase) {
    int fired = 0;
    // Killed before it was ever held: its slot index is -1 and the array stays untouched.
    auto neverHeld = std::make_shared<TweenCaseDefault>();
    neverHeld->Kill();
    auto held = Tween::DelayedCall(kStep, [&] { ++fired; });
    Frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(neverHeld->activeId, -1);
    // Starting a killed case still returns the case itself, so chained calls keep working, but it
    // takes no slot.
    EXPECT_EQ(neverHeld->StartTween(), neverHeld);
    EXPECT_EQ(Tween::TweensCount(TweenType::PerFrame), 0) << "a killed case never starts again";

    // Started twice: held once.
    auto twice = std::make_shared<TweenCaseDefault>();
    twice->SetTime(10.0f);
    twice->StartTween();
    twice->StartTween();
    EXPECT_EQ(Tween::TweensCount(TweenType::PerFrame), 1);

    // The kind cannot change once started, so removal looks in the right array.
    twice->SetType(TweenType::FixedStep);
    EXPECT_EQ(twice->tweenType, TweenType::PerFrame);
    auto other = Tween::DelayedCall(10.0f, [] {});
    // The second kill has to do nothing. Taking a slot out twice could remove the neighbour or
    // lower the count again, so the count must be exactly 1 and the other case must end up in slot
    // 0.
    twice->Kill();
    twice->Kill();
    Frames(1);
    EXPECT_EQ(Tween::TweensCount(TweenType::PerFrame), 1);
    Frames(1);
    EXPECT_EQ(other->activeId, 0);
    EXPECT_EQ(Tween::UpdateTweens()[0], other);
}

// The arrays are static and can take a case before any scheduler exists. It waits there unstepped
// and fires one frame after a scheduler is set up.
TEST_F(TweenSchedulerTest, CaseStartedBeforeInitIsHeldAndRunsOnceASchedulerExists) {
    engine::Engine::Reset();
    Tween::ResetStatics();
    Debug::Capture capture;
    int fired = 0;
    Tween::DelayedCall(kStep, [&] { ++fired; });
    EXPECT_EQ(Tween::TweensCount(TweenType::PerFrame), 1);
    Frames(1);
    EXPECT_EQ(fired, 0) << "nothing steps without a scheduler";
    // Init must not shrink an array below what it already holds. The waiting case had grown the
    // per-frame array from 0 to 50, and that size survives the negative request, while the unused
    // fixed array stays empty.
    engine::GameObject::Create("T").AddComponent<Tween>().Init(-5, -1, -3, false);
    EXPECT_EQ(Tween::UpdateTweens().size(), 50u) << "negative capacities count as 0; the held case stays";
    EXPECT_TRUE(Tween::FixedTweens().empty());
    Frames(1);
    EXPECT_EQ(fired, 1);
}

// The fixture has already registered a scheduler, so this one only causes a warning. If both
// stepped, three frames would count as six.
TEST_F(TweenSchedulerTest, OnlyTheRegisteredSchedulerSteps) {
    Debug::Capture capture;
    engine::GameObject::Create("Second").AddComponent<Tween>().Init(10, 10, 10, false);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    Frames(3);
    EXPECT_EQ(Tween::UpdateFramesCount(), 3);
}

// Complete lifts the pause and leaves the finishing to the next step, which feeds the end value
// twice: once at progress 1 and once as the exact end. On a killed case it changes nothing, so
// neither the feed nor the callback runs.
TEST_F(TweenSchedulerTest, CompleteEndsAtTheNextStepAndIsANoOpOnAKilledCase) {
    std::vector<float> fed;
    auto tween = Tween::DoFloat(0.0f, 4.0f, 10.0f, [&](float v) { fed.push_back(v); });
    tween->Pause();
    tween->Complete();
    EXPECT_FALSE(tween->isPaused);
    EXPECT_TRUE(fed.empty()) << "nothing is written at the call";
    Frames(1);
    EXPECT_EQ(fed, (std::vector<float>{4.0f, 4.0f}));

    fed.clear();
    int completed = 0;
    auto killed = Tween::DoFloat(0.0f, 4.0f, 10.0f, [&](float v) { fed.push_back(v); });
    killed->OnComplete([&] { ++completed; });
    killed->Kill();
    killed->Complete();
    EXPECT_FALSE(killed->isCompleted);
    Frames(2);
    EXPECT_TRUE(fed.empty());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenSchedulerTest, OvershootingEasingPassesTheEndAndFinishesOnIt) {
    std::vector<float> fed;
    Tween::DoFloat(0.0f, 10.0f, 1.0f, [&](float v) { fed.push_back(v); })->SetEasing(Ease::Type::BackOut);
    // Eight frames fill the 1 s duration and the ninth shows that nothing is written after the
    // end.
    Frames(9);
    ASSERT_FALSE(fed.empty());
    EXPECT_GT(*std::max_element(fed.begin(), fed.end()), 10.0f);
    EXPECT_EQ(fed.back(), 10.0f);
}

TEST_F(TweenSchedulerTest, ConditionCaseEndsInTheStepItsConditionHolds) {
    int steps = 0, completed = 0;
    // The case has no duration: its function is called at every step and receives the case itself.
    // Completing from inside it ends the case in that same step, so the function is not called a
    // fourth time.
    Tween::DoWaitForCondition([&](TweenCaseCondition& self) {
        if (++steps == 3) self.Complete();
    })->OnComplete([&] { ++completed; });
    Frames(2);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    Frames(2);
    EXPECT_EQ(steps, 3);
}

TEST_F(TweenSchedulerTest, ColorAndActionFeedsEndExactly) {
    engine::Color last;
    Tween::DoColor(engine::Color::black, engine::Color(1.0f, 0.5f, 0.25f, 0.0f), 0.25f,
                   [&](const engine::Color& c) { last = c; });
    float lastProgress = -1.0f;
    // The action receives start, end and eased progress and does its own mixing. The elastic
    // easing swings around 1 on the way, so the last progress has to be exactly 1 for the target
    // to land on its end.
    auto action = std::make_shared<TweenCaseAction<float>>(
        [&](const float&, const float&, float progress) { lastProgress = progress; }, 0.0f, 1.0f);
    action->SetTime(0.25f)->SetEasing(Ease::Type::ElasticOut)->StartTween();
    Frames(3);
    EXPECT_EQ(last.r, 1.0f);
    EXPECT_EQ(last.g, 0.5f);
    EXPECT_EQ(last.a, 0.0f);
    EXPECT_EQ(lastProgress, 1.0f);
}

TEST_F(TweenSchedulerTest, CollectionCallsBackOnceAfterItsLastCase) {
    int calls = 0;
    // Cases created between Begin and End join the collection by themselves. The one created after
    // End stays out, which is why the count is 3 and not 4.
    auto collection = Tween::BeginTweenCaseCollection();
    Tween::DelayedCall(kStep, [] {});
    Tween::DelayedCall(2 * kStep, [] {});
    Tween::DelayedCall(3 * kStep, [] {});
    Tween::EndTweenCaseCollection();
    Tween::DelayedCall(kStep, [] {});
    collection->OnComplete([&] { ++calls; });
    EXPECT_EQ(collection->tweensCount, 3);
    // The members end after 1, 2 and 3 frames, so the collection is still open after the second
    // and calls back once in the third.
    Frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(collection->IsComplete());
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(collection->IsComplete());
    Frames(2);
    EXPECT_EQ(calls, 1);

    auto withKill = std::make_shared<TweenCaseCollection>();
    auto first = Tween::DelayedCall(kStep, [] {});
    auto second = Tween::DelayedCall(kStep, [] {});
    // A collection can also be built by adding cases by hand, and the result of the addition has
    // to be assigned back.
    withKill = withKill + first + second;
    withKill->OnComplete([&] { ++calls; });
    second->Kill();
    Frames(2);
    EXPECT_EQ(calls, 1) << "a killed member means the collection never calls back";
    EXPECT_FALSE(withKill->IsComplete());
    // With no members there is nothing to wait for, so an empty collection counts as complete.
    EXPECT_TRUE(std::make_shared<TweenCaseCollection>()->IsComplete());
}

// A custom curve replaces the easing function, but an empty one has nothing to sample, so it is
// refused with a warning and the easing set before stays in place.
TEST_F(TweenSchedulerTest, CustomEasingCurve) {
    Debug::Capture capture;
    std::vector<float> fed;
    auto tween = Tween::DoFloat(0.0f, 1.0f, 1.0f, [&](float v) { fed.push_back(v); });
    tween->SetEasing(Ease::Type::QuadIn)->EnableCustomEasing(AnimationCurve{});
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(tween->easeFunction, Ease::GetFunction(Ease::Type::QuadIn))
        << "an empty curve keeps the easing";
    // A straight curve over 0..2 with values 0..2: progress 0.5 samples time 1.
    tween->EnableCustomEasing(AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 2.0f));
    EXPECT_FLOAT_EQ(tween->Interpolate(0.5f), 1.0f);
    // Progress is stretched over the curve's own time span, but its values are used as they are,
    // so this curve ends at 2 rather than 1.
    EXPECT_FLOAT_EQ(tween->Interpolate(1.0f), 2.0f);
}

TEST_F(TweenSchedulerTest, InvokeRoutineRunsOnTheSchedulersObject) {
    int steps = 0;
    // The counter is passed in as a reference that the suspended routine keeps using, so the
    // variable behind it must outlive the routine.
    auto routine = [](int& counter) -> engine::Routine {
        ++counter;
        co_await engine::WaitForSeconds(0.25f);
        ++counter;
    };
    // The routine runs up to its first wait inside this call, so the counter is already 1. The
    // 0.25 s wait ends within the three frames and the second increment follows.
    auto handle = Tween::InvokeRoutine(routine(steps));
    EXPECT_EQ(steps, 1);
    Frames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(handle.IsRunning());

    // Starting raises the counter to 3 at once. Stopping it during the wait means the last
    // increment is never reached.
    auto stopped = Tween::InvokeRoutine(routine(steps));
    Tween::StopCustomRoutine(stopped);
    Frames(3);
    EXPECT_EQ(steps, 3);
}

TEST_F(TweenSchedulerTest, SchedulerDestructionDropsItsCases) {
    int fired = 0;
    Tween::DelayedCall(kStep, [&] { ++fired; });
    // Statics are not reset by hand here, so the empty instance and the zero count have to come
    // from the destruction of the scheduler itself.
    engine::Engine::Reset();
    EXPECT_EQ(Tween::instance(), nullptr);
    EXPECT_EQ(Tween::TweensCount(TweenType::PerFrame), 0);
    Frames(2);
    EXPECT_EQ(fired, 0);
}

TEST_F(TweenSchedulerTest, SchedulerDestroyedFromACallbackEndsThePassSafely) {
    // The case whose callback destroys the scheduler is held by nobody else, so only the pass keeps
    // it alive while it finishes its step.
    enum class From { CompletionCallback, FirstOfTwoCallbacks, FloatFeed, FixedStepCallback };
    const From cases[] = {From::CompletionCallback, From::FirstOfTwoCallbacks, From::FloatFeed,
                          From::FixedStepCallback};
    for (From from : cases) {
        // The fixture's own set-up and tear-down are called again for each variant, since every
        // one of them destroys the scheduler.
        SetUp();
        engine::GameObject* schedulerObject = &scheduler->gameObject();
        // The object's pointer is captured by value. It is good for one call only, as the object
        // no longer exists afterwards.
        auto destroyScheduler = [schedulerObject] { engine::Object::DestroyImmediate(schedulerObject); };
        std::vector<std::string> calls;
        switch (from) {
            case From::CompletionCallback:
                Tween::DelayedCall(kStep, destroyScheduler);
                break;
            case From::FirstOfTwoCallbacks:
                // Here the scheduler goes away between two callbacks of one case, and the second
                // must not run.
                Tween::DelayedCall(kStep, destroyScheduler)->OnComplete([&calls] { calls.push_back("second"); });
                break;
            case From::FloatFeed:
                Tween::DoFloat(0.0f, 1.0f, 1.0f, [destroyScheduler](float) { destroyScheduler(); });
                break;
            case From::FixedStepCallback:
                // Shorter than one 0.02 s fixed step, so this fires in the first fixed tick,
                // before the frame's own pass.
                Tween::DelayedCall(0.01f, destroyScheduler, false, TweenType::FixedStep);
                break;
        }
        // A case after it in the same pass belongs to the destroyed scheduler too.
        Tween::DelayedCall(kStep, [&calls] { calls.push_back("later case"); },
                           false, from == From::FixedStepCallback ? TweenType::FixedStep : TweenType::PerFrame);
        Frames(3);
        EXPECT_EQ(Tween::instance(), nullptr) << static_cast<int>(from);
        // The text after the check is evaluated only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(calls.empty()) << static_cast<int>(from) << ": " << calls.front();
        EXPECT_EQ(Tween::TweensCount(TweenType::PerFrame), 0) << static_cast<int>(from);
        EXPECT_EQ(Tween::TweensCount(TweenType::FixedStep), 0) << static_cast<int>(from);
        TearDown();
    }
}

}  // namespace
