/*
 * Runs a button that alternates between a timed wait and a claimable state. Start enters one of
 * the two, and the count-down routine ends by making the button claimable. A click emits a
 * RewardPop request, and the answer to that request starts the next count-down.
 */
#include "reward/views/FloatBtn.h"

#include <cmath>

#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/base/AppFacade.h"
#include "reward/core/CmdNames.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RewardKeys.h"

namespace Reward {

void FloatBtn::OnCreated() {
    EarningEntry::OnCreated();
}

void FloatBtn::Start() {
    if (claimable)
        ShowClaimable();
    else
        countDown_ = StartRoutine(CoCountDown());
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.Add([self = engine::Ref<FloatBtn>(this)] {
            if (self) self->OnClick();
        });
    }
}

// Stops the running fill tween before the base class cleans up.
void FloatBtn::OnDestroy() {
    engine::tweenlib::Tweens::Kill(fill_);
    EarningEntry::OnDestroy();
}

void FloatBtn::ShowClaimable() {
    if (label) label->SetText(kClaimText);
    if (ring) ring->gameObject().SetActive(false);
    if (claimGlow) claimGlow->SetActive(true);
    if (claimVisual) claimVisual->SetActive(true);
    if (animator) animator->Play(kClaimableState);
}

engine::Routine FloatBtn::CoCountDown() {
    if (ring) {
        ring->gameObject().SetActive(true);
        ring->SetFillAmount(0);
    }
    if (claimGlow) claimGlow->SetActive(false);
    if (claimVisual) claimVisual->SetActive(false);
    if (animator) animator->Play(kCountDownState);
    elapsed = 0;
    // The comparison includes the end value, so zero is shown too: a length of 3 shows 3, 2, 1 and
    // 0 and takes four waits of a second.
    while (elapsed <= kCountDownSeconds) {
        if (label)
            label->SetText(std::to_string(static_cast<int>(std::floor(kCountDownSeconds - elapsed))) +
                           kSecondsSuffix);
        engine::tweenlib::Tweens::Kill(fill_);
        if (ring) {
            // Starts from the fill on screen, so the ring glides to each new share over a second
            // instead of jumping.
            const float from = ring->fillAmount();
            fill_ = engine::tweenlib::Tweens::To(from, elapsed / kCountDownSeconds, 1.f,
                                                 [image = ring](float fill) {
                                                     if (image) image->SetFillAmount(fill);
                                                 });
            fill_->SetTarget(&ring->gameObject());
        }
        elapsed += 1;
        co_await engine::WaitForSeconds(1.f);
    }
    claimable = true;
    ShowClaimable();
}

void FloatBtn::OnClick() {
    if (!claimable) return;
    // Not claimable from the click on: a second click before the popup answers asks for nothing.
    claimable = false;
    clickCount += 1;
    ArgsPtr request = Args::New();
    request->Set(RewardKeys::kSource, RewardKeys::kSourceCountDown);
    // The factor is twice a random one, drawn anew for each click.
    request->Set(RewardKeys::kFactor, 2 * PlayerWallet::RandomFactor());
    request->Set(RewardKeys::kClicks, clickCount);
    request->Callback = [self = engine::Ref<FloatBtn>(this)](ArgsPtr) {
        if (!self) return;
        // Stops the old routine first, so two count-downs cannot run on the same label and ring.
        self->StopRoutine(self->countDown_);
        self->countDown_ = self->StartRoutine(self->CoCountDown());
    };
    AppFacade::Emit(CmdNames::RewardPop, request);
}

}  // namespace Reward
