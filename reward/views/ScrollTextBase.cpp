/*
 * Animates a label from the value it shows to a new one. SetValue records the target and either
 * starts Roll or marks it pending for OnEnable; the tween then calls the subclass's Show, which
 * computes current and writes it out.
 */
#include "reward/views/ScrollTextBase.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "reward/base/CommUtil.h"
#include "reward/views/LocalCurrency.h"

namespace Reward {

void ScrollTextBase::Awake() {
    langText = gameObject().GetComponent<LangText>();
    text = gameObject().GetComponent<engine::Text>();
    // Writes the starting value, 0 by default, so the label is not blank before its first roll.
    Show(1.f);
}

void ScrollTextBase::OnEnable() {
    // A value set while inactive: shown now instead of waiting for the next change.
    if (pending_) Roll();
}

void ScrollTextBase::OnDestroy() {
    engine::tweenlib::Tweens::Kill(tween);
}

void ScrollTextBase::SetValue(float value) {
    if (!std::isfinite(value)) {
        CommUtil::Log("ScrollText: a value that is not finite is ignored");
        return;
    }
    // Compared with the target, not with the value on show, so repeating a value in mid-roll does
    // not restart it.
    if (value == target) return;
    target = value;
    if (isActiveAndEnabled())
        Roll();
    else
        pending_ = true;
}

void ScrollTextBase::Roll() {
    pending_ = false;
    // A new roll starts from what is on show. Interrupted at 5 with a new target of 20, it has
    // from 5 and delta 15.
    from = current;
    delta = target - current;
    engine::tweenlib::Tweens::Kill(tween);
    engine::Ref<ScrollTextBase> self(this);
    tween = engine::tweenlib::Tweens::To(0.f, 1.f, duration, [self](float t) {
        if (ScrollTextBase* label = self.get()) label->Show(t);
    });
    tween->SetTarget(this);
}

void ScrollTextBase::Write(const std::string& label) {
    if (LangText* localized = langText.get())
        localized->SetValues(label);
    else if (engine::Text* plain = text.get())
        plain->SetText(label);
}

void ScrollCash::Show(float t) {
    current = delta * t + from;
    Write(LocalCurrency::FormatMoney(current));
}

void ScrollNumber::Show(float t) {
    current = delta * t + from;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(current));
    Write(buffer);
}

}  // namespace Reward
