/*
 * Provides two-component float arithmetic as a plain value type: member functions for length and
 * indexing, static functions for products, interpolation and limits, and free operators for
 * expressions. Functions that take a square root, such as magnitude, are not constexpr, and the
 * longer ones are defined in Vector2.cpp. Equality is approximate, while the compound operators
 * change the object in place.
 */
#pragma once

#include "engine/core/Mathf.h"

namespace engine {

// A declaration is enough here, since the conversion takes a reference; Vector3.h includes this
// header, so including it back would form a cycle.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // The constants are defined below the struct because Vector2 is still incomplete here.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z; defined in Vector3.h.
    explicit constexpr Vector2(const Vector3& v);

    // Out-of-range indices read the last component rather than stray memory.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    // Comparing squared lengths saves the square root, as ClampMagnitude does for vectors already
    // short enough.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        const float m = magnitude();
        // Lengths of 1e-5 or less give the zero vector, so callers must expect a result without a
        // direction.
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_) { x = x_, y = y_; }

    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x, y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x, y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s, y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        // s must be nonzero for the components to stay finite.
        x /= s, y /= s;
        return *this;
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr float SqrMagnitude(const Vector2& v) { return v.sqrMagnitude(); }
    static float Distance(const Vector2& a, const Vector2& b) {
        return Vector2(a.x - b.x, a.y - b.y).magnitude();
    }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        // t outside 0 to 1 extrapolates: from 2 to 6, t = 1.5 gives 2 + 4 * 1.5 = 8.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Returns v unchanged when it is short enough; (3, 4) limited to 2 is scaled by 2/5 to (1.2,
    // 1.6).
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Unsigned angle in degrees.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive when to is counter-clockwise from from.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
        // normal must have length 1 for the length to be kept: direction (1, -1) with normal (0,
        // 1) gives f = 2 and the result (1, 1).
        const float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y};
    }
    // target is taken by value because the function shifts it while limiting the distance.
    static Vector2 SmoothDamp(const Vector2& current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(const Vector2& v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, const Vector2& v) {
    return {v.x * s, v.y * s};
}
// Componentwise, as the engine's Vector2 offers it.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(const Vector2& v, float s) {
    return {v.x / s, v.y / s};
}
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
// Approximate, like the engine: the difference is below 1e-5 in length.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    // NaN components make this false, so such a vector differs even from itself.
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}

}  // namespace engine
