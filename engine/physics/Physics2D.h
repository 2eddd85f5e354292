#pragma once
// Gravity and point queries for the 2D bodies and colliders, which live on the x/y plane.
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int AllLayers = ~0;

    // Default (0, -9.81).
    static Vector2 gravity();
    static void SetGravity(const Vector2& gravity);

    // The first enabled collider on an active object (in creation order) that contains the point.
    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point, int layerMask = AllLayers);

    // One integration step of every 2D body; the physics hook calls it with the fixed delta.
    static void Simulate(float step);
};

}  // namespace engine
