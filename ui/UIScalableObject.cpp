/*
 * Shows or hides a rect by its scale, either in one step or with a two-part push tween whose parts
 * divide showHideDuration between them.
 */
#include "ui/UIScalableObject.h"

#include "tween/TweenExtensions.h"

namespace Kestrune {

void UIScalableObject::Show(bool immediately, float scaleMultiplier) {
    engine::RectTransform* target = rect.get();
    if (!target) return;
    if (immediately) {
        target->SetLocalScale(engine::Vector3::one);
        return;
    }
    target->SetLocalScale(engine::Vector3::zero);
    // At the default 0.55 seconds, 0.352 go to the overshoot and 0.198 to settling at full size.
    TweenExtensions::DOPushScale(*target, scaleMultiplier, 1.0f, 0.64f * showHideDuration,
                                 0.36f * showHideDuration, Ease::Type::CubicOut, Ease::Type::CubicIn);
}

void UIScalableObject::Hide(bool immediately, float scaleMultiplier, std::function<void()> onCompleted) {
    engine::RectTransform* target = rect.get();
    // Without a target the callback still runs, so a caller waiting for the end is not left
    // hanging.
    if (immediately || !target) {
        if (target) target->SetLocalScale(engine::Vector3::zero);
        if (onCompleted) onCompleted();
        return;
    }
    auto tween =
        TweenExtensions::DOPushScale(*target, scaleMultiplier, 0.0f, 0.36f * showHideDuration,
                                     0.64f * showHideDuration, Ease::Type::CubicOut, Ease::Type::CubicIn);
    if (onCompleted) tween->OnComplete(std::move(onCompleted));
}

}  // namespace Kestrune
