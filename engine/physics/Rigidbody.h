#pragma once
// A body moved by the physics step: velocity, spin, gravity and forces, written to its transform's
// world position and rotation at every fixed step. Forces added between steps apply at the next one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class ForceMode {
    Force,           // Newtons, over the step: dv = F / m * dt
    Acceleration,    // Over the step, mass ignored: dv = a * dt
    Impulse,         // At once: dv = J / m
    VelocityChange,  // At once, mass ignored: dv = v
};

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    const Vector3& velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity) { velocity_ = velocity; }
    // World axis times radians per second.
    const Vector3& angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& velocity) { angularVelocity_ = velocity; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    // A kinematic body is not moved by the step and ignores forces; game code moves it.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
    // Radians per second. Default 7.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float limit) { maxAngularVelocity_ = limit < 0 ? 0 : limit; }
    // Principal moments about the world axes; by default those of a unit cube of the body's mass.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(const Vector3& inertia) { inertia_ = inertia, inertiaSet_ = true; }

    Vector3 position() const;
    Quaternion rotation() const;
    // The body's centre: its transform's position.
    Vector3 worldCenterOfMass() const { return position(); }

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: the force itself plus the torque it makes about the centre.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `explosionPosition` with `explosionForce` falling linearly to 0 at
    // `explosionRadius` (radius 0: full force at any distance), nothing beyond it. A positive
    // upwardsModifier moves the point the push comes from down by that much, so bodies lift.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // Every rigid body alive, in creation order.
    static const std::vector<Rigidbody*>& All();

private:
    friend class Physics;
    void Integrate(float step, const Vector3& gravity);
    bool IsSimulated() const;

    float mass_ = 1;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7;
    Vector3 inertia_;
    bool inertiaSet_ = false;
    // Gathered between steps, spent by the next.
    Vector3 force_, acceleration_, velocityChange_;
    Vector3 torque_, angularAcceleration_, angularVelocityChange_;
};

}  // namespace engine
