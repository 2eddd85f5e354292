/*
 * Provides four-component float arithmetic and the explicit conversions between Vector4 and
 * Vector3, Vector2 and Color. Everything is defined inline in this header, so there is no source
 * file to keep in step. w takes part in lengths, products and comparisons exactly like the other
 * components; nothing here treats it as a homogeneous coordinate.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static const Vector4 zero;
    static const Vector4 one;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w keeps its default of 0.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // In homogeneous coordinates w is 0 for a direction and 1 for a point, so a position needs 1
    // passed here.
    explicit constexpr Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    explicit constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}
    // Channels map in the order r, g, b, a to x, y, z, w, and the conversion back uses the same
    // order.
    explicit constexpr Vector4(const Color& c) : x(c.r), y(c.g), z(c.b), w(c.a) {}

    // Drops w without dividing by it, so a projected point needs that division first.
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }
    explicit constexpr operator Color() const { return {x, y, z, w}; }

    // Out-of-range indices read the last component rather than stray memory.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        const float m = magnitude();
        // All four components count towards the length: (0, 3, 0, 4) becomes (0, 0.6, 0, 0.8).
        return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Vector4();
    }
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_, float z_, float w_) { x = x_, y = y_, z = z_, w = w_; }

    constexpr Vector4& operator+=(const Vector4& o) {
        x += o.x, y += o.y, z += o.z, w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(const Vector4& o) {
        x -= o.x, y -= o.y, z -= o.z, w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s, y *= s, z *= s, w *= s;
        return *this;
    }
    constexpr Vector4& operator/=(float s) {
        // s must be nonzero for the components to stay finite.
        x /= s, y /= s, z /= s, w /= s;
        return *this;
    }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr float SqrMagnitude(const Vector4& v) { return v.sqrMagnitude(); }
    static float Distance(const Vector4& a, const Vector4& b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
        // Subtracts by component because the free operators are declared only after the struct.
        const Vector4 d(target.x - current.x, target.y - current.y, target.z - current.z,
                        target.w - current.w);
        const float dist = d.magnitude();
        // A step at least as long as the gap lands exactly on target, with no rounding error left
        // over.
        if (dist <= maxDistanceDelta || dist == 0.0f) return target;
        const float f = maxDistanceDelta / dist;
        return {current.x + d.x * f, current.y + d.y * f, current.z + d.z * f, current.w + d.w * f};
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    static Vector4 Project(const Vector4& a, const Vector4& b) {
        const float d = Dot(b, b);
        // A near-zero b has no usable direction, so the projection onto it is zero.
        if (d < 1e-15f) return {};
        // For a = (3, 4, 0, 0) and b = (2, 0, 0, 0), f is 6 / 4 = 1.5 and the result is (3, 0, 0,
        // 0).
        const float f = Dot(a, b) / d;
        return {b.x * f, b.y * f, b.z * f, b.w * f};
    }
};

// inline lets several source files include this definition and share one object.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(const Vector4& v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, const Vector4& v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator/(const Vector4& v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
// Approximate, like the engine: the difference is below 1e-5 in length.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    // The limit is on the whole length: differences of 6e-6 in all four components sum to 1.44e-10
    // when squared, so such vectors count as different.
    return (a - b).sqrMagnitude() < 1e-10f;
}
// Negating == keeps the two consistent, also for NaN components, where this is true.
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}

}  // namespace engine
