/*
 * Declares the settings panel and a plain open-or-closed window. The column belongs to the
 * instance: its buttons, layout values, animation and running reveal are members. The main panel's
 * open flag is static, next to the reference to the current instance, so callers can open, close
 * or query it without holding a panel.
 */
#pragma once
// The in-game settings: a gear that reveals and hides a column of setting buttons, and a main
// settings panel popped in and out by scale.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "ui/SettingsAnimation.h"
#include "ui/SettingsButtonBase.h"
#include "ui/UIScalableObject.h"

namespace Kestrune {

class SettingsPanel : public engine::Behaviour {
public:
    struct SettingsButtonInfo {
        engine::Ref<SettingsButtonBase> settingsButton;
        SettingsButtonBase* SettingsButton() const { return settingsButton.get(); }
        void SetSettingsButton(SettingsButtonBase* button) { settingsButton = button; }
    };

    std::unique_ptr<SettingsAnimation> settingsAnimation;
    UIScalableObject mainRect;
    float xPanelPosition = 0.0f;
    float yPanelPosition = 0.0f;
    // Distance from one button down to the next; the column grows downwards from yPanelPosition.
    float elementSpace = 100.0f;
    std::vector<SettingsButtonInfo> settingsButtonsInfo;

    void SettingsButton();
    void Show();
    void Hide(bool immediately = false);
    static void ShowPanel(bool immediately = false);
    static void HidePanel(bool immediately = false);
    void InitPositions();
    void InitAnimation();

    static SettingsPanel* Instance() { return instance.get(); }
    static bool IsPanelActive() { return isPanelActive; }
    static UIScalableObject* MainRect();
    const std::vector<SettingsButtonInfo>& SettingsButtonsInfo() const { return settingsButtonsInfo; }
    bool IsActiveSettingsButton() const { return isActiveSettingsButton; }
    bool IsAnimationActive() const { return isAnimationActive; }
    const std::vector<engine::Vector2>& ButtonPositions() const { return buttonPositions; }

    // Clears the two static members, which outlive a single panel object.
    static void ResetStatics();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopReveal();
    void Run(engine::Routine routine);

    // Set when a gear press starts the reveal and cleared as soon as Hide is called, so it does
    // not wait for the animation to end.
    bool isActiveSettingsButton = false;
    bool isAnimationActive = false;
    // Filled by InitPositions with the same indices as settingsButtonsInfo.
    std::vector<engine::Vector2> buttonPositions;
    engine::RoutineHandle reveal;

    static inline engine::Ref<SettingsPanel> instance;
    static inline bool isPanelActive = false;
};

// A window that is simply opened or closed.
class SettingsWindow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;
    bool IsOpened() const { return isOpened; }
    void SetState(bool state) {
        // The state is recorded even when no panel object is set.
        isOpened = state;
        if (engine::GameObject* p = panel.get()) p->SetActive(state);
    }

private:
    bool isOpened = false;
};

}  // namespace Kestrune
