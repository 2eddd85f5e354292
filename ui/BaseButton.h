#pragma once
// Press-animated buttons: the graphic shrinks on press and springs back on release (or an animator
// gets triggers), and a release over another object cancels the click.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "tween/TweenCase.h"

namespace Kestrune {

class BaseButton : public engine::Behaviour,
                   public engine::IPointerUpHandler,
                   public engine::IPointerDownHandler {
public:
    enum class AnimationType : std::int32_t { Tween = 0, Animator = 1 };

    engine::Color normalColor = engine::Color::white;
    engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    AnimationType animationType = AnimationType::Tween;
    engine::Ref<engine::Animator> animator;
    std::string pointerDownTrigger = "Pressed";
    std::string pointerUpTrigger = "Released";
    std::shared_ptr<TweenCase> tween;
    bool isClickCanceled = false;
    int pointerDownTriggerParameter = 0;
    int pointerUpTriggerParameter = 0;
    std::int64_t lastPointerDownObjectHash = 0;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool EnableAnimator() const;
    void SetEnableAnimator(bool value);
    void OnInteractableChange() { SetInteractable(interactable); }

    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    virtual void OnClick(std::function<void()> callback = nullptr);

protected:
    void Awake() override;

private:
    bool interactable = true;
};

// Fires `onClick` when a click is not cancelled.
class UXButton : public BaseButton {
public:
    engine::Event<> onClick;
    void OnClick(std::function<void()> callback = nullptr) override;
};

// The same behaviour under the name the animated scenes use.
class UXButtonAnimator : public BaseButton {
public:
    engine::Event<> onClick;
    void OnClick(std::function<void()> callback = nullptr) override;
};

}  // namespace Kestrune
