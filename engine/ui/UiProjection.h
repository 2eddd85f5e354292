#pragma once
// Seam: how a world-space canvas reaches the screen. The lead connects it to the render camera
// (`Camera::WorldToScreenPoint`); by default a world point's x and y are taken as screen pixels.
#include <functional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Component;

class UiProjection {
public:
    // `camera` is the canvas's worldCamera (may be null: use the main camera).
    using WorldToScreen = std::function<Vector2(const Component* camera, const Vector3& world)>;

    static void Set(WorldToScreen projection);
    static Vector2 Project(const Component* camera, const Vector3& world);
};

}  // namespace engine
