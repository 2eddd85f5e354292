/*
 * Answers each shape query by building a fresh OrientedBox through worldBox() and forwarding to
 * it. Setters and transform changes therefore take effect at the next query, with nothing to
 * invalidate.
 */
#pragma once
// A box: local centre and size, turned and scaled with its transform.
#include "engine/physics/Collider.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    const Vector3& size() const { return size_; }
    // A negative component is stored as given; OrientedBox::FromTransform takes absolute values
    // when it derives the half extents.
    void SetSize(const Vector3& size) { size_ = size; }

    OrientedBox worldBox() const;

    Bounds bounds() const override { return worldBox().WorldBounds(); }
    Vector3 ClosestPoint(const Vector3& position) const override { return worldBox().ClosestPoint(position); }
    bool OverlapsSphere(const Vector3& center, float radius) const override {
        return worldBox().OverlapsSphere(center, radius);
    }
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};

}  // namespace engine
