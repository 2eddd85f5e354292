/*
 * Turns the local bounds into an oriented box at each raycast, so the transform is read as it
 * stands then.
 */
#include "engine/physics/BoundsCollider.h"

#include "engine/core/Transform.h"

namespace engine {

OrientedBox BoundsCollider::worldBox() const {
    return OrientedBox::FromTransform(transform(), localBounds_.center, localBounds_.size());
}

bool BoundsCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    return worldBox().Raycast(ray, maxDistance, this, hit);
}

}  // namespace engine
