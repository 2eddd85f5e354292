#pragma once
// A box in world space: centre, rotation and half-size. The shape behind box and bounds colliders.
#include "engine/core/Quaternion.h"
#include "engine/core/Bounds.h"
#include "engine/physics/Ray.h"

namespace engine {

class Transform;

struct OrientedBox {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;

    // The box a local centre and size make under a transform (position, rotation, lossy scale).
    static OrientedBox FromTransform(const Transform& transform, const Vector3& localCenter,
                                     const Vector3& size);

    Vector3 ClosestPoint(const Vector3& point) const;
    bool OverlapsSphere(const Vector3& sphereCenter, float radius) const;
    // Distance and normal of the first hit from outside; false when the ray misses or starts inside.
    bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;
    // The same, filling a hit that names `collider`.
    bool Raycast(const Ray& ray, float maxDistance, Collider* collider, RaycastHit& hit) const;
    Bounds WorldBounds() const;
};

}  // namespace engine
