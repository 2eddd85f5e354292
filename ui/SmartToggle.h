/*
 * Declares a toggle whose state is set by a press, by a call or by Init. Its look comes from
 * public references and colours; Init derives the private travel distance from the widths of the
 * track and the knob, so it has to run before a slide.
 */
#pragma once
// A two-state slide toggle: a knob slides to the on or off side, the labels and the knob take the
// colours of the state when the slide ends.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tween/TweenCase.h"

namespace Kestrune {

class SmartToggle : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    using ToggleEvents = engine::Event<bool>;

    bool defaultState = false;
    engine::Ref<engine::RectTransform> movableElement;
    // Replaced by Init with the graphic found on movableElement, or cleared when there is no knob.
    engine::Ref<engine::Graphic> movableElementGraphic;
    engine::Ref<engine::Text> enableText;
    engine::Ref<engine::Text> disableText;
    engine::Color activeOnTextColor = engine::Color::white;
    engine::Color activeOffTextColor = engine::Color::white;
    engine::Color disabledTextColor = engine::Color::gray;
    engine::Ref<engine::Graphic> icon;
    // Raised with the new state before the knob moves; Init does not raise it.
    ToggleEvents OnStateChanged;

    void Init(bool state);
    void SetState(bool state);
    void SetStateImmediately(bool state);
    void Toggle() { SetState(!state); }
    bool State() const { return state; }
    bool IsBusy() const { return isBusy; }

    void OnPointerDown(engine::PointerEventData& /*eventData*/) override {}
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void ApplyColors(bool on);
    engine::Vector2 KnobPosition(bool on) const {
        return engine::Vector2(on ? offsetValue : -offsetValue, 0.0f);
    }

    bool state = false;
    engine::Ref<engine::RectTransform> rectTransform;
    float offsetValue = 0.0f;
    // Set when SetState accepts a change and cleared by a finished slide, or at once when there is
    // no knob.
    bool isBusy = false;
    std::shared_ptr<TweenCase> animationTweenCase;
    bool isInited = false;
};

}  // namespace Kestrune
