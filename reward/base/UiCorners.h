#pragma once
// World corners of a UI rectangle in the toolkit's order: bottom-left, top-left, top-right,
// bottom-right. The rectangle is the rect transform's size around its pivot (anchors together).
#include <array>

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Reward {

inline std::array<engine::Vector3, 4> WorldCornersOf(const engine::Transform& transform) {
    float width = 0;
    float height = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform)) {
        width = rect->sizeDelta().x;
        height = rect->sizeDelta().y;
        pivotX = rect->pivot().x;
        pivotY = rect->pivot().y;
    }
    const float xMin = -pivotX * width;
    const float yMin = -pivotY * height;
    const float xMax = xMin + width;
    const float yMax = yMin + height;
    return {transform.TransformPoint({xMin, yMin, 0}), transform.TransformPoint({xMin, yMax, 0}),
            transform.TransformPoint({xMax, yMax, 0}), transform.TransformPoint({xMax, yMin, 0})};
}

}  // namespace Reward
