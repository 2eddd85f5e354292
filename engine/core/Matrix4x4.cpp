/*
 * Builds, combines and inverts 4x4 float matrices stored column by column, so element (row, col)
 * is m[col * 4 + row] and a translation sits in m[12] to m[14]. Vectors are columns on the right,
 * so in a product the right-hand matrix acts first. TRS builds on Rotate, and ViewFromCamera on
 * TRS and inverse; its view space looks along negative z, which is what Perspective and Ortho take
 * as input.
 */
#include "engine/core/Matrix4x4.h"

namespace engine {

Quaternion Matrix4x4::rotation() const {
    // The third and second columns are where the z and y axes end up. The x column is not read, so
    // a mirroring along x does not show in the result.
    const Vector3 forward(m[8], m[9], m[10]);
    const Vector3 up(m[4], m[5], m[6]);
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    // With an affine matrix w stays 1 and the division changes nothing; it matters for
    // projections.
    const Vector4 r = *this * Vector4(p, 1.0f);
    // A point on the camera plane has no projection; leave it undivided rather than produce infinities.
    if (r.w == 0.0f) return {r.x, r.y, r.z};
    return {r.x / r.w, r.y / r.w, r.z / r.w};
}

float Matrix4x4::determinant() const {
    const float* a = m;
    // The s values are 2x2 determinants of the top two rows, the c values of the bottom two. The
    // sum pairs each s with the c of the two other columns: s0 covers columns 0 and 1, c5 columns
    // 2 and 3.
    const float s0 = a[0] * a[5] - a[4] * a[1], s1 = a[0] * a[9] - a[8] * a[1],
                s2 = a[0] * a[13] - a[12] * a[1];
    const float s3 = a[4] * a[9] - a[8] * a[5], s4 = a[4] * a[13] - a[12] * a[5],
                s5 = a[8] * a[13] - a[12] * a[9];
    const float c5 = a[10] * a[15] - a[14] * a[11], c4 = a[6] * a[15] - a[14] * a[7],
                c3 = a[6] * a[11] - a[10] * a[7];
    const float c2 = a[2] * a[15] - a[14] * a[3], c1 = a[2] * a[11] - a[10] * a[3],
                c0 = a[2] * a[7] - a[6] * a[3];
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactors via 2x2 sub-determinants of the top two and bottom two rows, in double for accuracy.
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = m[i];
    auto at = [&](int row, int col) { return a[col * 4 + row]; };
    const double s0 = at(0, 0) * at(1, 1) - at(1, 0) * at(0, 1);
    const double s1 = at(0, 0) * at(1, 2) - at(1, 0) * at(0, 2);
    const double s2 = at(0, 0) * at(1, 3) - at(1, 0) * at(0, 3);
    const double s3 = at(0, 1) * at(1, 2) - at(1, 1) * at(0, 2);
    const double s4 = at(0, 1) * at(1, 3) - at(1, 1) * at(0, 3);
    const double s5 = at(0, 2) * at(1, 3) - at(1, 2) * at(0, 3);
    const double c5 = at(2, 2) * at(3, 3) - at(3, 2) * at(2, 3);
    const double c4 = at(2, 1) * at(3, 3) - at(3, 1) * at(2, 3);
    const double c3 = at(2, 1) * at(3, 2) - at(3, 1) * at(2, 2);
    const double c2 = at(2, 0) * at(3, 3) - at(3, 0) * at(2, 3);
    const double c1 = at(2, 0) * at(3, 2) - at(3, 0) * at(2, 2);
    const double c0 = at(2, 0) * at(3, 1) - at(3, 0) * at(2, 1);
    const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The test is exact, so a nearly singular matrix is still inverted. A TRS with one scale axis
    // at 0 has a zero column, gives det 0 and ends here.
    if (det == 0.0 || !std::isfinite(det)) return zero;
    const double k = 1.0 / det;
    double r[4][4];
    // Each entry is a signed cofactor of the transposed position, divided by the determinant. The
    // first two result columns use the c values, the last two the s values.
    r[0][0] = (at(1, 1) * c5 - at(1, 2) * c4 + at(1, 3) * c3) * k;
    r[0][1] = (-at(0, 1) * c5 + at(0, 2) * c4 - at(0, 3) * c3) * k;
    r[0][2] = (at(3, 1) * s5 - at(3, 2) * s4 + at(3, 3) * s3) * k;
    r[0][3] = (-at(2, 1) * s5 + at(2, 2) * s4 - at(2, 3) * s3) * k;
    r[1][0] = (-at(1, 0) * c5 + at(1, 2) * c2 - at(1, 3) * c1) * k;
    r[1][1] = (at(0, 0) * c5 - at(0, 2) * c2 + at(0, 3) * c1) * k;
    r[1][2] = (-at(3, 0) * s5 + at(3, 2) * s2 - at(3, 3) * s1) * k;
    r[1][3] = (at(2, 0) * s5 - at(2, 2) * s2 + at(2, 3) * s1) * k;
    r[2][0] = (at(1, 0) * c4 - at(1, 1) * c2 + at(1, 3) * c0) * k;
    r[2][1] = (-at(0, 0) * c4 + at(0, 1) * c2 - at(0, 3) * c0) * k;
    r[2][2] = (at(3, 0) * s4 - at(3, 1) * s2 + at(3, 3) * s0) * k;
    r[2][3] = (-at(2, 0) * s4 + at(2, 1) * s2 - at(2, 3) * s0) * k;
    r[3][0] = (-at(1, 0) * c3 + at(1, 1) * c1 - at(1, 2) * c0) * k;
    r[3][1] = (at(0, 0) * c3 - at(0, 1) * c1 + at(0, 2) * c0) * k;
    r[3][2] = (-at(3, 0) * s3 + at(3, 1) * s1 - at(3, 2) * s0) * k;
    r[3][3] = (at(2, 0) * s3 - at(2, 1) * s1 + at(2, 2) * s0) * k;
    Matrix4x4 out;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) out(row, col) = static_cast<float>(r[row][col]);
    return out;
}

bool Matrix4x4::isIdentity() const {
    // Exact comparison: a matrix that is off by one rounding step is not the identity.
    return *this == identity;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    // Expects a unit quaternion, as nothing is normalised here. A quarter turn about z has z = w =
    // 0.7071, so zz and wz are 0.5; the first column becomes (0, 1, 0) and x turns into y.
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // This and the projection builders write only some entries, so they rely on a new Matrix4x4
    // being all zeros.
    Matrix4x4 r;
    r(0, 0) = 1.0f - 2.0f * (yy + zz);
    r(0, 1) = 2.0f * (xy - wz);
    r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz);
    r(1, 1) = 1.0f - 2.0f * (xx + zz);
    r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy);
    r(2, 1) = 2.0f * (yz + wx);
    r(2, 2) = 1.0f - 2.0f * (xx + yy);
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 r = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        // Scaling columns equals multiplying by the scale on the right: points are scaled along
        // their local axes first, then rotated, then moved.
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r.m[12] = position.x, r.m[13] = position.y, r.m[14] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    // fovDeg is the full vertical angle. At 90 degrees f is 1, and an aspect of 2 then halves the
    // x scale.
    const float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // Maps the near plane to -1 and the far plane to 1 after the division by w. With planes 1 and
    // 3 the two entries are -2 and -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zFar * zNear / depth;
    // Makes w equal to -z, the distance in front of the camera, which produces the perspective
    // shrink.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    // Opposite bounds must differ, as each difference is a divisor. With left 0 and right 800 the
    // scale is 0.0025 and the offset -1, so x = 800 lands on 1.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::ViewFromCamera(const Vector3& position, const Quaternion& rotation) {
    // The inverse brings world points into the camera's own space, where forward is positive z;
    // the flip then makes points ahead negative in z. The order matters, since the flip must act
    // last.
    return Scale(Vector3(1.0f, 1.0f, -1.0f)) * TRS(position, rotation, Vector3::one).inverse();
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Filled apart from both inputs, so a = a * b works.
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    }
    return r;
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

}  // namespace engine
