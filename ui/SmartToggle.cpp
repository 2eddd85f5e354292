/*
 * Keeps a toggle's state, knob and colours in step. Init measures the knob's travel and snaps to a
 * state without raising the event. SetState raises the event first and then slides the knob, with
 * the colours following at the end, while SetStateImmediately raises it and snaps. Releasing the
 * pointer flips the state through SetState.
 */
#include "ui/SmartToggle.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "tween/TweenExtensions.h"

namespace Kestrune {

void SmartToggle::Awake() {
    // A caller may already have run Init with a state of its own, which the default must not
    // overwrite.
    if (!isInited) Init(defaultState);
}

void SmartToggle::Init(bool state_) {
    engine::RectTransform* knob = movableElement.get();
    movableElementGraphic = knob ? knob->gameObject().GetComponent<engine::Graphic>() : nullptr;
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    const float width = rectTransform ? rectTransform->rect().width : 0.0f;
    const float knobWidth = knob ? knob->rect().width : 0.0f;
    // Half of the free width: a track 120 wide with a knob 50 wide gives 35, so the knob rests at
    // 35 or -35.
    offsetValue = (width - knobWidth) * 0.5f;
    state = state_;
    if (knob) knob->SetAnchoredPosition(KnobPosition(state));
    ApplyColors(state);
    isInited = true;
}

void SmartToggle::ApplyColors(bool on) {
    const engine::Color& accent = on ? activeOnTextColor : activeOffTextColor;
    if (engine::Text* text = enableText.get()) text->SetColor(on ? activeOnTextColor : disabledTextColor);
    if (engine::Text* text = disableText.get()) text->SetColor(on ? disabledTextColor : activeOffTextColor);
    if (engine::Graphic* g = icon.get()) g->SetColor(accent);
    if (engine::Graphic* g = movableElementGraphic.get()) g->SetColor(accent);
}

void SmartToggle::SetState(bool state_) {
    engine::Debug::Log("SmartToggle: state ", state ? "on" : "off", " -> ", state_ ? "on" : "off");
    // Only a repeat during a slide is dropped; the opposite state is accepted and starts a new
    // slide. At rest, the same state raises the event again.
    if (isBusy && state_ == state) return;
    isBusy = true;
    state = state_;
    OnStateChanged.Invoke(state);
    engine::RectTransform* knob = movableElement.get();
    if (!knob) {
        ApplyColors(state);
        isBusy = false;
        return;
    }
    const engine::Vector2 end = KnobPosition(state);
    // Each slide ends with its own state's colours; a later slide ends later and leaves the final ones.
    animationTweenCase =
        TweenExtensions::DOAnchoredPosition(*knob, engine::Vector3(end.x, end.y, 0.0f), 0.1f, true)
            ->SetEasing(Ease::Type::CubicOut)
            ->OnComplete([self = engine::Ref<SmartToggle>(this), slid = state] {
                if (!self) return;
                self->ApplyColors(slid);
                self->isBusy = false;
            });
}

void SmartToggle::SetStateImmediately(bool state_) {
    if (state_ == state) return;
    // A slide left running would pull the knob on towards its old target after the snap.
    if (animationTweenCase && !animationTweenCase->isCompleted) animationTweenCase->Kill();
    state = state_;
    OnStateChanged.Invoke(state);
    if (engine::RectTransform* knob = movableElement.get()) knob->SetAnchoredPosition(KnobPosition(state));
    ApplyColors(state);
}

void SmartToggle::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    SetState(!state);
}

}  // namespace Kestrune
