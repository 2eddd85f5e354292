/*
 * Takes the screen bounds of the rectangle's projected corners and tests pointer positions against
 * them, recomputing on each call so that moves need no notification.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Rect RectMask2D::screenRect() const {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform());
    // A zero rectangle under a plain transform lets through only the exact point (0, 0).
    if (!rect) return Rect::zero;
    Vector2 corners[4];
    RectTransformUtility::ScreenCorners(*rect, corners);
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& c : corners) {
        low = Vector2::Min(low, c);
        high = Vector2::Max(high, c);
    }
    // Rotated rectangles get bounds larger than themselves: a square of side 100 turned 45 degrees
    // gives about 141 by 141.
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint) const {
    const Rect r = screenRect();
    return screenPoint.x >= r.xMin() && screenPoint.x <= r.xMax() && screenPoint.y >= r.yMin() &&
           screenPoint.y <= r.yMax();
}

}  // namespace engine
