/*
 * Stores a box as centre and half-size and derives its corners on demand. Growing goes through
 * SetMinMax, and the tests compare corners axis by axis.
 */
#pragma once
// An axis-aligned box given by centre and half-size, as meshes and renderers report it.
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size but stores half of it: size (2, 4, 6) gives extents (1, 2, 3).
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    // Needs mn <= mx on each axis, or an extent goes negative and Contains rejects every point.
    // For -1 and 3 on one axis the extent is 2 and the centre 1.
    constexpr void SetMinMax(const Vector3& mn, const Vector3& mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }
    constexpr bool Contains(const Vector3& p) const {
        const Vector3 a = min(), b = max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    constexpr bool Intersects(const Bounds& o) const {
        const Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        // Boxes that only touch count as intersecting.
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    // The world box around this local box carried by an affine matrix.
    Bounds Transformed(const Matrix4x4& m) const {
        const Vector3 c = m.MultiplyPoint3x4(center);
        Vector3 e;
        for (int row = 0; row < 3; ++row) {
            // Absolute values add up each local axis's reach whatever its sign. Half-size (1, 1,
            // 1) turned 45 degrees about y gives 0.707 + 0.707 = 1.414 in x and z, and 1 in y.
            e[row] = Mathf::Abs(m(row, 0)) * extents.x + Mathf::Abs(m(row, 1)) * extents.y +
                     Mathf::Abs(m(row, 2)) * extents.z;
        }
        Bounds out;
        out.center = c;
        out.extents = e;
        return out;
    }
};

}  // namespace engine
