#pragma once
// A sphere: local centre and radius; the radius grows with the largest axis of the lossy scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius < 0 ? 0 : radius; }

    Vector3 worldCenter() const;
    float worldRadius() const;

    Bounds bounds() const override;
    Vector3 ClosestPoint(const Vector3& position) const override;
    bool OverlapsSphere(const Vector3& center, float radius) const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
