#pragma once
// Stands in for a mesh collider: the shape is the mesh's local bounds (centre and size), turned and
// scaled with the transform. Set it from the mesh's bounds when the mesh is built.
#include "engine/physics/Collider.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class BoundsCollider : public Collider {
public:
    const Bounds& localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
    const Vector3& center() const { return localBounds_.center; }
    void SetCenter(const Vector3& center) { localBounds_.center = center; }
    Vector3 size() const { return localBounds_.size(); }
    void SetSize(const Vector3& size) { localBounds_.SetSize(size); }

    OrientedBox worldBox() const;

    Bounds bounds() const override { return worldBox().WorldBounds(); }
    Vector3 ClosestPoint(const Vector3& position) const override { return worldBox().ClosestPoint(position); }
    bool OverlapsSphere(const Vector3& center, float radius) const override {
        return worldBox().OverlapsSphere(center, radius);
    }
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) override;

private:
    Bounds localBounds_{Vector3::zero, Vector3::one};
};

}  // namespace engine
