/*
 * Computes a sphere's world shape from the transform on each call, with nothing cached, so queries
 * follow movement and scaling at once. Overlap, closest point and ray tests all build on the same
 * world centre and radius.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Vector3 SphereCollider::worldCenter() const {
    return transform().TransformPoint(center_);
}

float SphereCollider::worldRadius() const {
    const Vector3 s = transform().lossyScale();
    // Absolute values keep a mirrored axis from giving a negative radius: radius 0.5 under scale
    // (1, -3, 2) becomes 1.5.
    return radius_ * Mathf::Max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

Bounds SphereCollider::bounds() const {
    const float r = worldRadius();
    return Bounds(worldCenter(), Vector3::one * (2 * r));
}

Vector3 SphereCollider::ClosestPoint(const Vector3& position) const {
    const Vector3 c = worldCenter();
    const Vector3 offset = position - c;
    const float r = worldRadius();
    if (offset.sqrMagnitude() <= r * r) return position;
    return c + offset.normalized() * r;
}

bool SphereCollider::OverlapsSphere(const Vector3& center, float radius) const {
    const float reach = worldRadius() + radius;
    // Comparing squares avoids a square root; spheres that just touch count as overlapping.
    return (center - worldCenter()).sqrMagnitude() <= reach * reach;
}

bool SphereCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    const Vector3 c = worldCenter();
    const float r = worldRadius();
    const Vector3 toOrigin = ray.origin - c;
    const float c2 = toOrigin.sqrMagnitude() - r * r;
    if (c2 <= 0) return false;  // Starts inside
    const float b = Vector3::Dot(toOrigin, ray.direction);
    const float discriminant = b * b - c2;
    if (b > 0 || discriminant < 0) return false;
    // Smaller root of t * t + 2bt + c2 = 0, which assumes a unit direction. From 5 units away,
    // aimed at the centre of a unit sphere: c2 = 24, b = -5, discriminant 1, distance 4.
    const float distance = -b - std::sqrt(discriminant);
    if (distance > maxDistance) return false;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = (hit.point - c).normalized();
    hit.collider = this;
    return true;
}

}  // namespace engine
