/*
 * Answers sphere and ray queries by scanning Collider::All() and drives the fixed physics step. A
 * collider has to pass the shared filter before its own geometry test runs, so layer and trigger
 * rules are the same for both kinds of query. Gravity, the trigger default and the install flag
 * share one function-local object. The hook steps the 3D bodies first, then the 2D ones.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

struct Settings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    bool installed = false;
};

Settings& Get() {
    static Settings settings;
    return settings;
}

bool Accepts(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) {
    if (!collider.IsQueryable()) return false;
    // The mask with 31 keeps the shift in range. Layer 2 yields bit value 4, which
    // DefaultRaycastLayers leaves out, so a default ray cast passes such a collider by.
    if (((1 << (collider.gameObject().layer() & 31)) & layerMask) == 0) return false;
    // Collide falls through both tests, so it reports triggers even when the global setting is
    // off.
    if (collider.isTrigger()) {
        if (triggers == QueryTriggerInteraction::Ignore) return false;
        if (triggers == QueryTriggerInteraction::UseGlobal && !Get().queriesHitTriggers) return false;
    }
    return true;
}

}  // namespace

Vector3 Physics::gravity() {
    return Get().gravity;
}
void Physics::SetGravity(const Vector3& gravity) {
    Get().gravity = gravity;
}
bool Physics::queriesHitTriggers() {
    return Get().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    Get().queriesHitTriggers = hit;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    OverlapSphereNonAlloc(center, radius, found, layerMask, triggers);
    return found;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::vector<Collider*>& results,
                                   int layerMask, QueryTriggerInteraction triggers) {
    results.clear();
    // Written as a negation so that NaN is turned away along with negative radii; a radius of 0
    // still queries a single point.
    if (!(radius >= 0)) return 0;
    for (Collider* collider : Collider::All()) {
        if (Accepts(*collider, layerMask, triggers) && collider->OverlapsSphere(center, radius))
            results.push_back(collider);
    }
    return static_cast<int>(results.size());
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    if (ray.direction.sqrMagnitude() < 0.5f) return false;  // A zero direction casts nowhere
    bool found = false;
    RaycastHit candidate;
    for (Collider* collider : Collider::All()) {
        if (!Accepts(*collider, layerMask, triggers)) continue;
        // The strict comparison keeps the earlier collider on a tie. Testing into a separate
        // candidate leaves the caller's hit untouched when nothing is found.
        if (collider->Raycast(ray, candidate, maxDistance) && (!found || candidate.distance < hit.distance)) {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

void Physics::Install() {
    // Each body's constructor calls this, and a second hook would integrate the bodies twice per
    // step.
    if (Get().installed) return;
    Get().installed = true;
    Engine::AddHook(FramePhase::Physics, [] {
        Simulate(Time::fixedDeltaTime());
        Physics2D::Simulate(Time::fixedDeltaTime());
    });
}

void Physics::Simulate(float step) {
    const Vector3 g = gravity();
    const auto& bodies = Rigidbody::All();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (bodies[i]->IsSimulated()) bodies[i]->Integrate(step, g);
    }
}

}  // namespace engine
