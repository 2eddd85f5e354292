/*
 * Restart hides the hint and cancels the running routine before starting another, so repeated
 * calls leave one blink cycle and begin the first wait anew.
 */
#include "reward/views/GuideHint.h"

#include "reward/core/GuideModule.h"

namespace Reward {

void GuideHint::Awake() {
    if (engine::GameObject* h = hint.get()) h->SetActive(false);
}

bool GuideHint::GuideHasMoreSteps() const {
    // Without the guide module there is nothing to point out.
    return !GuideModule::Instance || GuideModule::Instance->HasMoreSteps();
}

void GuideHint::Restart() {
    if (engine::GameObject* h = hint.get()) h->SetActive(false);
    StopRoutine(routine_);
    routine_ = StartRoutine(CoGuide());
}

engine::Routine GuideHint::CoGuide() {
    co_await engine::WaitForSeconds(kFirstWait);
    while (true) {
        while (GuideHasMoreSteps()) co_await engine::WaitForSeconds(kPoll);
        if (engine::GameObject* h = hint.get()) h->SetActive(true);
        co_await engine::WaitForSeconds(kShown);
        if (engine::GameObject* h = hint.get()) h->SetActive(false);
        co_await engine::WaitForSeconds(kHidden);
        // The extra poll makes a full cycle 5 + 5 + 1 = 11 seconds; the guide is asked again only
        // before the next showing.
        co_await engine::WaitForSeconds(kPoll);
    }
}

}  // namespace Reward
