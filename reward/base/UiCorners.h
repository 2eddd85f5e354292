#pragma once
// Corners of a UI rectangle on screen, in pixels from the bottom left, in the toolkit's order
// (bottom-left, top-left, top-right, bottom-right), as the UI draws and hit-tests them: through the
// canvas's camera only on a world-space canvas. A plain transform has no rectangle: its four
// corners are its position.
#include <array>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Reward {

inline std::array<engine::Vector2, 4> ScreenCornersOf(const engine::Transform& transform) {
    std::array<engine::Vector2, 4> corners;
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform)) {
        engine::RectTransformUtility::ScreenCorners(*rect, corners.data());
    } else {
        const engine::Vector3 position = transform.position();
        corners.fill(engine::Vector2(position.x, position.y));
    }
    return corners;
}

}  // namespace Reward
