#pragma once

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

// 4x4 matrix stored column-major (OpenGL layout): element (row, col) is m[col * 4 + row], so m can be
// handed to glUniformMatrix4fv with transpose = GL_FALSE. Vectors are columns: M * v.
//
// Projection convention: Perspective() and Ortho() are the classic OpenGL ones. They expect a
// right-handed view space looking down -Z and produce GL clip space (NDC z in [-1, 1]). Our world is
// left-handed with cameras looking along their +Z, so a camera's view matrix is
// Scale(1, 1, -1) * inverse(TRS(position, rotation, one)); ViewFromCamera() builds exactly that.
struct Matrix4x4 {
    // Zero by default, like the engine; use identity for a neutral start.
    float m[16] = {};

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    // Flat column-major index, as m[index].
    constexpr float& operator[](int index) { return m[index]; }
    constexpr float operator[](int index) const { return m[index]; }

    constexpr Vector4 GetColumn(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
    constexpr Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }
    constexpr void SetColumn(int i, const Vector4& c) {
        m[i * 4] = c.x, m[i * 4 + 1] = c.y, m[i * 4 + 2] = c.z, m[i * 4 + 3] = c.w;
    }
    constexpr void SetRow(int i, const Vector4& r) {
        m[i] = r.x, m[4 + i] = r.y, m[8 + i] = r.z, m[12 + i] = r.w;
    }
    // The translation part (last column).
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // The rotation of the upper 3x3, assuming it has no shear.
    Quaternion rotation() const;

    // Full projective transform: divides by w.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform, ignoring the bottom row: faster for TRS matrices.
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Direction transform: no translation.
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    float determinant() const;
    // The zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    constexpr Matrix4x4 transpose() const {
        Matrix4x4 t;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) t.m[r * 4 + c] = m[c * 4 + r];
        return t;
    }
    bool isIdentity() const;

    // Translation * Rotation * Scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static constexpr Matrix4x4 Translate(const Vector3& v) {
        Matrix4x4 r = identity;
        r.m[12] = v.x, r.m[13] = v.y, r.m[14] = v.z;
        return r;
    }
    static constexpr Matrix4x4 Scale(const Vector3& v) {
        Matrix4x4 r;
        r.m[0] = v.x, r.m[5] = v.y, r.m[10] = v.z, r.m[15] = 1.0f;
        return r;
    }
    static Matrix4x4 Rotate(const Quaternion& q);
    // OpenGL perspective: vertical field of view in degrees, view space looking down -Z.
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    // OpenGL orthographic projection, view space looking down -Z.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // World-to-view for a camera at position with rotation, looking along its +Z (see the note above).
    static Matrix4x4 ViewFromCamera(const Vector3& position, const Quaternion& rotation);
};

inline constexpr Matrix4x4 Matrix4x4::identity{
    Vector4(1.0f, 0.0f, 0.0f, 0.0f), Vector4(0.0f, 1.0f, 0.0f, 0.0f), Vector4(0.0f, 0.0f, 1.0f, 0.0f),
    Vector4(0.0f, 0.0f, 0.0f, 1.0f)};
inline constexpr Matrix4x4 Matrix4x4::zero{};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}
// Exact, element by element.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

}  // namespace engine
