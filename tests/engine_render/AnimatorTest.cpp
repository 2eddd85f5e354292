/*
 * Tests an animator's state machine: triggers, parameters, direct Play calls, timed events and the
 * enabled flag. Each test starts from a reset engine and the same three states, then moves time
 * either through whole engine frames or by calling Advance with a chosen number of seconds. The
 * expected normalized times are elapsed seconds divided by the state's length.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

using namespace engine;

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    // Idle is added first and so is the starting state. It loops over 1 s, while Squash (0.5 s)
    // and Jump (2 s) play once; the expected times below depend on these lengths.
    Animator& MakeAnimator() {
        auto& animator = GameObject::Create("Ball").AddComponent<Animator>();
        animator.AddState("Idle", 1.0f, true);
        animator.AddState("Squash", 0.5f, false);
        animator.AddState("Jump", 2.0f, false);
        return animator;
    }
};

TEST_F(AnimatorTest, TriggerMovesToItsState) {
    Animator& a = MakeAnimator();
    a.AddTriggerTransition("Land", "Squash");
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the first state is the default";
    a.SetTrigger("Land");
    EXPECT_TRUE(a.IsTriggerSet(Animator::StringToHash("Land")));
    // One frame both takes the transition and advances the new state, so Squash is already 1/60 s
    // in: 0.0167 / 0.5 is about 0.033.
    Engine::StepFrames(1);
    const AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Squash"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_NEAR(info.normalizedTime, (1.0f / 60.0f) / 0.5f, 1e-5f);
    EXPECT_FALSE(a.IsTriggerSet(Animator::StringToHash("Land"))) << "a trigger is used up by its transition";
}

TEST_F(AnimatorTest, ParametersByNameAndHash) {
    Animator& a = MakeAnimator();
    const int speed = Animator::StringToHash("Speed");
    EXPECT_EQ(speed, Animator::StringToHash("Speed"));
    EXPECT_NE(speed, Animator::StringToHash("speed"));
    a.SetFloat("Speed", 2.5f);
    // Written by name and read by hash; the next pair does the reverse, so both forms must reach
    // the same parameter.
    EXPECT_FLOAT_EQ(a.GetFloat(speed), 2.5f);
    a.SetBool(Animator::StringToHash("Grounded"), true);
    EXPECT_TRUE(a.GetBool("Grounded"));
    a.SetInteger("Lives", 3);
    EXPECT_EQ(a.GetInteger("Lives"), 3);
    EXPECT_FALSE(a.GetBool("Unknown"));
    a.SetTrigger("Hit");
    a.ResetTrigger("Hit");
    EXPECT_FALSE(a.IsTriggerSet(Animator::StringToHash("Hit")));
}

TEST_F(AnimatorTest, PlayAndHasState) {
    Animator& a = MakeAnimator();
    EXPECT_TRUE(a.HasState(0, Animator::StringToHash("Jump")));
    EXPECT_FALSE(a.HasState(0, Animator::StringToHash("Fly")));
    // The same state under another index is not found, so the index counts as well as the name.
    EXPECT_FALSE(a.HasState(3, Animator::StringToHash("Jump")));
    a.Play("Jump", 0, 0.25f);
    AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Jump"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    // Starts at 0.25 and adds 3 s / 2 s = 1.5, giving 1.75. The time is not clamped to 1 although
    // Jump does not loop.
    a.Advance(3.0f);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.75f) << "keeps counting past the end";
    a.Play("Fly");  // unknown: logged, state unchanged
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Jump"));
}

// Event times are in seconds, not fractions of the state: after 0.4 + 0.2 = 0.6 s Jump is only at
// 0.3 of its length, yet the event at 0.5 has fired.
TEST_F(AnimatorTest, EventsFireAsTheClockPassesThem) {
    Animator& a = MakeAnimator();
    std::vector<std::string> fired;
    a.AddEvent("Jump", 0.0f, [&] { fired.push_back("start"); });
    a.AddEvent("Jump", 0.5f, [&] { fired.push_back("half"); });
    a.AddEvent("Jump", 1.5f, [&] { fired.push_back("late"); });
    a.Play("Jump");
    a.Advance(0.4f);
    EXPECT_EQ(fired, (std::vector<std::string>{"start"}));
    a.Advance(0.2f);
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "half"}));
    a.Advance(5.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "half", "late"}))
        << "a non-looping state fires each once";
}

TEST_F(AnimatorTest, LoopingEventsFireEveryCycleAndCanSwitchState) {
    Animator& a = MakeAnimator();
    int ticks = 0;
    a.AddEvent("Idle", 0.5f, [&] {
        // Calls Play from inside the event, so Advance has to cope with the state changing while
        // it is firing.
        if (++ticks == 3) a.Play("Squash");
    });
    // Ten steps of 0.5 s cover five cycles of Idle, which would give five ticks. The count stops
    // at 3 because the third one leaves Idle.
    for (int i = 0; i < 10; ++i) a.Advance(0.5f);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Squash"));
}

TEST_F(AnimatorTest, DisabledAnimatorsDoNotAdvance) {
    Animator& a = MakeAnimator();
    a.SetEnabled(false);
    Engine::StepFrames(30);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    a.SetEnabled(true);
    // Thirty frames are 0.5 s, half of Idle. The result also shows that time spent disabled is not
    // caught up. The tolerance allows for rounding over thirty additions.
    Engine::StepFrames(30);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

}  // namespace
