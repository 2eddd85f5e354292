/*
 * Runs the guide as a small state machine whose step index and state live in the preferences.
 * StartGuide sets Checking and starts a repeating tick; the tick waits for the step's delay and
 * condition, switches to Doing and calls onBegin. CompleteStep closes the view and moves to the
 * next index, back in Checking, for the same tick to pick up. EndGuide stores Done and cancels the
 * tick, after which StartGuide returns at once.
 */
#include "reward/core/GuideModule.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/PlayerController.h"
#include "reward/base/AppFacade.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/ObjectRegistry.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/CmdNames.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/core/RewardKeys.h"
#include "reward/views/ViewNames.h"

namespace Reward {
namespace {

const std::string kFirstRewardEvent = "guide,first_reward,level,";
const std::string kFirstRewardDoneEvent = "guide,first_reward_done";
const std::string kStepEvent = "guide,step_begin,index,";

// A target that is not registered counts as inactive, so the step waiting for it is tried again on
// the next tick.
bool TargetActive(const std::string& name) {
    engine::GameObject* target = ObjectRegistry::Find(name);
    return target && target->activeInHierarchy();
}

void EndGuide(const std::string& why) {
    GuideModule::FinishGuide();
    GuideModule::CloseGuideView();
    CommUtil::Log("GuideModule: " + why);
}

}  // namespace

GuideModule::GuideModule() {
    BuildSteps();
    // StartGuide invokes the tick by this name, so it must be declared before the guide can start.
    DeclareMethod(kCheckingMethod, [this] { Checking(); });
}

GuideModule::~GuideModule() {
    // Cleared only when it still points here, so destroying an older module leaves a newer one in
    // place.
    if (Instance == this) Instance = nullptr;
}

void GuideModule::OnInit() {
    Instance = this;
}

void GuideModule::BuildSteps() {
    GuideStep press;
    press.id = 1;
    press.flag = true;
    press.targetName = kStartTarget;
    press.condition = [] { return TargetActive(kStartTarget); };
    press.onBegin = [](GuideStep& step) { ShowGuideView(step); };
    // The press stays down across the step change; FirstReward lifts it when the next step begins.
    press.panelAction = [] {
        Kestrune::PlayerController::PointDown();
        CompleteStep();
    };

    GuideStep reward;
    reward.id = 2;
    reward.restartPrevious = true;
    reward.onBegin = [this](GuideStep& step) { FirstReward(step); };

    GuideStep cash;
    cash.id = 3;
    cash.flag = true;
    cash.targetName = kCashTarget;
    cash.label = kCashLabel;
    cash.onBegin = [](GuideStep& step) { ShowGuideView(step); };
    cash.targetAction = [] { CompleteStep(); };

    GuideStep props;
    props.id = 4;
    props.flag = true;
    props.targetName = kPropsTarget;
    props.label = kPropsLabel;
    props.onBegin = [](GuideStep& step) { ShowGuideView(step); };
    // The last step ends the guide directly instead of moving the index past the end.
    props.targetAction = [] { EndGuide("the guide is done"); };

    steps_ = {press, reward, cash, props};
}

void GuideModule::FirstReward(GuideStep& /*step*/) {
    Kestrune::PlayerController::PointUp();
    if (!DeviceProfile::IsEarnMode()) {
        EndGuide("not in earn mode; the guide ends without a reward");
        return;
    }
    const float amount = RemoteConfigModule::RewardForLevel(0);
    EventRecorder::Record(kFirstRewardEvent + std::to_string(PlayerWallet::Level()), false);
    ArgsPtr args = Args::New();
    args->Set(RewardKeys::kSource, kSourceGuide);
    args->Set(RewardKeys::kFactor, amount);
    // Kept so that the popup's answer can be matched with the step that asked for it.
    const int index = StepIndex();
    // The step completes once, for this step only, whatever the popup reports.
    auto completed = std::make_shared<bool>(false);
    args->Callback = [this, index, completed](ArgsPtr) {
        if (*completed) return;
        *completed = true;
        EventRecorder::Record(kFirstRewardDoneEvent, false);
        // The popup may answer after the module is gone or the guide has moved on. Instance is
        // compared first, because the destructor clears it and the other two checks use this
        // object.
        if (Instance != this || StepIndex() != index || State() != GuideState::Doing) {
            CommUtil::Log("GuideModule: a first-reward answer for a step no longer running; ignored");
            return;
        }
        CompleteStep();
    };
    AppFacade::Emit(CmdNames::RewardPop, args);
}

void GuideModule::StartGuide() {
    if (State() == GuideState::Done) return;
    // Every earn-state event starts the guide: a second start must not rewind a running step.
    if (IsInvoking(kCheckingMethod)) return;
    // Read raw, because StepIndex clamps: with four steps a stored 4 would come back as 3 and the
    // last step would run again.
    if (PrefsStore::GetInt(kStepIndexKey, 0) >= static_cast<int>(steps_.size())) {
        EndGuide("the stored step is past the last one; the guide counts as done");
        return;
    }
    const bool firstStart = !startedThisRun_;
    startedThisRun_ = true;
    const GuideStep& step = steps_[static_cast<std::size_t>(StepIndex())];
    // The reward step depends on the press before it, so a run that resumes at index 1 goes back
    // to index 0. At index 0 there is nothing to go back to.
    if (step.restartPrevious && firstStart && StepIndex() > 0) SetStepIndex(StepIndex() - 1);
    // A step left in Doing by an earlier run is put back to Checking, so it begins again instead
    // of waiting for an answer that was lost.
    SetState(GuideState::Checking);
    if (steps_[static_cast<std::size_t>(StepIndex())].advanceOnStart != 0) SetStepIndex(StepIndex() + 1);
    Invoke(kCheckingMethod, TICK, kForever);
}

void GuideModule::Checking() {
    if (State() != GuideState::Checking) return;
    if (PrefsStore::GetInt(kStepIndexKey, 0) >= static_cast<int>(steps_.size())) {
        EndGuide("the step index is past the last step; the guide counts as done");
        return;
    }
    GuideStep& step = steps_[static_cast<std::size_t>(StepIndex())];
    if (step.delay > 0) {
        // The delay is used up in the stored step itself, one TICK per call: 0.09 holds the step
        // for about three ticks. A step that begins again in the same run does not wait a second
        // time.
        step.delay -= TICK;
        return;
    }
    if (step.condition && !step.condition()) return;
    // Doing is stored before onBegin, since onBegin may complete the step or end the guide at
    // once. Set afterwards, it would overwrite the newer state; FirstReward's callback also
    // accepts an answer only in Doing.
    SetState(GuideState::Doing);
    EventRecorder::Record(kStepEvent + std::to_string(StepIndex()), false);
    if (step.onBegin) step.onBegin(step);
}

void GuideModule::NextStep() {
    SetStepIndex(StepIndex() + 1);
    SetState(GuideState::Checking);
}

void GuideModule::CompleteStep() {
    CloseGuideView();
    if (Instance) Instance->NextStep();
}

void GuideModule::FinishGuide() {
    if (!Instance) return;
    Instance->SetState(GuideState::Done);
    Instance->CancelInvoke(kCheckingMethod);
}

// The view gets its own copy of the step, so changes made there do not reach steps_.
void GuideModule::ShowGuideView(const GuideStep& step) {
    ArgsPtr args = Args::New();
    args->Set(kStepKey, std::make_shared<GuideStep>(step));
    AppFacade::ShowView(ViewNames::Guide, args);
}

void GuideModule::CloseGuideView() {
    AppFacade::CloseView(ViewNames::Guide);
}

bool GuideModule::HasMoreSteps() const {
    return StepIndex() < static_cast<int>(steps_.size()) - 1;
}

// Always a valid index into steps_ for the four built steps: -1 reads as 0 and 7 as 3.
int GuideModule::StepIndex() const {
    const int stored = PrefsStore::GetInt(kStepIndexKey, 0);
    if (stored < 0) return 0;
    const int last = static_cast<int>(steps_.size()) - 1;
    return stored > last ? last : stored;
}

void GuideModule::SetStepIndex(int index) {
    PrefsStore::SetInt(kStepIndexKey, index);
}

// An unknown stored number reads as Checking, so the step is tried again.
GuideState GuideModule::State() const {
    const int stored = PrefsStore::GetInt(kStateKey, static_cast<int>(GuideState::Checking));
    if (stored == static_cast<int>(GuideState::Doing)) return GuideState::Doing;
    if (stored == static_cast<int>(GuideState::Done)) return GuideState::Done;
    return GuideState::Checking;
}

void GuideModule::SetState(GuideState state) {
    PrefsStore::SetInt(kStateKey, static_cast<int>(state));
}

}  // namespace Reward
