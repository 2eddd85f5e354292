/*
 * Two routines run the show: WaitForLevel polls once a second until the player qualifies, then
 * Restart launches LoopStyle and keeps its handle in loop_. A click stops that loop and sends a
 * popup request whose callback calls Restart(true), which pauses before the next style. Since
 * styleIndex survives a restart, the cycle continues where it was.
 */
#include "reward/views/FloatingReward.h"

#include "reward/base/AppFacade.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"
#include "reward/core/CmdNames.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RewardKeys.h"

namespace Reward {

void FloatingReward::OnCreated() {
    Subscribe(FloatStyles::ClickEvent, [this](ArgsPtr args) { OnClick(args); });
}

void FloatingReward::Start() {
    HideButtons();
    StartRoutine(WaitForLevel());
}

engine::Routine FloatingReward::WaitForLevel() {
    while (!(PlayerWallet::Level() >= kFirstLevel && DeviceProfile::IsEarnMode()))
        co_await engine::WaitForSeconds(1.f);
    // From -1 the first advance lands on style 0.
    styleIndex = -1;
    Restart(false);
}

void FloatingReward::HideButtons() {
    if (bubble) bubble->gameObject().SetActive(false);
    if (parachute) parachute->gameObject().SetActive(false);
}

void FloatingReward::Restart(bool wait) {
    // Stopping the old loop first keeps a single one alive; two would both advance styleIndex.
    StopRoutine(loop_);
    HideButtons();
    loop_ = StartRoutine(LoopStyle(wait));
}

engine::Routine FloatingReward::LoopStyle(bool wait) {
    if (wait) co_await engine::WaitForSeconds(kPauseSeconds);
    while (!styles.empty()) {
        // With three styles the index runs 0, 1, 2, 0; an index beyond a shortened list also wraps
        // to 0.
        styleIndex = styleIndex + 1 >= static_cast<int>(styles.size()) ? 0 : styleIndex + 1;
        currentStyle = styles[styleIndex];
        if (bubble) bubble->SetStyle(currentStyle);
        if (parachute) parachute->SetStyle(currentStyle);
        if (FloatStyles::IsBubble(currentStyle)) {
            co_await engine::WaitForSeconds(kBubbleSeconds);
        } else if (currentStyle == FloatStyles::kParachute && parachute) {
            const engine::RoutineHandle drop = parachute->StartRoutine(parachute->Move());
            // Holds the cycle until the drop routine ends.
            co_await drop;
            co_await engine::WaitForSeconds(kPauseSeconds);
        } else {
            // A style that shows nothing still lets a frame pass.
            co_await engine::WaitForNextFrame{};
        }
    }
}

void FloatingReward::OnClick(const ArgsPtr& args) {
    if (!args || args->Get<engine::GameObject*>(FloatStyles::kSourceKey) != &gameObject()) return;
    // The loop stops here, so no style shows over the open popup; the popup's answer restarts it.
    StopRoutine(loop_);
    HideButtons();
    EventRecorder::Record(kClickRecord, false);
    clickCount += 1;
    ArgsPtr request = Args::New();
    request->Set(RewardKeys::kSource, RewardKeys::kSourceFloat);
    request->Set(RewardKeys::kFactor, PlayerWallet::RandomFactor());
    request->Set(RewardKeys::kClicks, clickCount);
    // The popup may answer after this object is gone, so the reference is tested first.
    request->Callback = [self = engine::Ref<FloatingReward>(this)](ArgsPtr) {
        if (self) self->Restart(true);
    };
    AppFacade::Emit(CmdNames::RewardPop, request);
}

}  // namespace Reward
