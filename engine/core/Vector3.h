/*
 * Provides three-component float arithmetic in a left-handed space with y up and z forward. Short
 * operations are inline here, and those that turn, project or ease are defined in Vector3.cpp.
 * Clamped forms such as Lerp limit t and pass it to their unclamped partner. The header also
 * completes the conversion to Vector2 that Vector2.h declares, so code using that conversion has
 * to include this one.
 */
#pragma once

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

// Components start at zero and carry no constraint, so callers that need a unit vector must
// normalise it themselves.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
    // Explicit, as is the opposite conversion, so adding or dropping z shows at the call.
    explicit constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}

    // Out-of-range indices read the last component rather than stray memory.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        const float m = magnitude();
        // The threshold avoids dividing by a length near zero; a caller that needs a direction
        // must handle the zero vector this can return.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_, float z_) { x = x_, y = y_, z = z_; }

    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x, y += o.y, z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x, y -= o.y, z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s, y *= s, z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s, y /= s, z /= s;
        return *this;
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        // For unit vectors this is the cosine of the angle between them, which the angle and arc
        // functions rely on.
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Same formula in either handedness; in this left-handed space Cross(up, forward) == right.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Swapping a and b flips the sign, which gives SignedAngle its direction; parallel vectors
        // give zero, which AnyPerpendicular tests for.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    static float Distance(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        // Works per component, so the result may equal neither input: (1, 5, 0) and (3, 2, 0) give
        // (1, 2, 0).
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Unsigned angle in degrees, 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, negative when the turn is clockwise looking down the axis (left-handed).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Gives zero when onNormal is almost zero; onNormal need not have length 1.
    static Vector3 Project(const Vector3& vector, const Vector3& onNormal);
    // Subtracts Project, so a near-zero planeNormal leaves the vector as it is.
    static Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal);
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
        // The part along normal is taken away twice, which flips it; this keeps the length only if
        // normal has length 1.
        const float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
    }
    // Interpolates direction along the arc and length linearly (t clamped).
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // t beyond 1 keeps turning past b, and the length goes on changing at the same rate.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Turns current towards target by at most maxRadiansDelta and changes its length by at most
    // maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // The gap to the target counts only up to maxSpeed * smoothTime: with 10 and 0.5, a gap of 8
    // is treated as 5.
    static Vector3 SmoothDamp(const Vector3& current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

// Defined here because reading v.x needs the complete Vector3.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator*(const Vector3& v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator*(float s, const Vector3& v) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator/(const Vector3& v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
// Approximate, like the engine: the difference is below 1e-5 in length.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    // Closeness does not carry over: a can equal b and b equal c while a and c differ, so do not
    // build a hash or a sort on it.
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}

}  // namespace engine
