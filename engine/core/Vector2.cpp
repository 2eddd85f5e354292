/*
 * Implements the longer Vector2 operations: limiting a step or a length, measuring angles in
 * degrees and easing towards a target. SignedAngle builds on Angle, and SmoothDamp bounds its
 * distance with ClampMagnitude. SmoothDamp's state lives in the caller's velocity, so the same
 * variable has to come back on the next call.
 */
#include "engine/core/Vector2.h"

namespace engine {

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float dist = delta.magnitude();
    // The zero test matters for a negative maxDistanceDelta, where coinciding points would
    // otherwise divide by zero.
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + delta * (maxDistanceDelta / dist);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::SmoothDamp(const Vector2& current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The same spring as Mathf::SmoothDamp, with the speed limit on the vector's length.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 originalTarget = target;
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // Moving the target keeps target + change equal to current after the clamp.
    target = current - change;
    const Vector2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector2 output = target + (change + temp) * decay;
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = zero;
    }
    return output;
}

}  // namespace engine
