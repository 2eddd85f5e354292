/*
 * Implements the longer Vector3 operations: limited moves, angles, projections, turns along an arc
 * and spring-like easing. Slerp clamps t and hands over to SlerpUnclamped, which like
 * RotateTowards splits each vector into direction and length, turns the direction with TurnTowards
 * and scales the result back. TurnTowards expects unit inputs and falls back on AnyPerpendicular
 * when they leave the plane of the turn undefined. Vectors too short to have a direction are moved
 * in a straight line instead.
 */
#include "engine/core/Vector3.h"

namespace engine {

namespace {

// Any unit vector perpendicular to a unit vector.
Vector3 AnyPerpendicular(const Vector3& unit) {
    Vector3 p = Vector3::Cross(unit, Vector3::up);
    // The product with up vanishes when unit points along up or down; right is then at a right
    // angle to it.
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(unit, Vector3::right);
    return p.normalized();
}

// Rotates unit direction a towards unit direction b by angle radians within their plane.
Vector3 TurnTowards(const Vector3& a, const Vector3& b, float angle) {
    // Removing the part of b along a leaves the in-plane direction at right angles to a.
    Vector3 perpendicular = b - a * Vector3::Dot(a, b);
    // Equal or opposite directions leave nothing, and for opposite ones any perpendicular is a
    // valid way round.
    if (perpendicular.sqrMagnitude() < 1e-12f) perpendicular = AnyPerpendicular(a);
    perpendicular.Normalize();
    return a * std::cos(angle) + perpendicular * std::sin(angle);
}

}  // namespace

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float dist = delta.magnitude();
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + delta * (maxDistanceDelta / dist);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqr = Dot(onNormal, onNormal);
    if (sqr < 1e-15f) return zero;
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) on (2, 0,
    // 0) gives 6 / 4 = 1.5 and so (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    // Lengths 2 and 4 at t = 0.5 give 3, while directions 90 degrees apart are turned by 45.
    const float length = lengthA + (lengthB - lengthA) * t;
    return TurnTowards(dirA, dirB, angle * t) * length;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float lengthA = current.magnitude();
    const float lengthB = target.magnitude();
    if (lengthA < 1e-5f || lengthB < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 dirA = current / lengthA;
    const Vector3 dirB = target / lengthB;
    const float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    // Taking the smaller angle stops the turn at the target's direction.
    const float turn = Mathf::Min(angle, maxRadiansDelta);
    const float length = Mathf::MoveTowards(lengthA, lengthB, maxMagnitudeDelta);
    return TurnTowards(dirA, dirB, turn) * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The same spring as Mathf::SmoothDamp, with the speed limit on the vector's length.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // This fraction approximates exp(-x): with smoothTime 0.5 and deltaTime 0.25, omega is 4, x is
    // 1 and decay is about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // A positive product means the step went past the target, so it ends there at rest.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = zero;
    }
    return output;
}

}  // namespace engine
