/*
 * Animates a button through press and release and decides whether the release counts as a click.
 * OnPointerDown records the object under the pointer, OnPointerUp compares it with the one under
 * the release, then calls the virtual OnClick. The subclasses override OnClick to hand the base
 * version a callback that fires their event once the release animation or delay is over. Both
 * animation types share this path, and the tween member holds the latest scale tween.
 */
#include "ui/BaseButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "tween/Tween.h"
#include "tween/TweenExtensions.h"

namespace Kestrune {

namespace {
constexpr float PRESS_DURATION = 0.04f;
constexpr float ANIMATOR_CLICK_DELAY = 0.075f;

std::int64_t IdentityOf(const engine::GameObject* object) {
    return object ? object->GetInstanceID() : 0;
}
}  // namespace

void BaseButton::Awake() {
    if (animationType == AnimationType::Animator) {
        pointerDownTriggerParameter = engine::Animator::StringToHash(pointerDownTrigger);
        pointerUpTriggerParameter = engine::Animator::StringToHash(pointerUpTrigger);
    }
}

// The alpha of disabledColor also dims the canvas group, so with the default colour the group
// drops to 0.5. Enabling sets the group to 1 whatever its alpha was before.
void BaseButton::SetInteractable(bool value) {
    interactable = value;
    engine::Graphic* target = graphic.get();
    engine::CanvasGroup* group = canvasGroup.get();
    if (value) {
        if (target) target->SetColor(normalColor);
        if (group) group->SetAlpha(1.0f);
    } else {
        if (target) target->SetColor(disabledColor);
        if (group) group->SetAlpha(disabledColor.a);
    }
}

bool BaseButton::EnableAnimator() const {
    return animator && animator->enabled();
}

void BaseButton::SetEnableAnimator(bool value) {
    engine::Debug::Log("BaseButton: animator enabled = ", value ? "true" : "false");
    if (engine::Animator* a = animator.get()) a->SetEnabled(value);
}

void BaseButton::OnPointerDown(engine::PointerEventData& eventData) {
    lastPointerDownObjectHash = IdentityOf(eventData.pointerCurrentRaycast.gameObject.get());
    // Done before the interactable test, so a scale tween still running is finished even if the
    // button has since been disabled.
    if (tween && !tween->isCompleted) tween->Complete();
    if (!interactable) return;
    if (animationType == AnimationType::Animator) {
        // Hashed again at use: the names may be set after the component was created.
        pointerDownTriggerParameter = engine::Animator::StringToHash(pointerDownTrigger);
        if (engine::Animator* a = animator.get()) a->SetTrigger(pointerDownTriggerParameter);
    } else if (engine::Graphic* target = graphic.get()) {
        tween = TweenExtensions::DOScale(target->transform(), 0.9f, PRESS_DURATION, true)
                    ->SetEasing(Ease::Type::QuadOut);
    }
}

void BaseButton::OnPointerUp(engine::PointerEventData& eventData) {
    const engine::GameObject* over = eventData.pointerCurrentRaycast.gameObject.get();
    // A missing object needs its own test because IdentityOf gives 0 for null: pressing and
    // releasing over nothing would compare 0 with 0 and pass as a click.
    isClickCanceled = !over || IdentityOf(over) != lastPointerDownObjectHash;
    OnClick(nullptr);
}

void BaseButton::OnClick(std::function<void()> callback) {
    if (tween && !tween->isCompleted) tween->Complete();
    if (!interactable) return;
    if (animationType == AnimationType::Animator) {
        pointerUpTriggerParameter = engine::Animator::StringToHash(pointerUpTrigger);
        if (engine::Animator* a = animator.get()) a->SetTrigger(pointerUpTriggerParameter);
        // Cancellation is checked before scheduling here, so a cancelled release still sends the
        // trigger but queues no callback.
        if (!isClickCanceled && callback) Tween::DelayedCall(ANIMATOR_CLICK_DELAY, std::move(callback));
        return;
    }
    engine::Graphic* target = graphic.get();
    // With no graphic there is no tween to wait for, so the callback runs at once, inside this
    // call.
    if (!target) {
        if (!isClickCanceled && callback) callback();
        return;
    }
    // Copied because the callback runs when the tween completes, and another release may have
    // changed the member by then.
    const bool canceled = isClickCanceled;
    tween = TweenExtensions::DOScale(target->transform(), 1.0f, PRESS_DURATION, true)
                ->SetEasing(Ease::Type::QuadIn)
                ->OnComplete([canceled, callback = std::move(callback)] {
                    if (!canceled && callback) callback();
                });
}

void UXButton::OnClick(std::function<void()> /*callback*/) {
    // The qualified call reaches the base version directly; a virtual call would come back here
    // without end. The incoming callback is ignored in favour of the event. The lambda holds a Ref
    // and tests it because the button may be gone when the tween or delay ends.
    BaseButton::OnClick([self = engine::Ref<UXButton>(this)] {
        if (self && !self->onClick.Empty()) self->onClick.Invoke();
    });
}

void UXButtonAnimator::OnClick(std::function<void()> /*callback*/) {
    BaseButton::OnClick([self = engine::Ref<UXButtonAnimator>(this)] {
        if (self && !self->onClick.Empty()) self->onClick.Invoke();
    });
}

}  // namespace Kestrune
