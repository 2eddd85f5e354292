#pragma once
// How a world-space canvas reaches the screen: through the canvas's render camera (else the main
// camera; with neither, a world point's x and y are screen pixels). Seam: tests may set another.
#include <functional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Component;

class UiProjection {
public:
    // `camera` is the canvas's worldCamera (may be null: use the main camera).
    using WorldToScreen = std::function<Vector2(const Component* camera, const Vector3& world)>;

    // Null goes back to the camera projection.
    static void Set(WorldToScreen projection);
    static Vector2 Project(const Component* camera, const Vector3& world);
    static Vector2 ThroughCamera(const Component* camera, const Vector3& world);
};

}  // namespace engine
