#pragma once
// Pops a panel in and out by scale, with a small overshoot.
#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Kestrune {

class UIScalableObject {
public:
    float showHideDuration = 0.55f;
    engine::Ref<engine::RectTransform> rect;

    float ShowHideDuration() const { return showHideDuration; }
    engine::RectTransform* RectTransform() const { return rect.get(); }

    void Show(bool immediately = true, float scaleMultiplier = 1.1f);
    void Hide(bool immediately = true, float scaleMultiplier = 1.1f,
              std::function<void()> onCompleted = nullptr);
};

}  // namespace Kestrune
