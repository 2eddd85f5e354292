#include <gtest/gtest.h>

#include <vector>

#include "RewardTestFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "reward/base/AppFacade.h"

using Reward::AppFacade;

namespace {

class Ticker : public Reward::ModuleBase {
public:
    std::vector<float> tickTimes;
    std::vector<float> tockTimes;
    Ticker() {
        DeclareMethod("Tick", [this] { tickTimes.push_back(engine::Time::time()); });
        DeclareMethod("Tock", [this] { tockTimes.push_back(engine::Time::time()); });
        // A call that cancels a later one in the same pass, and schedules a new one.
        DeclareMethod("CancelTock", [this] {
            CancelInvoke("Tock");
            Invoke("Tick", 1, 1);
        });
    }
};

class ModuleBaseTest : public RewardTest {};

}  // namespace

TEST_F(ModuleBaseTest, InvokeRepeatsAtItsIntervalAndARepeatIsOnlyLogged) {
    Ticker& ticker = AppFacade::RegisterModule<Ticker>();
    ticker.Invoke("Tick", 2, 3);
    engine::Engine::StepSeconds(3);
    {
        engine::Debug::Capture capture;
        ticker.Invoke("Tick", 2, 3);
        EXPECT_TRUE(capture.Contains("Tick")) << "a second schedule of a running call is logged";
    }
    engine::Engine::StepSeconds(5);
    ASSERT_EQ(ticker.tickTimes.size(), 3u);
    const float expected[] = {2, 4, 6};
    // Each wait starts from the frame of the last call, so a frame's overshoot adds up.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(ticker.tickTimes[i], expected[i], 0.1f) << "call " << i;
}

TEST_F(ModuleBaseTest, RepeatOfZeroOrOneCallsOnce) {
    for (int repeat : {-1, 0, 1}) {
        engine::Engine::Reset();
        Ticker& ticker = AppFacade::RegisterModule<Ticker>();
        ticker.Invoke("Tick", 0.5f, repeat);
        engine::Engine::StepSeconds(3);
        EXPECT_EQ(ticker.tickTimes.size(), 1u) << "repeat " << repeat;
    }
}

TEST_F(ModuleBaseTest, CancelInvokeStopsTheRestAndTargetsTheRunningCall) {
    Ticker& ticker = AppFacade::RegisterModule<Ticker>();
    ticker.Invoke("Tick", 2, 3);
    engine::Engine::StepSeconds(2.5);
    ticker.CancelInvoke("Tick");
    EXPECT_FALSE(ticker.IsInvoking("Tick"));
    // The cancelled call is still listed until the next step; the second cancel must reach the new call.
    ticker.Invoke("Tick", 1, 5);
    EXPECT_TRUE(ticker.IsInvoking("Tick"));
    ticker.CancelInvoke("Tick");
    EXPECT_FALSE(ticker.IsInvoking("Tick"));
    engine::Engine::StepSeconds(8);
    EXPECT_EQ(ticker.tickTimes.size(), 1u);
}

TEST_F(ModuleBaseTest, ACallCancelledInsideThePassDoesNotRunAndANewOneWaits) {
    Ticker& ticker = AppFacade::RegisterModule<Ticker>();
    ticker.Invoke("CancelTock", 1, 1);
    ticker.Invoke("Tock", 1, 1);
    engine::Engine::StepSeconds(1.05);
    EXPECT_TRUE(ticker.tockTimes.empty()) << "cancelled by an earlier call of the same pass";
    EXPECT_TRUE(ticker.tickTimes.empty()) << "scheduled inside the pass, first counted next frame";
    engine::Engine::StepSeconds(1.1);
    EXPECT_EQ(ticker.tickTimes.size(), 1u);
}

TEST_F(ModuleBaseTest, UnknownMethodIsLoggedAndDropped) {
    Ticker& ticker = AppFacade::RegisterModule<Ticker>();
    engine::Debug::Capture capture;
    ticker.Invoke("Nope", 1, 1);
    EXPECT_TRUE(capture.Contains("Nope"));
    EXPECT_FALSE(ticker.IsInvoking("Nope"));
}
