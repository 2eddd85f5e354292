/*
 * Stores a box as centre and half-size and derives the corners on demand; the containment, overlap
 * and distance tests work from min() and max(). Encapsulate grows the box by its corners, and
 * SetMinMax turns them back into centre and extents.
 */
#pragma once
// An axis-aligned box: centre and half-size, as meshes, renderers and colliders report it.
#include "engine/core/Mathf.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // Half the size

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max) {
        // Extents come first because the centre is built from them: corners at 2 and 6 give
        // extents 2, then centre 4.
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    constexpr bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        // Inclusive at both ends, so a point on a face counts as inside.
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& o) const {
        const Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    Vector3 ClosestPoint(const Vector3& p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }
    float SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }
    void Encapsulate(const Vector3& p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    // The amount is growth in full size, so Expand(2) moves each face out by 1.
    void Expand(float amount) { extents += Vector3::one * (amount * 0.5f); }
    // The world box around this local box carried by an affine matrix.
    Bounds Transformed(const Matrix4x4& m) const {
        const Vector3 c = m.MultiplyPoint3x4(center);
        Vector3 e;
        for (int row = 0; row < 3; ++row) {
            // Absolute values add up the reach of the local axes whatever their sign: a row (0,
            // -1, 0) with extents (1, 2, 3) gives 2.
            e[row] = Mathf::Abs(m(row, 0)) * extents.x + Mathf::Abs(m(row, 1)) * extents.y +
                     Mathf::Abs(m(row, 2)) * extents.z;
        }
        // The fields are set directly because the two-argument constructor takes a full size and
        // would halve e.
        Bounds out;
        out.center = c;
        out.extents = e;
        return out;
    }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}

}  // namespace engine
