/*
 * Checks when coroutines started on a behaviour resume: on the next frame, after a fixed step,
 * after scaled or real seconds, when a condition turns, or when an awaited routine ends. Host and
 * ConditionHost supply the coroutine bodies, which leave traces in a log, a counter or a flag. The
 * tests start a body with StartRoutine, advance time by hand with Step or StepFrames, and compare
 * the traces. Further tests cover routines whose owner is inactive or goes away, and the limit on
 * fixed steps in one frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine_core/Recorder.h"

using engine::Engine;
using engine::GameObject;
using engine::Routine;
using test::Log;

namespace {

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        // One test sets the time scale to 0. Restoring it here keeps that from reaching the next
        // test even when an assertion ends the test early.
        engine::Time::SetTimeScale(1);
        Engine::Reset();
    }
};

class Host : public engine::Behaviour {
public:
    Log log;
    int fixedUpdates = 0;

    Routine Steps() {
        log.push_back("first");
        // Awaiting nullptr gives up the rest of this frame; the body continues in the next one.
        co_await nullptr;
        log.push_back("second");
        co_await engine::WaitForSeconds(0.5f);
        log.push_back("third");
    }
    // resumes is a reference kept in the coroutine frame, so the caller's variable must live as
    // long as the routine does. The same holds for the bool and int references taken by the
    // routines below.
    Routine CountFixed(int& resumes, int times) {
        for (int i = 0; i < times; ++i) {
            co_await engine::WaitForFixedUpdate();
            // Logs the count after the resume: "fixed 1" proves that FixedUpdate had already run
            // in that step.
            log.push_back("fixed " + std::to_string(fixedUpdates));
            ++resumes;
        }
    }
    Routine Child() {
        log.push_back("child start");
        co_await nullptr;
        log.push_back("child end");
    }
    Routine Parent() {
        log.push_back("parent start");
        // The child's first part runs inside this await, so "child start" is logged before
        // StartRoutine returns. The parent continues only after the child's body has ended.
        co_await Child();
        log.push_back("parent end");
    }
    Routine WaitScaled(bool& done) {
        co_await engine::WaitForSeconds(0.1f);
        done = true;
    }
    Routine WaitReal(bool& done) {
        co_await engine::WaitForSecondsRealtime(0.1f);
        done = true;
    }
    Routine Forever(int& ticks) {
        // Has no end of its own, so it stops only when something else stops it. The first tick
        // falls inside StartRoutine: after three frames ticks is 4.
        for (;;) {
            ++ticks;
            co_await nullptr;
        }
    }

protected:
    void FixedUpdate() override { ++fixedUpdates; }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenFramesAndSeconds) {
    auto& host = GameObject::Create("host").AddComponent<Host>();
    auto handle = host.StartRoutine(host.Steps());
    EXPECT_EQ(host.log, (Log{"first"})) << "the first step runs inside the call";
    EXPECT_TRUE(handle.IsRunning());
    Engine::Step(1.0 / 60);
    EXPECT_EQ(host.log, (Log{"first", "second"}));
    Engine::StepFrames(20);  // 0.33 s
    EXPECT_EQ(host.log.size(), 2u);
    // 35 frames since the wait began make 0.58 s, past the 0.5 s wait; the 20 frames before were
    // not enough.
    Engine::StepFrames(15);
    EXPECT_EQ(host.log, (Log{"first", "second", "third"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, FixedStepWaitResumesAfterEveryFixedUpdate) {
    auto& host = GameObject::Create("host").AddComponent<Host>();
    // This frame lasts 0.017 s, less than a fixed step of 0.02, so fixedUpdates is still 0 and the
    // first resume logs "fixed 1".
    Engine::Step(1.0 / 60);  // start the host
    int resumes = 0;
    host.StartRoutine(host.CountFixed(resumes, 3));
    Engine::Step(0.06);  // three fixed steps in one frame
    EXPECT_EQ(resumes, 3);
    EXPECT_EQ(host.log, (Log{"fixed 1", "fixed 2", "fixed 3"})) << "each resume follows that step's FixedUpdate";
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItsEnd) {
    auto& host = GameObject::Create("host").AddComponent<Host>();
    host.StartRoutine(host.Parent());
    EXPECT_EQ(host.log, (Log{"parent start", "child start"}));
    Engine::StepFrames(2);
    EXPECT_EQ(host.log, (Log{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwner) {
    struct Case {
        const char* name;
        void (*end)(GameObject&);
    };
    const Case cases[] = {
        {"destroyed", [](GameObject& go) { engine::Object::Destroy(go); }},
        {"deactivated", [](GameObject& go) { go.SetActive(false); }},
    };
    for (const Case& c : cases) {
        auto& go = GameObject::Create("host");
        auto& host = go.AddComponent<Host>();
        int ticks = 0;
        auto handle = host.StartRoutine(host.Forever(ticks));
        Engine::StepFrames(3);
        const int before = ticks;
        // Taken before the owner is ended, because go dangles after the destroy.
        engine::Ref<GameObject> alive(go);
        c.end(go);
        Engine::StepFrames(3);
        // Destroy takes effect at the end of the frame, so the routine may tick once more before
        // it stops.
        EXPECT_LE(ticks, before + 1) << c.name;
        EXPECT_FALSE(handle.IsRunning()) << c.name;
        if (alive) {
            alive->SetActive(true);
            Engine::StepFrames(2);
            EXPECT_LE(ticks, before + 1) << "a stopped routine stays stopped after reactivation";
        }
    }
}

TEST_F(RoutineTest, TimeScaleZeroStopsFixedStepsAndScaledWaitsButNotRealTime) {
    auto& host = GameObject::Create("host").AddComponent<Host>();
    Engine::Step(1.0 / 60);
    bool scaled = false, real = false;
    host.StartRoutine(host.WaitScaled(scaled));
    host.StartRoutine(host.WaitReal(real));
    const int fixedBefore = host.fixedUpdates;
    engine::Time::SetTimeScale(0);
    // 30 frames are half a second of unscaled time, well past the 0.1 s real-time wait, while
    // scaled time stands still.
    Engine::StepFrames(30);
    EXPECT_EQ(host.fixedUpdates, fixedBefore) << "no fixed step runs while time is stopped";
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
    engine::Time::SetTimeScale(1);
    Engine::StepFrames(10);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, StartingOnInactiveObjectIsRefused) {
    auto& go = GameObject::Create("host");
    auto& host = go.AddComponent<Host>();
    go.SetActive(false);
    engine::Debug::Capture capture;
    int ticks = 0;
    // Calling Forever only creates the coroutine. ticks staying 0 shows that its body is not
    // entered when the start is refused.
    auto handle = host.StartRoutine(host.Forever(ticks));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST(TimeTest, FixedStepsPerFrameAreCapped) {
    Engine::Reset();
    auto& host = GameObject::Create("host").AddComponent<Host>();
    Engine::Step(1.0 / 60);
    const int before = host.fixedUpdates;
    Engine::Step(5.0);  // a long stall
    // Uncapped, 5 s would mean 250 fixed steps of 0.02. A third of a second holds 16.7, so 16 or
    // 17 is accepted, depending on the time carried over.
    EXPECT_LE(host.fixedUpdates - before, 17) << "at most a third of a second of fixed steps";
    EXPECT_GE(host.fixedUpdates - before, 16);
    Engine::Reset();
}

}  // namespace

namespace {

class ConditionHost : public engine::Behaviour {
public:
    bool flag = false;
    int resumed = 0;
    Routine WaitFlag() {
        // The lambda reads flag through this each time it is polled, so the host must be alive
        // while the routine waits.
        co_await engine::WaitUntil([this] { return flag; });
        ++resumed;
        // Reached while flag is still true, so the routine stops here again and resumed stays at 1
        // until the flag drops.
        co_await engine::WaitWhile([this] { return flag; });
        ++resumed;
    }
};

TEST_F(RoutineTest, ConditionWaitsResumeWhenTheConditionTurns) {
    auto& host = GameObject::Create("host").AddComponent<ConditionHost>();
    host.StartRoutine(host.WaitFlag());
    Engine::StepFrames(3);
    EXPECT_EQ(host.resumed, 0);
    host.flag = true;
    Engine::StepFrames(1);
    EXPECT_EQ(host.resumed, 1);
    host.flag = false;
    Engine::StepFrames(1);
    EXPECT_EQ(host.resumed, 2);
}

}  // namespace
