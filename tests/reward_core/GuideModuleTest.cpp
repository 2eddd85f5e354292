#include "reward/core/GuideModule.h"

#include <gtest/gtest.h>

#include "reward/base/BaseEventNames.h"
#include "reward/base/ObjectRegistry.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/RewardKeys.h"
#include "reward/views/Guide.h"
#include "reward_views/PanelFixture.h"

using Reward::AppFacade;
using Reward::GuideModule;
using Reward::GuideState;
using Reward::ViewNames;

namespace {

class GuideModuleTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        guide = &AppFacade::RegisterModule<GuideModule>();
    }
    // Past the next tick, the view's load and its start step.
    static Reward::Guide* ShownGuide() {
        engine::Engine::StepFrames(6);
        return dynamic_cast<Reward::Guide*>(AppFacade::FindView(ViewNames::Guide));
    }
    static void Store(int index, GuideState state) {
        Reward::PrefsStore::SetInt(GuideModule::kStepIndexKey, index);
        Reward::PrefsStore::SetInt(GuideModule::kStateKey, static_cast<int>(state));
    }
    static engine::Button* TargetButton(const std::string& name) {
        engine::GameObject* target = Reward::ObjectRegistry::Find(name);
        return target ? target->GetComponent<engine::Button>() : nullptr;
    }

    GuideModule* guide = nullptr;
};

TEST_F(GuideModuleTest, AFreshInstallInEarnModeWalksTheFourStepsToDone) {
    ASSERT_NE(OpenPanel(), nullptr) << "the panel starts the guide";
    Reward::Guide* view = ShownGuide();
    ASSERT_NE(view, nullptr) << "step 1 opens once its target is up";
    ASSERT_TRUE(view->step);
    EXPECT_EQ(view->step->id, 1);
    EXPECT_TRUE(view->pointerPanel->activeSelf());
    view->panelButton->onClick.Invoke();
    engine::Engine::StepFrames(4);

    ASSERT_EQ(RecordingRewardPop::requests.size(), 1u) << "step 2 asks for the first reward";
    const Reward::Args& request = *RecordingRewardPop::requests[0];
    const float amount = request.Get<float>(Reward::RewardKeys::kFactor);
    EXPECT_GE(amount, 5.f);
    EXPECT_LE(amount, 9.f);
    EXPECT_EQ(guide->StepIndex(), 1);

    // Every earn-state event starts the guide again; during the popup it must not rewind.
    AppFacade::Emit(Reward::BaseEventNames::EarnStateChanged);
    engine::Engine::StepFrames(4);
    EXPECT_EQ(guide->StepIndex(), 1);
    EXPECT_EQ(guide->State(), GuideState::Doing);
    EXPECT_EQ(RecordingRewardPop::requests.size(), 1u) << "no second first reward";

    RecordingRewardPop::Answer(0);
    RecordingRewardPop::Answer(0);
    view = ShownGuide();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->step);
    EXPECT_EQ(view->step->id, 3) << "a second answer does not complete another step";
    EXPECT_TRUE(view->targetHooked());
    Reward::LiftUI* cashLift = Reward::ObjectRegistry::Find(GuideModule::kCashTarget)->GetComponent<Reward::LiftUI>();
    EXPECT_TRUE(cashLift->lifted()) << "the target is above the dark layer";
    TargetButton(GuideModule::kCashTarget)->onClick.Invoke();
    EXPECT_FALSE(cashLift->lifted()) << "and back once tapped";

    view = ShownGuide();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->step->id, 4);
    TargetButton(GuideModule::kPropsTarget)->onClick.Invoke();
    engine::Engine::StepFrames(3);
    EXPECT_EQ(guide->State(), GuideState::Done);
    EXPECT_FALSE(AppFacade::IsViewOpen(ViewNames::Guide));
    EXPECT_FALSE(guide->IsInvoking(GuideModule::kCheckingMethod));

    guide->StartGuide();
    EXPECT_FALSE(guide->IsInvoking(GuideModule::kCheckingMethod)) << "a finished guide never starts again";
}

TEST_F(GuideModuleTest, OutsideEarnModeTheGuideEndsAfterTheFirstStepWithoutAReward) {
    guide->StartGuide();
    Reward::Guide* view = nullptr;
    ASSERT_NE(OpenPanel(), nullptr);
    SetEarnMode(false);
    view = ShownGuide();
    ASSERT_NE(view, nullptr);
    view->panelButton->onClick.Invoke();
    engine::Engine::StepFrames(4);
    EXPECT_TRUE(RecordingRewardPop::requests.empty());
    EXPECT_EQ(guide->State(), GuideState::Done);
}

TEST_F(GuideModuleTest, AStoredStepOutsideTheStepsAndARunEndedInTheRewardStep) {
    struct Case {
        const char* name;
        int stored;
        GuideState state;
        bool done;
        int index;
    };
    const Case cases[] = {
        {"below the steps reads as the first", -3, GuideState::Checking, false, 0},
        {"at the end counts as done", 4, GuideState::Checking, true, 3},
        {"far past the end counts as done", 99, GuideState::Doing, true, 3},
        {"a run ended during the reward goes back to the press", 1, GuideState::Doing, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.stored, c.state);
        GuideModule fresh;
        fresh.StartGuide();
        EXPECT_EQ(fresh.State() == GuideState::Done, c.done);
        EXPECT_EQ(fresh.StepIndex(), c.index);
        fresh.CancelInvoke(GuideModule::kCheckingMethod);
    }
}

TEST_F(GuideModuleTest, OnlyTheFirstStartOfARunRewindsTheRewardStep) {
    Store(1, GuideState::Checking);
    guide->StartGuide();
    EXPECT_EQ(guide->StepIndex(), 0);
    guide->CancelInvoke(GuideModule::kCheckingMethod);
    Store(1, GuideState::Checking);
    guide->StartGuide();
    EXPECT_EQ(guide->StepIndex(), 1) << "a later start of the same run keeps the step";
}

}  // namespace
