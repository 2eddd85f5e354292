/*
 * Checks Matrix4x4 storage, transform composition, inversion, projections and the camera view
 * matrix. Expected points come from quaternion and vector arithmetic or from hand-worked clip
 * coordinates, so the matrix code is not compared only with itself. Two local helpers return
 * assertion results that carry the differing values. The projection and view tests share one
 * convention: view space looks down -Z and visible depth maps to -1..1.
 */
#include <gtest/gtest.h>

#include "engine/core/Matrix4x4.h"
#include "tests/engine_math/MathPrinters.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    // Measures the length of the difference, so the tolerance bounds the whole error and not each
    // axis. A NaN component makes the comparison false and is reported as a failure.
    if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << actual << ", expected " << expected;
}

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f) {
    // The tolerance applies to each element on its own, and the first one outside it is reported
    // by its flat index. That index is row + 4 * column.
    for (int i = 0; i < 16; ++i) {
        if (std::abs(a.m[i] - b.m[i]) > tolerance)
            return ::testing::AssertionFailure() << "element " << i << ": " << a.m[i] << " vs " << b.m[i];
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(Matrix4x4, ColumnMajorLayout) {
    const Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
    // Element (row, column) is stored at m[row + 4 * column], so the translation in column 3
    // occupies m[12] to m[14], and t(0, 3) reads m[12]. Code that hands m to a graphics API
    // depends on this order.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.GetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(t.transpose().GetRow(3), Vector4(1, 2, 3, 1));
    Matrix4x4 s = Matrix4x4::identity;
    // The values run down the column, so row 2 of column 1 holds the third one, 7.
    s.SetColumn(1, Vector4(5, 6, 7, 8));
    EXPECT_EQ(s(2, 1), 7.0f);
    EXPECT_EQ(Matrix4x4().m[15], 0.0f) << "default is zero";
}

TEST(Matrix4x4, TRSScalesThenRotatesThenMoves) {
    const Vector3 position(10, -2, 5);
    const Quaternion rotation = Quaternion::Euler(30, -60, 15);
    const Vector3 scale(2, 0.5f, 3);
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 points[] = {Vector3::zero, Vector3::one, Vector3(-4, 2, 7)};
    for (const Vector3& p : points) {
        // The reference result is built without a matrix: scale first, then rotate, then add the
        // position. The scale differs per axis, so swapping scale and rotation would change the
        // answer.
        const Vector3 expected = position + rotation * Vector3::Scale(scale, p);
        EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected)) << p;
        // This variant divides by w. A TRS matrix has (0, 0, 0, 1) as its bottom row, so w stays 1
        // and both point functions must agree.
        EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected)) << p;
        // Directions take scale and rotation but not translation, hence no position in the
        // expected value.
        EXPECT_TRUE(Near(trs.MultiplyVector(p), rotation * Vector3::Scale(scale, p))) << p;
    }
    // The rightmost factor acts on a point first, so this product reads scale, rotate, translate
    // from right to left.
    EXPECT_TRUE(NearMatrix(
        trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale)));
    EXPECT_EQ(Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::identity, Vector3::one).rotation(),
              Quaternion::identity);
    EXPECT_EQ(Matrix4x4::Rotate(rotation).rotation(), rotation);
}

TEST(Matrix4x4, InverseUndoesTRS) {
    const Matrix4x4 trs =
        Matrix4x4::TRS(Vector3(3, 4, -5), Quaternion::Euler(20, 200, -35), Vector3(1.5f, 2, 0.25f));
    const Matrix4x4 inv = trs.inverse();
    // Both orders are checked because matrix multiplication does not commute.
    EXPECT_TRUE(NearMatrix(trs * inv, Matrix4x4::identity));
    EXPECT_TRUE(NearMatrix(inv * trs, Matrix4x4::identity));
    const Vector3 p(7, -1, 2);
    EXPECT_TRUE(Near(inv.MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p));
    // The determinant of a scale matrix is the product of its factors: 2 * 3 * 4 = 24.
    EXPECT_NEAR(Matrix4x4::Scale(Vector3(2, 3, 4)).determinant(), 24.0f, 1e-5f);
    // Flattening y makes the determinant 0, so no inverse exists. Callers can recognise this by
    // the zero matrix.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero) << "singular gives zero";
    EXPECT_TRUE(Matrix4x4::identity.inverse().isIdentity());
}

TEST(Matrix4x4, PerspectiveMapsKnownPointsToGLClipSpace) {
    // 90 degrees vertical, square, near 1, far 100; view space looks down -Z.
    const Matrix4x4 p = Matrix4x4::Perspective(90, 1, 1, 100);
    struct Case {
        Vector3 view, ndc;
    };
    // A 90 degree view has scale 1, so x and y are simply divided by the distance: (1, 0.5) at
    // distance 2 gives (0.5, 0.25). Depth is (101d - 200) / (99d): d = 2 gives 2/198 = 1/99, and d
    // = 3 gives 103/297. Depth is therefore not linear between near and far.
    for (const Case& k :
         {Case{{0, 0, -1}, {0, 0, -1}}, Case{{0, 0, -100}, {0, 0, 1}},
          Case{{1, 0.5f, -2}, {0.5f, 0.25f, 1.0f / 99.0f}}, Case{{-3, 3, -3}, {-1, 1, 103.0f / 297.0f}}}) {
        EXPECT_TRUE(Near(p.MultiplyPoint(k.view), k.ndc, 1e-5f)) << k.view;
    }
    EXPECT_NEAR((p * Vector4(1, 0.5f, -2, 1)).w, 2.0f, 1e-6f) << "w is the distance in front";
    // Aspect 2 doubles the visible width only, so at distance 1 the right edge is at x = 2 while
    // the top stays at y = 1.
    const Matrix4x4 wide = Matrix4x4::Perspective(90, 2, 1, 100);
    EXPECT_TRUE(Near(wide.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1)));
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoTheCube) {
    // Near and far are given as positive distances, although visible points have negative z. The
    // middle depth, (0.5 + 10) / 2 = 5.25, lands on 0 because depth is linear here.
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10);
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-4, -2, -0.5f)), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(4, 2, -10)), Vector3(1, 1, 1)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(0, 0, -5.25f)), Vector3(0, 0, 0)));
}

TEST(Matrix4x4, CameraViewPutsWhatTheCameraFacesInFront) {
    // A camera at z = -10 looking along +Z sees the origin 10 units ahead, on the -Z axis of GL view space.
    const Matrix4x4 view = Matrix4x4::ViewFromCamera(Vector3(0, 0, -10), Quaternion::identity);
    EXPECT_TRUE(Near(view.MultiplyPoint3x4(Vector3::zero), Vector3(0, 0, -10)));
    // A point level with the camera has view depth 0, which leaves only its sideways and upward
    // offset.
    EXPECT_TRUE(Near(view.MultiplyPoint3x4(Vector3(1, 2, -10)), Vector3(1, 2, 0)))
        << "right stays right, up stays up";
    // Turned to face +X, a point to its right (world -Z) lands at view +X.
    const Matrix4x4 turned = Matrix4x4::ViewFromCamera(Vector3::zero, Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(Near(turned.MultiplyPoint3x4(Vector3(5, 0, 0)), Vector3(0, 0, -5)));
    EXPECT_TRUE(Near(turned.MultiplyPoint3x4(Vector3(0, 0, -1)), Vector3(1, 0, 0)));
    // The view matrix stands on the right so that it acts before the projection. The origin is 10
    // units ahead, between near 0.3 and far 100, so its depth must fall strictly inside -1..1.
    const Vector3 ndc = (Matrix4x4::Perspective(60, 1, 0.3f, 100) * view).MultiplyPoint(Vector3::zero);
    EXPECT_NEAR(ndc.x, 0.0f, 1e-6f);
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
}
