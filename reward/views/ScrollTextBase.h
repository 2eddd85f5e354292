#pragma once
// Labels that roll to a new value over half a second: ScrollCash shows money in the local currency,
// ScrollNumber a plain number. A label rolls only while active; a value set meanwhile is kept and
// rolled to when the label is enabled again.
#include <string>

#include "engine/core/Component.h"
#include "engine/tweenlib/ValueTween.h"
#include "engine/ui/Text.h"
#include "reward/base/LangText.h"

namespace Reward {

class ScrollTextBase : public engine::Behaviour {
public:
    float duration = 0.5f;
    float from = 0.f;
    float current = 0.f;
    float delta = 0.f;
    // Not 0, so that a first value of 0 still rolls.
    float target = 0.00001f;
    // The localized label on the same object takes the text as its one argument; else the plain text.
    engine::Ref<LangText> langText;
    engine::Ref<engine::Text> text;
    engine::tweenlib::TweenHandle tween;

    float Value() const { return target; }
    // Ignored when equal to the target or not finite.
    void SetValue(float value);
    // t from 0 to 1 along the roll.
    virtual void Show(float /*t*/) {}
    void Roll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Write(const std::string& label);

private:
    bool pending_ = false;
};

class ScrollCash : public ScrollTextBase {
public:
    void Show(float t) override;
};

class ScrollNumber : public ScrollTextBase {
public:
    void Show(float t) override;
};

}  // namespace Reward
