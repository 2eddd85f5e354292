/*
 * Checks Quaternion: Euler angles, axis-angle form, composition, look rotations, interpolation and
 * degenerate input. Most tests rotate known vectors or compare the angle between two rotations,
 * because q and -q stand for the same rotation and comparing components would tell them apart. The
 * expected values fix the conventions: degrees, left-handed turns, and Euler order Z, then X, then
 * Y. Zero-length input is covered too, where plain normalisation would divide by zero.
 */
#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "tests/engine_math/MathPrinters.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Same rotation, whatever the sign of the quaternion.
::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b) {
    // The tolerance of 0.01 degrees is in the unit that Angle returns.
    if (Quaternion::Angle(a, b) < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << Quaternion::Angle(a, b) << " degrees";
}

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    // Compares by distance, so small errors on several axes add up against a single tolerance.
    if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << actual << ", expected " << expected;
}

}  // namespace

TEST(Quaternion, EulerReadBackIsNormalisedAndRebuildsTheRotation) {
    struct Case {
        Vector3 input;
        Vector3 expected;  // The canonical angles eulerAngles() reads back.
    };
    // Whole turns are removed per axis: (370, -400, 725) becomes (10, 320, 5). An x past 90 is
    // folded back as 180 - x with half a turn added to y and z, so (120, 30, 40) becomes (60, 210,
    // 220). At x = 90 or 270, y and z turn about the same line, so only their combination is
    // defined and z reads as 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{370, -400, 725}, {10, 320, 5}},
        {{-370, 1080, -1}, {350, 0, 359}},
        {{89, 10, 20}, {89, 10, 20}},
        {{120, 30, 40}, {60, 210, 220}},  // Past the pole: the same rotation with x back in range.
        {{180, 0, 0}, {0, 180, 180}},
        {{0, 180, 0}, {0, 180, 0}},
        {{0, 0, 270}, {0, 0, 270}},
        {{90, 30, 0}, {90, 30, 0}},    // Straight down: all the turn goes to y.
        {{-90, 45, 0}, {270, 45, 0}},  // Straight up.
        {{270, 0, 0}, {270, 0, 0}},
        {{45, 359.5f, 0.25f}, {45, 359.5f, 0.25f}},
    };
    for (const Case& k : cases) {
        const Quaternion q = Quaternion::Euler(k.input);
        const Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            // The range is half-open, so 360 itself must be read back as 0.
            EXPECT_GE(e[i], 0.0f) << "input " << k.input << " read " << e;
            EXPECT_LT(e[i], 360.0f) << "input " << k.input << " read " << e;
            // Comparing through DeltaAngle accepts readings on either side of the wrap: 359.999
            // counts as 0.001 away from 0, where a plain subtraction would see almost a full turn.
            EXPECT_NEAR(Mathf::DeltaAngle(e[i], k.expected[i]), 0.0f, 0.01f)
                << "input " << k.input << " read " << e << " axis " << i;
        }
        // Angles can be expressed in more than one way, so the final test is that the ones read
        // back build the same rotation.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << "input " << k.input;
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler, vector, expected;
    };
    // Each row turns about two axes whose order matters; swapping them would send the vector
    // somewhere else.
    for (const Case& k : {
             // Z then X then Y: pitch down first, yaw then leaves down alone.
             Case{{90, 90, 0}, Vector3::forward, Vector3::down},
             // Roll turns up to left, then yaw turns left to forward.
             Case{{0, 90, 90}, Vector3::up, Vector3::forward},
             // Roll turns right to up, then pitch turns up to forward.
             Case{{90, 0, 90}, Vector3::right, Vector3::forward},
         }) {
        EXPECT_TRUE(Near(Quaternion::Euler(k.euler) * k.vector, k.expected)) << "Euler" << k.euler;
    }
    const Vector3 angles[] = {{10, 20, 30}, {-75, 140, 200}, {300, -45, 15}};
    for (const Vector3& a : angles) {
        // The rightmost factor is applied first, so the product is written Y * X * Z to get the
        // order Z, X, Y.
        const Quaternion composed = Quaternion::AngleAxis(a.y, Vector3::up) *
                                    Quaternion::AngleAxis(a.x, Vector3::right) *
                                    Quaternion::AngleAxis(a.z, Vector3::forward);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(a), composed)) << a;
    }
}

TEST(Quaternion, RotationsAreLeftHanded) {
    struct Case {
        const char* name;
        Quaternion rotation;
        Vector3 vector, expected;
    };
    // Positive angles turn forward to right about up, forward to down about right, and up to left
    // about forward. The negative rows check the opposite direction. A zero axis defines no
    // rotation, so its vector must come back unchanged.
    for (const Case& k : {
             Case{"Euler(0,90,0)*forward", Quaternion::Euler(0, 90, 0), Vector3::forward, Vector3::right},
             Case{"AngleAxis(90,up)*forward", Quaternion::AngleAxis(90, Vector3::up), Vector3::forward,
                  Vector3::right},
             Case{"Euler(90,0,0)*forward", Quaternion::Euler(90, 0, 0), Vector3::forward, Vector3::down},
             Case{"Euler(-90,0,0)*forward", Quaternion::Euler(-90, 0, 0), Vector3::forward, Vector3::up},
             Case{"Euler(0,0,90)*up", Quaternion::Euler(0, 0, 90), Vector3::up, Vector3::left},
             Case{"AngleAxis(90,right)*up", Quaternion::AngleAxis(90, Vector3::right), Vector3::up,
                  Vector3::forward},
             Case{"AngleAxis(-90,up)*right", Quaternion::AngleAxis(-90, Vector3::up), Vector3::right,
                  Vector3::forward},
             Case{"AngleAxis(90,zero)", Quaternion::AngleAxis(90, Vector3::zero), Vector3::right,
                  Vector3::right},
         }) {
        EXPECT_TRUE(Near(k.rotation * k.vector, k.expected)) << k.name;
    }
}

TEST(Quaternion, CompositionAndInverse) {
    const Quaternion a = Quaternion::Euler(10, 70, -30);
    const Quaternion b = Quaternion::Euler(-45, 5, 120);
    const Vector3 v(1, -2, 0.5f);
    // a * b means b first, then a. The two sides agree only if the quaternion product and vector
    // rotation follow the same order.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v));
    EXPECT_EQ(a * Quaternion::Inverse(a), Quaternion::identity);
    EXPECT_EQ(Quaternion::identity * a, a);
    EXPECT_NE(a, b);
    EXPECT_TRUE(Near(Quaternion::identity * v, v));
}

TEST(Quaternion, AngleAxisRoundTrip) {
    // The axis is made unit length so that it can be compared directly with the one read back.
    const Vector3 axis = Vector3(1, 2, -1).normalized();
    float angle = 0;
    Vector3 readAxis;
    Quaternion::AngleAxis(75, axis).ToAngleAxis(angle, readAxis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    EXPECT_TRUE(Near(readAxis, axis));
    // The same output variables are reused, so the old 75 degrees and axis must be overwritten.
    // With no turn every axis would fit, and callers can rely on getting +X.
    Quaternion::identity.ToAngleAxis(angle, readAxis);
    EXPECT_NEAR(angle, 0.0f, 1e-3f);
    EXPECT_TRUE(Near(readAxis, Vector3::right)) << "a defined axis for no rotation";
}

TEST(Quaternion, LookRotationFacesForwardAndKeepsUp) {
    // None of these directions is parallel to up, because the roll checks below have no meaning
    // there. Several are not unit length, which shows that callers need not normalise first.
    const Vector3 directions[] = {Vector3::forward, Vector3::right,    Vector3::back,        Vector3::left,
                                  Vector3(1, 1, 1), Vector3(0, -3, 1), Vector3(-2, 0.5f, -1)};
    for (const Vector3& d : directions) {
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::forward, d.normalized())) << "forward " << d;
        // A level right vector rules out roll but would also allow an upside-down result; the next
        // check excludes that.
        EXPECT_NEAR(Vector3::Dot(q * Vector3::right, Vector3::up), 0.0f, 1e-5f) << "no roll for " << d;
        EXPECT_GT(Vector3::Dot(q * Vector3::up, Vector3::up), 0.0f) << "upright for " << d;
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    // The up hint is +X, so the local up has to tilt from +Y to +X. A roll of +90 takes up to
    // left, hence -90 here.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward, Vector3::right),
                             Quaternion::Euler(0, 0, -90)));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // When forward is parallel to up the hint cannot settle the roll, so only the facing direction
    // is checked.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up))
        << "forward parallel to up";
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down * 2.0f) * Vector3::forward, Vector3::down));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case {
        Vector3 from, to;
    };
    // The rows with opposite directions have no unique rotation axis, since any perpendicular one
    // works. The last row has parallel vectors of different length and needs no turn at all.
    for (const Case& k : {Case{Vector3::forward, Vector3::right}, Case{Vector3::up, Vector3(1, 1, 0)},
                          Case{Vector3::forward, Vector3::back}, Case{Vector3::right, Vector3::left},
                          Case{Vector3(1, 2, 3), Vector3(1, 2, 3) * 5.0f}}) {
        // Rotation keeps length, so both sides are normalised and only the directions are
        // compared.
        EXPECT_TRUE(Near(Quaternion::FromToRotation(k.from, k.to) * k.from.normalized(), k.to.normalized()))
            << k.from << " -> " << k.to;
    }
}

TEST(Quaternion, SlerpLerpAndRotateTowards) {
    // Both rotations turn about y and lie 90 degrees apart, so expected results can be worked out
    // as plain angles: halfway is 10 + 45 = 55.
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 100, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 1), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2), b) << "t is clamped";
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 55, 0)));
    // Without the clamp, t = 2 carries on past b: 10 + 2 * 90 = 190.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::Euler(0, 190, 0)));
    // Halfway is where normalised linear blending and the arc coincide by symmetry, so the same
    // angle can be expected from both.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 55, 0)));
    // The short way round, even when the quaternions sit on opposite hemispheres.
    const Quaternion flipped(-b.x, -b.y, -b.z, -b.w);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, flipped, 0.5f), Quaternion::Euler(0, 55, 0)));
    // From 350 to 10 the short way is 20 degrees through 0, so the middle is no rotation instead
    // of 180.
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f),
                     Quaternion::identity));

    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    // This must be exactly 0, although rounding in the dot product could otherwise leave a tiny
    // angle.
    EXPECT_EQ(Quaternion::Angle(a, a), 0.0f);
    // The step is in degrees: 10 + 30 = 40. The call after it asks for 200 with only 90 left, and
    // must stop at b.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 40, 0)));
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 200), b);
}

TEST(Quaternion, NormalizeAndInverseOfDegenerateInput) {
    const Quaternion q = Quaternion(0, 2, 0, 2).normalized();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    // A zero quaternion has no direction to keep, so normalising and inverting both fall back to
    // identity, and its Euler angles read as zero.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
    EXPECT_EQ(Quaternion::Inverse(Quaternion(0, 0, 0, 0)), Quaternion::identity);
    EXPECT_EQ(Quaternion(0, 0, 0, 0).eulerAngles(), Vector3::zero);
}
