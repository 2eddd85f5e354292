/*
 * Opens and closes a column of setting buttons and a separate main panel. At wake-up the buttons
 * are hidden, the animation is given the panel and the active buttons get their places. After that
 * a gear press starts a reveal or hide routine, and isAnimationActive turns further presses away
 * until that routine reports its end. The main panel is driven by static calls that reach the
 * screen through the registered instance.
 */
#include "ui/SettingsPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "ui/AudioController.h"

namespace Kestrune {

using engine::Debug;

void SettingsPanel::Awake() {
    instance = this;
    for (const auto& info : settingsButtonsInfo)
        if (SettingsButtonBase* button = info.SettingsButton()) button->gameObject().SetActive(false);
    InitAnimation();
    InitPositions();
}

void SettingsPanel::OnDestroy() {
    // A panel that another has replaced as the instance must leave the newer one's registration
    // and open flag alone.
    if (instance.get() != this) return;
    instance.reset();
    // The main panel goes with its scene; the next scene's panel starts hidden.
    isPanelActive = false;
}

void SettingsPanel::ResetStatics() {
    instance.reset();
    isPanelActive = false;
}

void SettingsPanel::InitAnimation() {
    if (!settingsAnimation) {
        Debug::LogError("SettingsPanel: no reveal animation is set; the settings column cannot open");
        return;
    }
    settingsAnimation->Init(this);
}

void SettingsPanel::InitPositions() {
    // One position per entry, so an index means the same in both lists; entries with no button or
    // an inactive one keep zero.
    buttonPositions.assign(settingsButtonsInfo.size(), engine::Vector2::zero);
    float y = yPanelPosition;
    for (std::size_t i = 0; i < settingsButtonsInfo.size(); ++i) {
        SettingsButtonBase* button = settingsButtonsInfo[i].SettingsButton();
        if (!button) {
            Debug::Log("SettingsPanel: entry ", i, " of the settings column names no button");
            continue;
        }
        button->Init(static_cast<int>(i), this);
        // An inactive button is initialised but takes no slot. With a start of 0 and a spacing of
        // 100, three buttons with the middle one inactive put the outer two at 0 and -100.
        if (!button->IsActive()) continue;
        const engine::Vector2 position(xPanelPosition, y);
        if (engine::RectTransform* rect = button->RectTransform()) rect->SetAnchoredPosition(position);
        buttonPositions[i] = position;
        y -= elementSpace;
    }
}

void SettingsPanel::SettingsButton() {
    if (isAnimationActive) return;
    if (isActiveSettingsButton) {
        Hide(false);
    } else {
        Show();
        isActiveSettingsButton = true;
    }
    AudioController::PlaySound(AudioController::Sounds().buttonSound, 1.0f, 1.0f);
}

// Stops the routine as well as the animation's tweens, so a new reveal or hide does not compete
// with the old one over the same buttons.
void SettingsPanel::StopReveal() {
    if (reveal.IsRunning()) StopRoutine(reveal);
    if (settingsAnimation) settingsAnimation->StopTweens();
}

void SettingsPanel::Run(engine::Routine routine) {
    reveal = StartRoutine(std::move(routine));
}

void SettingsPanel::Show() {
    if (!settingsAnimation) return;
    StopReveal();
    isAnimationActive = true;
    // The callback holds a Ref and tests it, since the panel may be gone by the time the animation
    // ends.
    Run(settingsAnimation->Show([self = engine::Ref<SettingsPanel>(this)] {
        if (self) self->isAnimationActive = false;
    }));
}

void SettingsPanel::Hide(bool immediately) {
    if (immediately) {
        // A reveal still running would bring buttons back after this.
        StopReveal();
        isAnimationActive = false;
        for (std::size_t i = settingsButtonsInfo.size(); i-- > 0;)
            if (SettingsButtonBase* button = settingsButtonsInfo[i].SettingsButton())
                button->gameObject().SetActive(false);
    } else if (settingsAnimation) {
        StopReveal();
        isAnimationActive = true;
        Run(settingsAnimation->Hide([self = engine::Ref<SettingsPanel>(this)] {
            if (self) self->isAnimationActive = false;
        }));
    }
    isActiveSettingsButton = false;
}

UIScalableObject* SettingsPanel::MainRect() {
    SettingsPanel* panel = instance.get();
    return panel ? &panel->mainRect : nullptr;
}

void SettingsPanel::ShowPanel(bool immediately) {
    if (isPanelActive) return;
    isPanelActive = true;
    if (UIScalableObject* rect = MainRect()) rect->Show(immediately, 1.1f);
}

void SettingsPanel::HidePanel(bool immediately) {
    if (!isPanelActive) return;
    isPanelActive = false;
    SettingsPanel* panel = instance.get();
    if (!panel) return;
    // The column folds together with the main panel, so the gear counts as closed at the next
    // opening.
    panel->Hide(immediately);
    panel->mainRect.Hide(immediately, 1.1f);
}

}  // namespace Kestrune
