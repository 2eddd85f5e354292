/*
 * Reads two opposite screen corners through the camera once, at construction, and answers edge and
 * size queries from the stored result.
 */
#pragma once
// The world-space edges of a camera's view, from its screen corners.
#include "engine/core/Vector3.h"
#include "engine/platform/Screen.h"

namespace Kestrune {

class CameraCorners {
public:
    // Any camera with ScreenToWorldPoint(Vector3).
    template <class TCamera>
    explicit CameraCorners(const TCamera& camera) {
        // Later camera movement or screen resizing isn't seen; build a new object for fresh edges.
        // Two corners are enough only while the view's sides run along the world x and y axes.
        const engine::Vector3 low = camera.ScreenToWorldPoint(engine::Vector3(0, 0, 0));
        const engine::Vector3 high = camera.ScreenToWorldPoint(engine::Vector3(
            static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0));
        left = low.x;
        bottom = low.y;
        right = high.x;
        top = high.y;
    }

    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Left() const { return left; }
    float Right() const { return right; }
    float Top() const { return top; }
    float Bottom() const { return bottom; }
    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
};

}  // namespace Kestrune
