#pragma once
// The reveal of the settings column: buttons appear one after another (fade, slide or scale) and
// go again in reverse order. Every wait and tween runs on scaled time.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "tween/Ease.h"
#include "tween/TweenCase.h"

namespace Kestrune {

class SettingsPanel;
class SettingsButtonBase;

class SettingsAnimation {
public:
    using AnimationCallback = std::function<void()>;

    virtual ~SettingsAnimation() = default;

    void Init(SettingsPanel* settingsPanel_);
    virtual engine::Routine Show(AnimationCallback callback);
    virtual void AddExtraComponents() {}
    virtual engine::Routine Hide(AnimationCallback callback);

    // Kills the tweens a reveal started, so a cut-off reveal leaves nothing running.
    void StopTweens();

    float initialDelay = 0.0f;
    float elementDelay = 0.1f;
    Ease::Type showEasing = Ease::Type::BackOut;
    Ease::Type hideEasing = Ease::Type::BackIn;

protected:
    // The tween of one button; `index` is its place in the list and in the panel's positions.
    virtual std::shared_ptr<TweenCase> ShowButton(int index, SettingsButtonBase& button) = 0;
    virtual std::shared_ptr<TweenCase> HideButton(int index, SettingsButtonBase& button) = 0;

    engine::Routine Run(bool show, AnimationCallback callback);
    std::shared_ptr<TweenCase> Started(std::shared_ptr<TweenCase> tween);

    engine::Ref<SettingsPanel> settingsPanel;
    std::vector<std::weak_ptr<TweenCase>> started;
};

class SettingsFadeAnimation : public SettingsAnimation {
public:
    float elementFadeDuration = 0.2f;
    std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;

    void AddExtraComponents() override;

protected:
    std::shared_ptr<TweenCase> ShowButton(int index, SettingsButtonBase& button) override;
    std::shared_ptr<TweenCase> HideButton(int index, SettingsButtonBase& button) override;
};

class SettingsPositionAnimation : public SettingsAnimation {
public:
    float elementMovementDuration = 0.2f;
    float offsetPosition = 200.0f;

protected:
    std::shared_ptr<TweenCase> ShowButton(int index, SettingsButtonBase& button) override;
    std::shared_ptr<TweenCase> HideButton(int index, SettingsButtonBase& button) override;
};

class SettingsScaleAnimation : public SettingsAnimation {
public:
    float elementMovementDuration = 0.2f;

protected:
    std::shared_ptr<TweenCase> ShowButton(int index, SettingsButtonBase& button) override;
    std::shared_ptr<TweenCase> HideButton(int index, SettingsButtonBase& button) override;
};

}  // namespace Kestrune
