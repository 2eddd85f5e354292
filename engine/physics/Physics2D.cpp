/*
 * Finds the colliders under a point and steps the 2D bodies under one shared gravity vector. Both
 * point queries scan Collider2D::All() through the same filter; one stops at the first match, the
 * other gathers them all. Stepping has no hook of its own: the one Physics::Install registers
 * calls it after the 3D bodies.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

Vector2& Gravity() {
    static Vector2 gravity{0.0f, -9.81f};
    return gravity;
}

bool Accepts(const Collider2D& collider, int layerMask) {
    return collider.IsQueryable() && ((1 << (collider.gameObject().layer() & 31)) & layerMask) != 0;
}

}  // namespace

Vector2 Physics2D::gravity() {
    return Gravity();
}
void Physics2D::SetGravity(const Vector2& gravity) {
    Gravity() = gravity;
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    for (Collider2D* collider : Collider2D::All()) {
        if (Accepts(*collider, layerMask) && collider->OverlapPoint(point)) return collider;
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
    std::vector<Collider2D*> found;
    for (Collider2D* collider : Collider2D::All()) {
        if (Accepts(*collider, layerMask) && collider->OverlapPoint(point)) found.push_back(collider);
    }
    return found;
}

void Physics2D::Simulate(float step) {
    // Read once, so the bodies of one step all fall under the same gravity.
    const Vector2 g = gravity();
    const auto& bodies = Rigidbody2D::All();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (bodies[i]->IsSimulated()) bodies[i]->Integrate(step, g);
    }
}

}  // namespace engine
