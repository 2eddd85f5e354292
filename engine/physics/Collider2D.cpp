/*
 * Keeps the shared list of 2D colliders, joined on construction and left on destruction, and tests
 * points against the two shapes. The box test moves the point into local space, while the circle
 * test moves the circle into world space.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

}  // namespace

Collider2D::Collider2D() {
    Registry().push_back(this);
}

Collider2D::~Collider2D() {
    auto& all = Registry();
    // std::remove keeps the others in order, so the list stays in creation order.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Collider2D*>& Collider2D::All() {
    return Registry();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::IsQueryable() const {
    return enabled_ && !IsDestroyRequested() && !gameObject().IsDestroyRequested() &&
           gameObject().activeInHierarchy();
}

bool BoxCollider2D::OverlapPoint(const Vector2& point) const {
    const Transform& t = transform();
    // Tested in the collider's own frame, at its depth, so rotation and scale come for free.
    const Vector3 local = t.InverseTransformPoint(Vector3(point.x, point.y, t.position().z));
    const float dx = std::abs(local.x - offset().x), dy = std::abs(local.y - offset().y);
    // The small tolerance, in local units, keeps edge points inside despite rounding: size 2
    // accepts a distance up to 1.00001 from the offset.
    return dx <= std::abs(size_.x) * 0.5f + 1e-5f && dy <= std::abs(size_.y) * 0.5f + 1e-5f;
}

bool CircleCollider2D::OverlapPoint(const Vector2& point) const {
    const Transform& t = transform();
    const Vector3 center = t.TransformPoint(Vector3(offset().x, offset().y, 0));
    const Vector3 scale = t.lossyScale();
    // The larger axis scale wins, so the shape stays a circle: radius 0.5 under scale (2, -3)
    // gives 1.5.
    const float r = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
    const float dx = point.x - center.x, dy = point.y - center.y;
    return dx * dx + dy * dy <= r * r;
}

}  // namespace engine
