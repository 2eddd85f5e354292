/*
 * Derives the world box from centre, size and transform on demand, so no cached shape can go
 * stale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

OrientedBox BoxCollider::worldBox() const {
    return OrientedBox::FromTransform(transform(), center_, size_);
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    return worldBox().Raycast(ray, maxDistance, this, hit);
}

}  // namespace engine
