#pragma once
// World corners of a UI rectangle in the toolkit's order: bottom-left, top-left, top-right,
// bottom-right. A plain transform has no rectangle: its four corners are its position.
#include <array>

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Reward {

inline std::array<engine::Vector3, 4> WorldCornersOf(const engine::Transform& transform) {
    std::array<engine::Vector3, 4> corners;
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform)) {
        rect->GetWorldCorners(corners.data());
    } else {
        corners.fill(transform.position());
    }
    return corners;
}

}  // namespace Reward
