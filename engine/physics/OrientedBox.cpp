/*
 * Does the geometry for box shapes in world space. FromTransform bakes the scale into the half
 * extents, so the queries only need to undo the centre and rotation, work against an axis-aligned
 * box around the origin, and rotate the result back.
 */
#include "engine/physics/OrientedBox.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

Vector3 Abs(const Vector3& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

}  // namespace

OrientedBox OrientedBox::FromTransform(const Transform& transform, const Vector3& localCenter,
                                       const Vector3& size) {
    OrientedBox box;
    box.center = transform.TransformPoint(localCenter);
    box.rotation = transform.rotation();
    // Absolute values keep the half extents non-negative under mirroring, which the clamp and slab
    // tests rely on: size (2, 2, 2) with scale (-3, 1, 1) gives (3, 1, 1).
    box.halfExtents = Vector3::Scale(Abs(size), Abs(transform.lossyScale())) * 0.5f;
    return box;
}

Vector3 OrientedBox::ClosestPoint(const Vector3& point) const {
    const Vector3 local = Quaternion::Inverse(rotation) * (point - center);
    // A point inside passes through the clamp unchanged, so OverlapsSphere then measures a
    // distance of zero.
    const Vector3 clamped = Vector3::Min(Vector3::Max(local, -halfExtents), halfExtents);
    return center + rotation * clamped;
}

bool OrientedBox::OverlapsSphere(const Vector3& sphereCenter, float radius) const {
    return (ClosestPoint(sphereCenter) - sphereCenter).sqrMagnitude() <= radius * radius;
}

bool OrientedBox::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    const Quaternion inverse = Quaternion::Inverse(rotation);
    const Vector3 origin = inverse * (ray.origin - center);
    const Vector3 direction = inverse * ray.direction;
    // The ray is inside the box where its intervals for the three slabs overlap; enter is the
    // latest entry so far and exit the earliest exit.
    float enter = -Mathf::Infinity, exit = Mathf::Infinity;
    int enterAxis = -1;
    float enterSign = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis], d = direction[axis], h = halfExtents[axis];
        // Dividing by a near-zero component would give huge or undefined distances, so a parallel
        // ray is judged by its origin alone.
        if (std::abs(d) < 1e-8f) {
            if (o < -h || o > h) return false;  // Parallel to this slab and outside it
            continue;
        }
        // With h = 1, origin -5 and direction 1 give 4 and 6, entering the negative face. Origin 5
        // and direction -1 give 6 and 4, so they are swapped and the sign becomes positive.
        float t0 = (-h - o) / d, t1 = (h - o) / d;
        float sign = -1;  // Entering through the face on the negative side
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1;
        }
        // The strict comparison lets the earlier axis keep a tie, so a ray meeting an edge exactly
        // gets one face's normal, not a blend.
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // A ray that starts inside reports nothing, as the engine's casts do.
    if (enterAxis < 0 || enter < 0 || enter > maxDistance) return false;
    Vector3 localNormal;
    localNormal[enterAxis] = enterSign;
    distance = enter;
    normal = rotation * localNormal;
    return true;
}

bool OrientedBox::Raycast(const Ray& ray, float maxDistance, Collider* collider, RaycastHit& hit) const {
    float distance;
    Vector3 normal;
    // A miss returns before anything is written, so the caller's hit keeps its earlier contents.
    if (!Raycast(ray, maxDistance, distance, normal)) return false;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    hit.collider = collider;
    return true;
}

Bounds OrientedBox::WorldBounds() const {
    const Vector3 x = rotation * Vector3(halfExtents.x, 0, 0);
    const Vector3 y = rotation * Vector3(0, halfExtents.y, 0);
    const Vector3 z = rotation * Vector3(0, 0, halfExtents.z);
    Bounds bounds;
    bounds.center = center;
    // Summing the absolute half axes gives the tightest axis-aligned box: a unit half-extent cube
    // turned 45 degrees about z gets extents of about (1.414, 1.414, 1).
    bounds.extents = Abs(x) + Abs(y) + Abs(z);
    return bounds;
}

}  // namespace engine
