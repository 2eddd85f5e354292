/*
 * Gathers forces and torques between fixed steps and turns them into velocity, spin and a new
 * transform pose. The Add methods only fill accumulators, sorted by whether mass and step length
 * still have to be applied; Integrate spends and clears them. Living bodies sit in a shared
 * registry that Physics::Simulate walks, filtering with IsSimulated. The pose itself is kept in
 * the transform, not here.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

std::vector<Rigidbody*>& Registry() {
    static std::vector<Rigidbody*> bodies;
    return bodies;
}

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vector3 Divide(const Vector3& v, const Vector3& by) {
    return {v.x / by.x, v.y / by.y, v.z / by.z};
}

}  // namespace

Rigidbody::Rigidbody() {
    // Installing from the constructor means the step hook exists as soon as there is a body to
    // move.
    Physics::Install();
    Registry().push_back(this);
}

Rigidbody::~Rigidbody() {
    auto& all = Registry();
    // std::remove keeps the order of the remaining bodies, which All() promises to be creation
    // order.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Rigidbody*>& Rigidbody::All() {
    return Registry();
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps later divisions by mass away from zero: 0 or a negative mass becomes 1e-7,
    // while NaN or infinity becomes 1.
    mass_ = std::isfinite(mass) ? std::max(mass, 1e-7f) : 1.0f;
}

Vector3 Rigidbody::inertiaTensor() const {
    if (inertiaSet_) return inertia_;
    // A solid cube of side 1 has the moment m * (1 + 1) / 12 = m / 6 about each axis. It is
    // computed on demand, so it follows SetMass until a tensor is set explicitly.
    return Vector3::one * (mass_ / 6.0f);
}

Vector3 Rigidbody::position() const {
    return transform().position();
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_ || !Finite(force)) return;  // One bad value would poison the body for good
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            acceleration_ += force;
            break;
        case ForceMode::Impulse:
            // Divided by the mass at the time of the call, whereas a Force is divided by the mass
            // in effect when the step runs.
            velocityChange_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            velocityChange_ += force;
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_ || !Finite(torque)) return;
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            angularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            angularVelocityChange_ += Divide(torque, inertiaTensor());
            break;
        case ForceMode::VelocityChange:
            angularVelocityChange_ += torque;
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm crossed with the force gives the torque: a force of 1 along y applied 2 units
    // out on x makes a torque of 2 about z.
    AddTorque(Vector3::Cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    const Vector3 center = worldCenterOfMass();
    const float distance = Vector3::Distance(center, explosionPosition);
    float falloff = 1.0f;
    if (explosionRadius > 0) {
        if (distance > explosionRadius) return;
        // With radius 10 and distance 2.5 the falloff is 0.75, so a force of 100 pushes with 75.
        // The distance is measured to the real explosion point; the upwards modifier below bends
        // only the direction.
        falloff = 1.0f - distance / explosionRadius;
    }
    Vector3 from = explosionPosition;
    from.y -= upwardsModifier;
    Vector3 direction = (center - from).normalized();
    if (direction == Vector3::zero) direction = Vector3::up;  // Right at the centre: blow it upwards
    AddForce(direction * (explosionForce * falloff), mode);
}

bool Rigidbody::IsSimulated() const {
    return !isKinematic_ && !IsDestroyRequested() && gameObject().activeInHierarchy();
}

void Rigidbody::Integrate(float step, const Vector3& gravity) {
    // Semi-implicit Euler: velocities first, then the pose from the new velocities.
    Vector3 acceleration = force_ / mass_ + acceleration_;
    if (useGravity_) acceleration += gravity;
    // Velocity changes are added without the step factor because they act at once, not over time.
    velocity_ += acceleration * step + velocityChange_;
    // Drag 2 with a step of 0.02 keeps 0.96 of the velocity. The clamp at 0 stops a large drag
    // from reversing the motion.
    velocity_ *= std::max(0.0f, 1.0f - drag_ * step);

    angularVelocity_ +=
        (Divide(torque_, inertiaTensor()) + angularAcceleration_) * step + angularVelocityChange_;
    angularVelocity_ *= std::max(0.0f, 1.0f - angularDrag_ * step);
    if (angularVelocity_.magnitude() > maxAngularVelocity_)
        angularVelocity_ = angularVelocity_.normalized() * maxAngularVelocity_;

    // Without this reset, a force added once would go on pushing at each later step.
    force_ = acceleration_ = velocityChange_ = Vector3::zero;
    torque_ = angularAcceleration_ = angularVelocityChange_ = Vector3::zero;

    Transform& t = transform();
    const Vector3 moved = t.position() + velocity_ * step;
    const float spin = angularVelocity_.magnitude();
    // Below this spin the rotation is left alone, which also avoids dividing by a near-zero length
    // to get the axis.
    if (spin > 1e-6f) {
        const Quaternion turn = Quaternion::AngleAxis(spin * step * Mathf::Rad2Deg, angularVelocity_ / spin);
        // The turn multiplies from the left because the spin axis is in world space; normalizing
        // keeps rounding errors from building up over many steps.
        t.SetPositionAndRotation(moved, (turn * t.rotation()).normalized());
    } else {
        t.SetPosition(moved);
    }
}

}  // namespace engine
