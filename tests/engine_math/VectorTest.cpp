/*
 * Checks the Vector2, Vector3 and Vector4 operations against values worked out by hand. EXPECT_EQ
 * uses the vector types' own equality, which for Vector3 accepts tiny differences, so many
 * computed results can be compared directly. Lengths and angles are plain floats and need a
 * tolerance of their own. The cross product and signed angle cases fix the left-handed axes that
 * the rotation code also relies on.
 */
#include <gtest/gtest.h>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "tests/engine_math/MathPrinters.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TEST(Vector3, EqualityIsApproximate) {
    // The two lines bracket the equality threshold: a difference of about 1e-6 is still equal, one
    // of 1e-4 is not.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
    // These run at compile time, so the constants and operators involved must stay constexpr or
    // this test no longer builds.
    static_assert(Vector3::forward == Vector3(0, 0, 1));
    static_assert(-Vector3::left == Vector3::right);
    static_assert(2.0f * Vector3::one - Vector3::one == Vector3::one);
}

TEST(Vector3, CrossFollowsLeftHandedAxes) {
    // The three products are one cycle, up, forward, right; swapping the operands of any of them
    // would flip the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
}

TEST(Vector3, NormalizedIsZeroForTinyVectors) {
    EXPECT_EQ(Vector3(3, 0, 4).normalized(), Vector3(0.6f, 0, 0.8f));
    // A vector this short gives zero instead of a unit vector, so its direction is lost and
    // callers must be ready for a zero result.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    Vector3 v(0, 5, 0);
    v.Normalize();
    EXPECT_EQ(v, Vector3::up);
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).magnitude(), 5.0f);
}

TEST(Vector3, AnglesInDegrees) {
    struct Case {
        Vector3 from, to;
        float angle, signedAboutUp;
    };
    // The sign follows the turn about up: forward to right is positive, forward to left negative.
    // For opposite vectors the cross product is zero and gives no side, and the result is +180. A
    // zero vector has no direction and gives 0.
    for (const Case& k :
         {Case{Vector3::forward, Vector3::right, 90, 90}, Case{Vector3::forward, Vector3::left, 90, -90},
          Case{Vector3::forward, Vector3::back, 180, 180}, Case{Vector3::forward, Vector3(1, 0, 1), 45, 45},
          Case{Vector3::zero, Vector3::right, 0, 0}}) {
        EXPECT_NEAR(Vector3::Angle(k.from, k.to), k.angle, 1e-3f) << k.from << " -> " << k.to;
        EXPECT_NEAR(Vector3::SignedAngle(k.from, k.to, Vector3::up), k.signedAboutUp, 1e-3f)
            << k.from << " -> " << k.to;
    }
}

TEST(Vector3, ProjectReflectClamp) {
    // The target need not be unit length: the dot product 8 divided by the squared length 4 is 2,
    // and 2 * (0, 2, 0) = (0, 4, 0). A zero target would divide by zero, so the next line expects
    // zero.
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up), Vector3(3, 0, 5));
    // Only the part along the normal flips: (1, -1, 0) - 2 * (-1) * (0, 1, 0) = (1, 1, 0).
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 1), 2), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, Vector3(10, 0, 0), 30), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, Vector3::one, 2), Vector3::one);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, Vector3::one, 2), Vector3(2, 2, 2));
}

TEST(Vector3, SlerpAndRotateTowardsFollowTheArc) {
    // Direction and length are blended separately: halfway between lengths 1 and 3 is 2, and
    // halfway along the quarter turn is 45 degrees.
    const Vector3 mid = Vector3::Slerp(Vector3::forward, Vector3::right * 3.0f, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::forward), 45.0f, 1e-3f);
    EXPECT_EQ(Vector3::Slerp(Vector3::forward, Vector3::right, 1.0f), Vector3::right);
    // Opposite ends leave the plane of the arc open, so only the length and the right angle to the
    // start are checked. A straight blend would pass through zero here.
    const Vector3 opposite = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
    EXPECT_NEAR(opposite.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(opposite, Vector3::forward), 0.0f, 1e-5f)
        << "opposite ends go round some perpendicular";

    // The turn limit is in radians, unlike the degrees that Angle returns, hence the conversion.
    // Length has its own limit: it may grow from 1 towards 2 by 0.5, which gives 1.5.
    const Vector3 turned =
        Vector3::RotateTowards(Vector3::forward, Vector3::right * 2.0f, 30 * Mathf::Deg2Rad, 0.5f);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward), 30.0f, 1e-3f);
    EXPECT_NEAR(turned.magnitude(), 1.5f, 1e-5f);
    // 10 radians is far more than the quarter turn needed, so the result stops at the target
    // instead of circling past it.
    EXPECT_EQ(Vector3::RotateTowards(Vector3::forward, Vector3::right, 10.0f, 1.0f), Vector3::right);
}

TEST(Vector3, SmoothDampReachesTarget) {
    Vector3 position, velocity;
    // velocity carries over between calls. 300 steps of 0.02 s make 6 s, 30 times the smoothing
    // time, enough for the position to count as equal to the target.
    for (int i = 0; i < 300; ++i)
        position = Vector3::SmoothDamp(position, Vector3(4, 0, 3), velocity, 0.2f, Mathf::Infinity, 0.02f);
    EXPECT_EQ(position, Vector3(4, 0, 3));
}

TEST(Vector2, PerpendicularSignedAngleAndConversions) {
    // A perpendicular is a quarter turn counterclockwise, the same direction in which the signed
    // angles below are positive.
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 1), Vector2(-1, 1)), 90.0f, 1e-3f);
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    // Multiplying two vectors works per component and is not a dot product: (1 * 3, 2 * 4) = (3,
    // 8).
    EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
    EXPECT_EQ(Vector2(1e-7f, 0).normalized(), Vector2::zero);
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(0, 4), 1), Vector2(0, 1));
}

TEST(Vector4, ConversionsAndArithmetic) {
    // Without an explicit w the fourth component is 0, which a matrix treats as a direction; pass
    // 1 for a point that should be translated.
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1.0f), Vector4(1, 2, 3, 1));
    EXPECT_EQ(Vector4(engine::Color::red), Vector4(1, 0, 0, 1));
    EXPECT_EQ(static_cast<Vector3>(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    // Doubling gives (2, 4, 6, 8), and subtracting one from each component leaves (1, 3, 5, 7).
    EXPECT_EQ(Vector4(1, 2, 3, 4) * 2.0f - Vector4::one, Vector4(1, 3, 5, 7));
    EXPECT_FLOAT_EQ(Vector4::Dot(Vector4(1, 2, 3, 4), Vector4::one), 10.0f);
    Vector4 v(1, 2, 3, 4);
    // Indexing returns something assignable, and index 3 refers to w itself, not to a copy.
    v[3] = 9;
    EXPECT_EQ(v.w, 9.0f);
}
