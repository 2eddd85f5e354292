/*
 * Moves bodies on the x/y plane with the same gather, integrate and clear cycle as the 3D version.
 * Linear motion is in world units, while spin is stored in degrees, so torque results are
 * converted from radians on the way in. Construction registers the body and makes sure the shared
 * physics hook is there; Physics2D::Simulate then steps the bodies that pass IsSimulated.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

std::vector<Rigidbody2D*>& Registry() {
    static std::vector<Rigidbody2D*> bodies;
    return bodies;
}

}  // namespace

Rigidbody2D::Rigidbody2D() {
    Physics::Install();
    Registry().push_back(this);
}

Rigidbody2D::~Rigidbody2D() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Rigidbody2D*>& Rigidbody2D::All() {
    return Registry();
}

void Rigidbody2D::SetMass(float mass) {
    // Zero and negative masses are raised to 1e-4, since force and default inertia are both
    // divided through it; a non-finite mass becomes 1.
    mass_ = std::isfinite(mass) ? std::max(mass, 1e-4f) : 1.0f;
}

Vector2 Rigidbody2D::position() const {
    return Vector2(transform().position());
}

float Rigidbody2D::rotation() const {
    return transform().eulerAngles().z;
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (isKinematic_ || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
    if (mode == ForceMode2D::Force)
        force_ += force;
    else
        velocityChange_ += force / mass_;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    // A NaN let in here would stay in the spin, as each step builds on the previous value.
    if (isKinematic_ || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Force)
        torque_ += torque;
    else
        angularVelocityChange_ += torque / inertia() * Mathf::Rad2Deg;
}

bool Rigidbody2D::IsSimulated() const {
    return !isKinematic_ && !IsDestroyRequested() && gameObject().activeInHierarchy();
}

void Rigidbody2D::Integrate(float step, const Vector2& gravity) {
    // The scale applies to gravity alone: 0 makes a body float yet leaves it open to forces. The
    // new velocity is used for the move below.
    velocity_ += (gravity * gravityScale_ + force_ / mass_) * step + velocityChange_;
    velocity_ *= std::max(0.0f, 1.0f - drag_ * step);
    // With mass 6 the default inertia is 1, so a torque of 1 adds about 57.3 degrees per second
    // for each second it acts.
    angularVelocity_ += torque_ / inertia() * Mathf::Rad2Deg * step + angularVelocityChange_;
    angularVelocity_ *= std::max(0.0f, 1.0f - angularDrag_ * step);
    force_ = velocityChange_ = Vector2::zero;
    torque_ = angularVelocityChange_ = 0;

    Transform& t = transform();
    // The full 3D position is copied and only x and y change, which is how z survives the step.
    Vector3 p = t.position();
    p.x += velocity_.x * step;
    p.y += velocity_.y * step;
    const float turn = angularVelocity_ * step;
    if (turn != 0.0f)
        t.SetPositionAndRotation(p, Quaternion::Euler(0, 0, turn) * t.rotation());
    else
        t.SetPosition(p);
}

}  // namespace engine
