#pragma once
// A body on the x/y plane: velocity, spin about z (degrees per second) and gravity scaled per body,
// written to its transform's world x/y and z rotation at every fixed step. Its z stays put.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    const Vector2& velocity() const { return velocity_; }
    void SetVelocity(const Vector2& velocity) { velocity_ = velocity; }
    // Degrees per second, counter-clockwise positive.
    float angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float velocity) { angularVelocity_ = velocity; }
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale) { gravityScale_ = scale; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
    // Moment about z; by default that of a unit square of the body's mass.
    float inertia() const { return inertiaSet_ ? inertia_ : mass_ / 6.0f; }
    void SetInertia(float inertia) { inertia_ = inertia, inertiaSet_ = inertia > 0; }

    Vector2 position() const;
    float rotation() const;

    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    // Newton-metres about z; the spin it makes is kept in degrees per second like angularVelocity.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    static const std::vector<Rigidbody2D*>& All();

private:
    friend class Physics2D;
    void Integrate(float step, const Vector2& gravity);
    bool IsSimulated() const;

    float mass_ = 1;
    Vector2 velocity_;
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    bool isKinematic_ = false;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float inertia_ = 0;
    bool inertiaSet_ = false;
    Vector2 force_, velocityChange_;
    float torque_ = 0, angularVelocityChange_ = 0;
};

}  // namespace engine
