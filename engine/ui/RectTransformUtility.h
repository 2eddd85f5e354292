#pragma once
// Screen-point helpers for rectangle transforms. Screen points are pixels, origin bottom-left.
//
// `camera` is honoured only for rectangles on a WorldSpace canvas (through UiProjection); overlay
// and camera-mode canvases are laid out in screen pixels, so the camera changes nothing there.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Component;
class RectTransform;

class RectTransformUtility {
public:
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Component* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Component* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Component* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Component* camera, const Vector3& worldPoint);

    // The rectangle's corners on screen (bottom-left, top-left, top-right, bottom-right).
    static void ScreenCorners(const RectTransform& rect, Vector2 corners[4]);
    // Whether a point lies in a convex quad given in either winding (edges included).
    static bool QuadContains(const Vector2 corners[4], const Vector2& point);
};

}  // namespace engine
