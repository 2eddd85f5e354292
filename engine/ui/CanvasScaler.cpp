#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = Mathf::Clamp01(match);
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screenWidth <= 0.0f ||
        screenHeight <= 0.0f)
        return 1.0f;
    const float widthRatio = screenWidth / referenceResolution_.x;
    const float heightRatio = screenHeight / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            return Mathf::Min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return Mathf::Max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps 2x wider and 2x narrower symmetric.
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, matchWidthOrHeight_));
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
    const float factor =
        ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (factor != canvas->scaleFactor()) canvas->SetScaleFactor(factor);
}

}  // namespace engine
