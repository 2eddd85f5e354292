#pragma once
// Scene queries over the 3D colliders, world gravity, and the fixed-step integration of rigid bodies.
// There is no collision response: bodies fly and fall through each other.
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ray.h"

namespace engine {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr int AllLayers = ~0;
    // Every layer but layer 2, "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr int IgnoreRaycastLayer = 1 << 2;

    // Default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // Whether queries report triggers when asked with UseGlobal. Default true.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Enabled colliders on active objects in `layerMask` that touch the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into a caller's buffer (cleared first), for per-frame use without allocation once it
    // has grown; returns the count.
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::vector<Collider*>& results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hit along the ray within maxDistance; rays starting inside a collider do not hit it.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
    }

    // Registers the fixed-step hook that integrates 3D and 2D bodies; rigid bodies call it.
    static void Install();
    // One integration step of every 3D body; the hook calls it with the fixed delta.
    static void Simulate(float step);
};

}  // namespace engine
