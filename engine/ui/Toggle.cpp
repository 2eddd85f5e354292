/*
 * Switches a two-state control and keeps it in step with its group, its check graphic and its
 * listeners. Clicks and both public setters end in Set, which may refuse to switch off, then
 * stores the value, informs the group, fades the graphic and raises the event. Group membership
 * follows enabling and disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = group;
    // An inactive toggle only stores the group; OnEnable registers it later.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.get()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    // Setting the current value again does nothing, so no event fires.
    if (isOn_ == on) return;
    ToggleGroup* group = group_.get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && group && group->isActiveAndEnabled() && !group->allowSwitchOff() && isActiveAndEnabled()) {
        bool otherOn = false;
        for (Toggle* other : group->ActiveToggles()) otherOn = otherOn || other != this;
        if (!otherOn) return;
    }
    // Stored before the group is told: the others may switch off only because ActiveToggles
    // already lists this one as on. Their events fire before this toggle's own.
    isOn_ = on;
    if (on && group && group->isActiveAndEnabled() && isActiveAndEnabled())
        group->NotifyToggleOn(*this, notify);
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* check = graphic_.get();
    if (!check) return;
    check->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
