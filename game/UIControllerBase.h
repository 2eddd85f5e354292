#pragma once
// What the game flow asks of the HUD. The HUD component derives from this and overrides what it
// shows; the base does nothing, so the flow runs the same with or without a HUD in the scene.
#include "engine/core/Component.h"

namespace Kestrune {

class UIControllerBase : public engine::Behaviour {
public:
    virtual void Init(int /*levelID*/, int /*totalPlatforms*/) {}
    virtual void SetProgress(float /*value*/) {}
    virtual void SetScoreText(int /*score*/) {}
    virtual void ShowMenu() {}
    virtual void HideMenu() {}
    virtual void ShowLevelProgres() {}
    virtual void HideLevelProgress() {}
    virtual void ShowWinPanel() {}
    virtual void HideWinPanel() {}
    virtual void ShowGameOverPanel(bool /*showRevive*/) {}
    virtual void HideGameOverPanel() {}
    virtual void DisableGameOverPanel() {}
    virtual void SkipRevive() {}
    virtual void DisableReviveRoutine() {}
};

}  // namespace Kestrune
