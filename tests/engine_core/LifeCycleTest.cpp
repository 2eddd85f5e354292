/*
 * Pins down the order in which objects are woken, enabled, started, stepped, disabled and
 * destroyed. Recorder components write their steps into the fixture's log, Engine::Step advances
 * one frame, and the log is compared as a whole, so an extra, missing or swapped step fails the
 * test. Later tests use StepHook to change the object tree while it is being torn down, then look
 * objects up by name and run one more frame. The last test stands outside the fixture because it
 * checks process exit without a reset.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "tests/engine_core/Recorder.h"

#include <cstdlib>
#include <functional>

using engine::Engine;
using engine::GameObject;
using test::Log;
using test::Recorder;

namespace {

// Resets the engine on both sides of a test. gtest calls TearDown before it destroys the fixture's
// members, so the reset can still run destroy steps that write to log.
class LifeCycleTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(false); }
    void TearDown() override { Engine::Reset(false); }
    // Outlives the objects, whose destroy steps still write to it during TearDown.
    Log log;
};

// Reads a field of another component in Awake: it must already be set by the scene builder.
class Reader : public engine::Behaviour {
public:
    int* source = nullptr;
    // Keeps three outcomes apart: -1 means Awake has not run, -2 means it ran while source was
    // still null, and 7 in the test below means it read the field.
    int seen = -1;

protected:
    void Awake() override { seen = source ? *source : -2; }
};

TEST_F(LifeCycleTest, WholeSceneWakesBeforeAnyStartAndStartsBeforeFirstUpdate) {
    engine::SceneManager::Register("Scene", [&] {
        auto& a = GameObject::Create("A");
        // Per-frame steps are muted so that the frame stepped below adds nothing but the Start
        // entries.
        a.AddComponent<Recorder>(log, "A").recordSteps = false;
        auto& b = GameObject::Create("B");
        b.AddComponent<Recorder>(log, "B").recordSteps = false;
    });
    // When the load returns, A has had both Awake and OnEnable before B gets either. Start is held
    // back for the next frame.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Scene"));
    EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    Engine::Step(1.0 / 60);
    EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start"}));
}

TEST_F(LifeCycleTest, AwakeSeesFieldsTheBuilderSetAfterAddingTheComponent) {
    int value = 7;
    Reader* reader = nullptr;
    engine::SceneManager::Register("Scene", [&] {
        // The load holds waking back until the builder returns. If AddComponent woke the reader at
        // once, source would still be null and seen would end as -2 instead of 7.
        reader = &GameObject::Create("R").AddComponent<Reader>();
        reader->source = &value;
    });
    engine::SceneManager::LoadSceneNow("Scene");
    EXPECT_EQ(reader->seen, 7);
}

TEST_F(LifeCycleTest, FrameStepsRunInOrderWithFixedStepsCaughtUp) {
    GameObject::Create("A").AddComponent<Recorder>(log, "A");
    // Outside a scene load AddComponent wakes the component at once, so Awake and OnEnable are
    // already in the log and are dropped here.
    log.clear();
    // The 0.01 s left over is shorter than a fixed step, so no third FixedUpdate is due. Both
    // fixed steps come before the frame's single Update.
    Engine::Step(0.05);  // 0.05 s: two fixed steps of 0.02
    EXPECT_EQ(log, (Log{"A.Start", "A.FixedUpdate", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifeCycleTest, DestroyDisablesThenDestroysParentsBeforeChildrenAtEndOfFrame) {
    auto& parent = GameObject::Create("P");
    parent.AddComponent<Recorder>(log, "P").recordSteps = false;
    auto& child = GameObject::Create("C", &parent.transform());
    child.AddComponent<Recorder>(log, "C").recordSteps = false;
    // Taken while the child is alive. After the destroy the plain reference child dangles, whereas
    // this handle can still be tested.
    engine::Ref<GameObject> childRef(child);
    Engine::Step(1.0 / 60);
    log.clear();

    engine::Object::Destroy(parent);
    EXPECT_TRUE(childRef) << "destroy takes effect at the end of the frame";
    EXPECT_TRUE(log.empty());
    Engine::Step(1.0 / 60);
    // The tree is walked twice: OnDisable reaches parent and child before the first OnDestroy, and
    // the parent comes first in both walks.
    EXPECT_EQ(log, (Log{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(childRef) << "a handle to a destroyed object reads as gone";
    EXPECT_EQ(GameObject::Find("C"), nullptr);
}

TEST_F(LifeCycleTest, DeactivatingDisablesAndReactivatingEnablesWithoutSecondAwakeOrStart) {
    auto& a = GameObject::Create("A");
    a.AddComponent<Recorder>(log, "A").recordSteps = false;
    Engine::Step(1.0 / 60);
    // The two switches fall between frames, yet both are logged: turning an object off and on
    // again is not collapsed into no change.
    a.SetActive(false);
    a.SetActive(true);
    Engine::Step(1.0 / 60);
    EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable", "A.Start", "A.OnDisable", "A.OnEnable"}));
}

TEST_F(LifeCycleTest, ComponentOnInactiveObjectWakesWhenActivated) {
    auto& a = GameObject::Create("A");
    // Has to come before AddComponent, since on an active object the Recorder would be woken while
    // it is being added.
    a.SetActive(false);
    a.AddComponent<Recorder>(log, "A").recordSteps = false;
    Engine::Step(1.0 / 60);
    EXPECT_TRUE(log.empty());
    // No frame is stepped after this call, so Awake and OnEnable have to run inside SetActive
    // itself.
    a.SetActive(true);
    EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable"}));
}

TEST_F(LifeCycleTest, InstantiateBuildsTheWholeTreeBeforeWaking) {
    const auto& tpl = engine::Templates::Register("Pair", [&](GameObject& root) {
        root.AddComponent<Recorder>(log, "root").recordSteps = false;
        // The builder's markers go into the same log as the recorders' steps, which shows where
        // building ends: both markers must precede root.Awake.
        log.push_back("built root");
        GameObject::Create("child", &root.transform()).AddComponent<Recorder>(log, "child").recordSteps = false;
        log.push_back("built child");
    });
    auto& parent = GameObject::Create("Parent");
    // The builder leaves the root's local position at its default, so a world position of (1, 2,
    // 3) on the copy can only come from this parent.
    parent.transform().SetPosition({1, 2, 3});
    GameObject& copy = engine::Instantiate(tpl, &parent.transform());
    EXPECT_EQ(log, (Log{"built root", "built child", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_EQ(copy.name(), "Pair(Clone)");
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_EQ(copy.transform().position(), engine::Vector3(1, 2, 3)) << "local pose as built, under the parent";
}

TEST_F(LifeCycleTest, DisabledBehaviourIsAwokenButNotStartedUntilEnabled) {
    auto& a = GameObject::Create("A");
    {
        // Holds waking back until the block closes. Without it the Recorder would be woken and
        // enabled inside AddComponent, and A.OnEnable would be logged before SetEnabled(false) is
        // reached.
        engine::World::AwakeBatch batch;
        auto& recorder = a.AddComponent<Recorder>(log, "A");
        recorder.recordSteps = false;
        recorder.SetEnabled(false);
    }
    Engine::Step(1.0 / 60);
    EXPECT_EQ(log, (Log{"A.Awake"}));
    a.GetComponent<Recorder>()->SetEnabled(true);
    // Start was passed over in the earlier frame while the behaviour was disabled; it is made up
    // for here, once, after OnEnable.
    Engine::Step(1.0 / 60);
    EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable", "A.Start"}));
}

// Runs the given code from its disable or destroy step.
class StepHook : public engine::Behaviour {
public:
    std::function<void(StepHook&)> onDisable;
    std::function<void(StepHook&)> onDestroy;

protected:
    void OnDisable() override {
        // The tests set just one of the two hooks, and calling an empty std::function throws, so
        // an unset hook is skipped.
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
};

TEST_F(LifeCycleTest, ObjectsBroughtUnderADyingParentByItsOwnStepsGoWithIt) {
    enum class Step { Disable, Destroy };
    enum class How { Create, Reparent, AddToParent };
    struct Case {
        const char* what;
        Step step;
        How how;
        bool immediate;
    };
    const Case cases[] = {
        {"created from the disable step", Step::Disable, How::Create, false},
        {"created from the destroy step", Step::Destroy, How::Create, false},
        {"moved in from the disable step", Step::Disable, How::Reparent, false},
        {"moved in from the destroy step", Step::Destroy, How::Reparent, true},
        // The parent's own steps ran already; the new behaviour must not stay on the stepping lists.
        {"added to the parent from the destroy step", Step::Destroy, How::AddToParent, false},
    };
    for (const Case& c : cases) {
        Engine::Reset(false);
        auto& parent = GameObject::Create("parent");
        auto& child = GameObject::Create("child", &parent.transform());
        GameObject::Create("outsider");
        auto& hook = child.AddComponent<StepHook>();
        // self is the hook on child. Creating and reparenting therefore attach the object below
        // child, while AddToParent reaches one level up, to the parent that was handled first.
        const auto bring = [&c, this](StepHook& self) {
            if (c.how == How::AddToParent) {
                self.transform().parent()->gameObject().AddComponent<Recorder>(log, "late");
            } else if (c.how == How::Create) {
                GameObject::Create("late", &self.transform()).AddComponent<Recorder>(log, "late");
            } else if (GameObject* outsider = GameObject::Find("outsider")) {
                outsider->transform().SetParent(&self.transform(), false);
                // The new name lets one lookup at the end of the loop cover both created and moved
                // objects.
                outsider->SetName("late");
            }
        };
        (c.step == Step::Disable ? hook.onDisable : hook.onDestroy) = bring;
        // Gives the objects an ordinary frame before the teardown starts.
        Engine::Step(1.0 / 60);
        if (c.immediate) {
            engine::Object::DestroyImmediate(&parent);
        } else {
            engine::Object::Destroy(parent);
            Engine::Step(1.0 / 60);
        }
        // In the AddToParent case "late" is a log label and not an object name; there the extra
        // frame at the end of the loop is what walks the stepping lists again.
        EXPECT_EQ(GameObject::Find("late"), nullptr) << c.what << ": it must not outlive its freed parent";
        EXPECT_EQ(GameObject::Find("parent"), nullptr) << c.what;
        Engine::Step(1.0 / 60);
    }
}

TEST_F(LifeCycleTest, DestroyImmediateFromADestroyStepLeavesNothingStale) {
    struct Case {
        const char* what;
        const char* target;
    };
    // "self" destroys its own object, "child" a child in the same tree, "other" an object that is
    // queued for this frame's destroy pass too, "parent" the root of the tree being destroyed.
    const Case cases[] = {{"its own object", "self"}, {"a child in the tree", "child"},
                          {"an object queued behind it", "other"}, {"the tree's root", "root"}};
    for (const Case& c : cases) {
        Engine::Reset(false);
        // root is destroyed only in the case that targets it, which is why it is not among the
        // names looked up at the end.
        auto& root = GameObject::Create("root");
        auto& self = GameObject::Create("self", &root.transform());
        auto& child = GameObject::Create("child", &self.transform());
        child.AddComponent<Recorder>(log, "child").recordSteps = false;
        auto& other = GameObject::Create("other");
        std::string target = c.target;
        self.AddComponent<StepHook>().onDestroy = [target](StepHook&) {
            // DestroyImmediate runs inside the destroy pass that called this hook, so the pass has
            // to cope with its own tree or queue shrinking under it.
            if (GameObject* go = GameObject::Find(target)) engine::Object::DestroyImmediate(go);
        };
        Engine::Step(1.0 / 60);
        // Drops the child's Awake, OnEnable and Start, so the log compared below holds teardown
        // steps alone.
        log.clear();
        engine::Object::Destroy(self);
        // Queued after self, so it is still waiting when the hook of self runs.
        engine::Object::Destroy(other);
        Engine::Step(1.0 / 60);
        for (const char* name : {"self", "child", "other"})
            EXPECT_EQ(GameObject::Find(name), nullptr) << c.what << ": " << name << " is gone";
        EXPECT_EQ(log, (Log{"child.OnDisable", "child.OnDestroy"})) << c.what << ": each step runs once";
        Engine::Step(1.0 / 60);
    }
}

TEST(EngineShutdown, ObjectsAliveAtExitDoNotOutliveTheRegistries) {
    // The threadsafe style runs the test program again for the death test, so the exit happens in
    // a child process. std::exit destroys objects with static storage there, and a crash during
    // that would change the expected exit code 0.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // No reset before exit: the objects' components are still in the render and canvas registries.
    EXPECT_EXIT(
        {
            auto& holder = GameObject::Create("left at exit");
            holder.AddComponent<engine::Canvas>();
            GameObject::Create("renderer").AddComponent<engine::MeshRenderer>();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
