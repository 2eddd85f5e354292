#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "RewardTestFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseBehaviour.h"

using Reward::AppFacade;
using Reward::Args;
using Reward::ArgsPtr;

namespace {

std::vector<std::string>* g_trace = nullptr;
int g_commandsMade = 0;

class TraceCommand : public Reward::CommandBase {
public:
    TraceCommand() { ++g_commandsMade; }
    void Exe(ArgsPtr args, std::string cmd) override {
        g_trace->push_back("command:" + cmd);
        if (args) args->Set("seenByCommand", true);
        RunNext();
    }
};

class OtherCommand : public Reward::CommandBase {
public:
    void Exe(ArgsPtr args, std::string cmd) override {
        g_trace->push_back("other:" + cmd + ":" + std::to_string(args ? args->Get<int>("step") : -1));
        RunNext();
    }
};

class ModuleA : public Reward::ModuleBase {
public:
    int inits = 0;
    int starts = 0;
    int quits = 0;
    bool lastFocus = true;
    void OnInit() override {
        ++inits;
        // Not findable yet while it initialises.
        foundSelfDuringInit = true;
        try {
            AppFacade::GetModule<ModuleA>();
        } catch (const std::out_of_range&) {
            foundSelfDuringInit = false;
        }
        Subscribe("ping", [](ArgsPtr args) {
            g_trace->push_back("moduleA:" + std::to_string(args && args->Get<bool>("seenByCommand")));
        });
    }
    void OnStart() override { ++starts; }
    void OnQuit() override {
        ++quits;
        quittingSeen = AppFacade::IsQuitting;
    }
    void OnFocus(bool focused) override { lastFocus = focused; }
    bool foundSelfDuringInit = true;
    bool quittingSeen = false;
};

class ModuleB : public Reward::ModuleBase {
public:
    void OnInit() override {
        Subscribe("ping", [](ArgsPtr) {
            g_trace->push_back("moduleB");
            // Registered during a dispatch: it must not receive this one.
            AppFacade::RegisterModule<ModuleA>();
        });
    }
};

class ModuleLate : public Reward::ModuleBase {
public:
    int starts = 0;
    void OnStart() override { ++starts; }
};

class Listener : public Reward::EventBehaviour {
public:
    std::string label = "node";

protected:
    void OnCreated() override {
        Subscribe("ping", [this](ArgsPtr) {
            g_trace->push_back(label);
            // A handler that adds another node while the nodes are walked.
            if (label == "node") {
                engine::GameObject& other = engine::GameObject::Create("late node");
                other.AddComponent<Listener>().label = "late";
            }
        });
    }
};

class PlainBehaviour : public Reward::BaseBehaviour {
protected:
    void Awake() override {
        Subscribe("ping", [](ArgsPtr) { g_trace->push_back("plain"); });
    }
};

class AppFacadeTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        g_trace = &trace;
        g_commandsMade = 0;
    }
    void TearDown() override {
        RewardTest::TearDown();
        g_trace = nullptr;
    }
    std::vector<std::string> trace;
};

}  // namespace

TEST_F(AppFacadeTest, CommandRunsFirstThenModulesThenNodesWithTheSameArgs) {
    AppFacade::RegisterCommand<TraceCommand>("ping");
    AppFacade::RegisterModule<ModuleA>();
    engine::GameObject::Create("node").AddComponent<Listener>();
    engine::GameObject::Create("plain").AddComponent<PlainBehaviour>();
    AppFacade::Emit("ping", Args::New());
    const std::vector<std::string> expected = {"command:ping", "moduleA:1", "node"};
    EXPECT_EQ(trace, expected) << "a plain behaviour that is neither a node nor a view receives nothing";
}

TEST_F(AppFacadeTest, EveryEmitOfACommandMakesAFreshHandler) {
    AppFacade::RegisterCommand<TraceCommand>("ping");
    AppFacade::Emit("ping", nullptr);
    AppFacade::Emit("ping", nullptr);
    EXPECT_EQ(g_commandsMade, 2);
}

TEST_F(AppFacadeTest, HandlersRegisteredDuringADispatchWaitForTheNextOne) {
    AppFacade::RegisterModule<ModuleB>();
    engine::GameObject::Create("node").AddComponent<Listener>();
    AppFacade::Emit("ping", Args::New());
    EXPECT_EQ(trace, (std::vector<std::string>{"moduleB", "node"}));
    trace.clear();
    AppFacade::Emit("ping", Args::New());
    EXPECT_EQ(trace, (std::vector<std::string>{"moduleB", "moduleA:0", "node", "late"}))
        << "the module and node added by the first dispatch receive the second";
}

TEST_F(AppFacadeTest, DuplicateRegistrationsAreLoggedAndIgnored) {
    engine::Debug::Capture capture;
    ModuleA& first = AppFacade::RegisterModule<ModuleA>();
    ModuleA& second = AppFacade::RegisterModule<ModuleA>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.inits, 1);
    EXPECT_FALSE(first.foundSelfDuringInit);
    AppFacade::RegisterCommand<TraceCommand>("cmd");
    AppFacade::RegisterCommand<OtherCommand>("cmd");
    AppFacade::Emit("cmd", nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"command:cmd"}));
    EXPECT_TRUE(capture.Contains("OtherCommand"));
    EXPECT_THROW(AppFacade::GetModule<ModuleLate>(), std::out_of_range);
    EXPECT_THROW(AppFacade::CreateCommand("never"), std::out_of_range);
    AppFacade::UnregisterCommand("cmd");
    EXPECT_FALSE(AppFacade::HasCommand("cmd"));
}

TEST_F(AppFacadeTest, ModuleSubscribingTwiceToOneNameThrows) {
    ModuleLate& module = AppFacade::RegisterModule<ModuleLate>();
    module.Subscribe("x", [](ArgsPtr) {});
    EXPECT_THROW(module.Subscribe("x", [](ArgsPtr) {}), std::invalid_argument);
}

TEST_F(AppFacadeTest, StartModulesRunsOnceAndNotForLaterModules) {
    ModuleA& a = AppFacade::RegisterModule<ModuleA>();
    AppFacade::StartModules();
    AppFacade::StartModules();
    ModuleLate& late = AppFacade::RegisterModule<ModuleLate>();
    AppFacade::StartModules();
    EXPECT_EQ(a.starts, 1);
    EXPECT_EQ(late.starts, 0);
}

TEST_F(AppFacadeTest, ChainedStepsReachOnlyTheirHandler) {
    AppFacade::RegisterCommand<TraceCommand>("first");
    AppFacade::RegisterCommand<OtherCommand>("second");
    AppFacade::RegisterModule<ModuleA>().Subscribe("second",
                                                   [](ArgsPtr) { g_trace->push_back("module saw second"); });
    auto command = AppFacade::CreateCommand("first");
    command->Then("second", nullptr);
    ArgsPtr step2 = Args::New();
    step2->Set("step", 2);
    command->Then("second", step2);
    command->Exe(nullptr, "first");
    EXPECT_EQ(trace, (std::vector<std::string>{"command:first", "other:second:-1", "other:second:2"}));
}

TEST_F(AppFacadeTest, DelayedEmitFromAnotherThreadRunsOnTheMainThreadLater) {
    AppFacade::Instance();
    std::thread::id deliveredOn;
    long deliveredFrame = -1;
    AppFacade::RegisterModule<ModuleLate>().Subscribe("late", [&](ArgsPtr args) {
        deliveredOn = std::this_thread::get_id();
        deliveredFrame = engine::Time::frameCount();
        EXPECT_EQ(args->Get<int>("n"), 5);
    });
    const long before = engine::Time::frameCount();
    std::thread worker([] {
        ArgsPtr args = Args::New();
        args->Set("n", 5);
        AppFacade::EmitDelayed("late", args, 0);
    });
    worker.join();
    EXPECT_EQ(AppFacade::PendingActions(), 1u) << "the other thread only appends";
    EXPECT_EQ(deliveredFrame, -1);
    engine::Engine::StepFrames(3);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_GT(deliveredFrame, before);
}

TEST_F(AppFacadeTest, ActionsQueuedWhileDrainingRunInTheSameFrame) {
    AppFacade::Instance();
    std::vector<long> frames;
    AppFacade::RegisterModule<ModuleLate>().Subscribe(
        "tick", [&](ArgsPtr) { frames.push_back(engine::Time::frameCount()); });
    // Many threads at once: nothing is lost.
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([] {
            for (int k = 0; k < 25; ++k) AppFacade::EmitDelayed("tick", nullptr, 0);
        });
    for (auto& t : threads) t.join();
    engine::Engine::StepFrames(1);
    EXPECT_EQ(AppFacade::PendingActions(), 0u) << "one drain takes everything queued";
    engine::Engine::StepFrames(2);
    ASSERT_EQ(frames.size(), 200u);
    EXPECT_EQ(frames.front(), frames.back()) << "all delayed emits of one drain fire in one frame";
}

TEST_F(AppFacadeTest, DelayedEmitWaitsScaledTimeAndNeverFiresInsideTheCall) {
    AppFacade::Instance();
    int delivered = 0;
    AppFacade::RegisterModule<ModuleLate>().Subscribe("later", [&](ArgsPtr) { ++delivered; });
    AppFacade::EmitDelayed("later", nullptr, 0.5f);
    EXPECT_EQ(delivered, 0);
    engine::Time::SetTimeScale(0);
    engine::Engine::StepFrames(120);
    EXPECT_EQ(delivered, 0) << "the wait stops while time is stopped";
    engine::Time::SetTimeScale(1);
    engine::Engine::StepSeconds(0.45);
    EXPECT_EQ(delivered, 0);
    engine::Engine::StepSeconds(0.1);
    EXPECT_EQ(delivered, 1);
}

TEST_F(AppFacadeTest, DelayedEmitMadeBeforeTheHubExistsKeepsItsTime) {
    ASSERT_EQ(engine::GameObject::Find(AppFacade::kObjectName), nullptr);
    AppFacade::EmitDelayed("early", nullptr, 0.1f);
    engine::Engine::StepSeconds(1.0);
    // Whoever subscribes long after the moment has passed hears nothing of it.
    int delivered = 0;
    AppFacade::RegisterModule<ModuleLate>().Subscribe("early", [&](ArgsPtr) { ++delivered; });
    engine::Engine::StepSeconds(0.5);
    EXPECT_EQ(delivered, 0) << "a 0.1 s delay was delivered a second late";

    // A subscriber that is there in time hears it at its time.
    AppFacade::EmitDelayed("early", nullptr, 0.1f);
    engine::Engine::StepSeconds(0.05);
    EXPECT_EQ(delivered, 0);
    engine::Engine::StepSeconds(0.1);
    EXPECT_EQ(delivered, 1);
}

TEST_F(AppFacadeTest, AfterQuitEmitsAndRegistrationsAreDropped) {
    ModuleA& a = AppFacade::RegisterModule<ModuleA>();
    // Application events reach behaviours that have started.
    engine::Engine::StepFrames(1);
    engine::Engine::SendApplicationFocus(false);
    EXPECT_FALSE(a.lastFocus);
    engine::Engine::SendApplicationQuit();
    EXPECT_TRUE(AppFacade::IsQuitting.load());
    EXPECT_EQ(a.quits, 1);
    EXPECT_TRUE(a.quittingSeen) << "the flag is set before the modules hear of the quit";
    AppFacade::RegisterCommand<TraceCommand>("ping");
    AppFacade::Emit("ping", Args::New());
    AppFacade::EmitDelayed("ping", nullptr, 0);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(AppFacade::PendingActions(), 0u);
    EXPECT_FALSE(AppFacade::StartRoutine(engine::Routine()));
}

TEST_F(AppFacadeTest, ASecondHubDestroysItsObject) {
    AppFacade* first = AppFacade::Instance();
    engine::GameObject& other = engine::GameObject::Create("second hub");
    other.AddComponent<AppFacade>();
    engine::Engine::StepFrames(1);
    EXPECT_EQ(AppFacade::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("second hub"), nullptr);
}
