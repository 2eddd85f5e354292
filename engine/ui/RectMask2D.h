#pragma once
// Clips the UI below it to its rectangle on screen (axis-aligned bounds) and rejects hits outside.
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    // Bounds of the rectangle on screen, in pixels.
    Rect screenRect() const;
    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;
};

}  // namespace engine
