#pragma once
// Base of the 3D colliders. A collider takes part in queries while it is enabled and its object is
// active in the hierarchy; its shape follows the transform's position, rotation and lossy scale.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Bounds.h"
#include "engine/physics/Ray.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    // World-space axis-aligned bounds of the shape.
    virtual Bounds bounds() const = 0;
    // The rigid body on this object or the nearest parent, if any.
    Rigidbody* attachedRigidbody() const;

    // The point of the shape nearest to `position` (the position itself when inside).
    virtual Vector3 ClosestPoint(const Vector3& position) const = 0;
    virtual bool OverlapsSphere(const Vector3& center, float radius) const = 0;
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) = 0;

    // Enabled, not being destroyed, on an active object.
    bool IsQueryable() const;

    // Every collider alive, in creation order.
    static const std::vector<Collider*>& All();

private:
    bool enabled_ = true;
    bool isTrigger_ = false;
};

}  // namespace engine
