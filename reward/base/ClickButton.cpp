#include "reward/base/ClickButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Reward {

bool ClickButton::inputLocked() const {
    return engine::Time::realtimeSinceStartup() < lockedUntil_;
}

void ClickButton::OnPointerClick(engine::PointerEventData&) {
    Click();
}

bool ClickButton::Click() {
    if (!interactable || !isActiveAndEnabled() || inputLocked()) return false;
    if (engine::Time::frameCount() == lastClickFrame_) return false;
    lastClickFrame_ = engine::Time::frameCount();
    lockedUntil_ = engine::Time::realtimeSinceStartup() + kLockSeconds;
    ++counter_;
    if (engine::Animator* played = animator.get()) played->SetTrigger(kPressTrigger);
    onClick.Invoke();
    return true;
}

}  // namespace Reward
