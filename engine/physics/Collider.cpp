/*
 * Keeps one shared list of colliders, which the constructor joins and the destructor leaves. The
 * list is unfiltered, so code walking All() has to ask IsQueryable() for each entry.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

std::vector<Collider*>& Registry() {
    static std::vector<Collider*> colliders;
    return colliders;
}

}  // namespace

Collider::Collider() {
    Registry().push_back(this);
}

Collider::~Collider() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

bool Collider::IsQueryable() const {
    // A collider stays listed until its destructor runs, so one whose destroy is already requested
    // must be ruled out here.
    return enabled_ && !IsDestroyRequested() && !gameObject().IsDestroyRequested() &&
           gameObject().activeInHierarchy();
}

const std::vector<Collider*>& Collider::All() {
    return Registry();
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

}  // namespace engine
