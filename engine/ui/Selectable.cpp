/*
 * Collects pointer, selection and interactability changes into one visible state and tints the
 * target graphic to match. Event handlers only record flags and then call EvaluateAndTransition,
 * which derives the state, remembers it as shown and hands it to the virtual DoStateTransition.
 * Update compares the shown state with the current one each frame to catch changes that arrive
 * without a call here.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    // A graphic assigned before Awake is kept.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    // Clears the flags so that a control disabled while hovered or held does not come back
    // highlighted or pressed.
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
    EvaluateAndTransition(true);
}

void Selectable::Update() {
    if (stateShown_ && currentSelectionState() != shownState_) EvaluateAndTransition(false);
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    if (!interactable_) {
        // A control that can no longer be used gives up the selection, but only if it is the one
        // holding it.
        if (EventSystem* system = EventSystem::current();
            system && system->currentSelectedGameObject() == &gameObject())
            system->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition(false);
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    EvaluateAndTransition(false);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    // Instant, so the new graphic takes the current tint at once instead of fading into it.
    EvaluateAndTransition(true);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

bool Selectable::IsPressed() const {
    // Needs the pointer both down and inside: dragging off a held control ends the pressed look,
    // and dragging back restores it.
    return IsActive() && pointerInside_ && pointerDown_;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a selected control that is being pressed shows Pressed, and one
    // that is both selected and hovered shows Selected.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // Skips the request while a selection change is already running, so handlers of that change
    // cannot start another one.
    if (!system || system->alreadySelecting()) return;
    system->SetSelectedGameObject(&gameObject());
}

void Selectable::EvaluateAndTransition(bool instant) {
    // Once a state has been shown, an inactive control ignores fading updates. Instant ones still
    // pass, which OnDisable relies on, since the control may already count as inactive by then.
    if (!IsActive() && stateShown_ && !instant) return;
    const SelectionState state = currentSelectionState();
    shownState_ = state;
    stateShown_ = true;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition_ != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic_.get();
    if (!graphic) return;
    Color tint = colors_.normalColor;
    switch (state) {
        case SelectionState::Normal:
            tint = colors_.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            break;
    }
    graphic->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true,
                            true);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable; Disabled outranks Pressed, so it stays hidden until the
    // control becomes interactable.
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Clears the flag without asking for interactability, so a control disabled during a press
    // does not stay pressed.
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition(false);
}

}  // namespace engine
