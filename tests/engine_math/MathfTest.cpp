/*
 * Checks the scalar helpers of Mathf against tables of inputs and hand-worked results. Three-float
 * functions go through one shared table runner, while the other tables declare a local Case struct
 * and loop over it. Most checks are non-fatal, so a single run reports each bad row, and the
 * streamed text names the inputs. Tolerances follow the size of the numbers involved, and exact
 * comparison is kept for results that must not be off at all.
 */
#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "tests/engine_math/MathPrinters.h"

using engine::Mathf;

namespace {

struct Case3 {
    float a, b, c, expected;
};

// Runs one three-argument function over a table. The plain function pointer parameter also selects
// the matching overload when fn has several. The name is used only in the failure text, because a
// pointer cannot print its own.
void ExpectTable(const char* name, float (*fn)(float, float, float), std::initializer_list<Case3> cases) {
    for (const Case3& k : cases) {
        EXPECT_NEAR(fn(k.a, k.b, k.c), k.expected, 1e-5f)
            << name << "(" << k.a << ", " << k.b << ", " << k.c << ")";
    }
}

}  // namespace

TEST(Mathf, MoveTowardsStopsAtTargetAndHandlesNegativeDelta) {
    // The step is limited by the distance left, so 0 towards 10 by 20 gives 10. A negative step
    // moves away from the target without a limit: 0 towards 10 by -2 gives -2.
    ExpectTable(
        "MoveTowards", Mathf::MoveTowards,
        {{0, 10, 3, 3}, {10, 0, 3, 7}, {0, 10, 20, 10}, {5, 5, 1, 5}, {0, 10, 10, 10}, {0, 10, -2, -2}});
}

TEST(Mathf, RepeatWrapsIntoRange) {
    struct Case {
        float t, length, expected;
    };
    // Negative input wraps upwards instead of mirroring: -1 with length 3 becomes -1 + 3 = 2. The
    // length itself is outside the range, so 3 gives 0. The tolerance is looser here because
    // neighbouring floats near 725 are already about 6e-5 apart.
    for (const Case& k : {Case{0, 3, 0}, Case{3, 3, 0}, Case{4.5f, 3, 1.5f}, Case{-1, 3, 2}, Case{-3, 3, 0},
                          Case{725, 360, 5}, Case{-10, 360, 350}}) {
        EXPECT_NEAR(Mathf::Repeat(k.t, k.length), k.expected, 1e-4f)
            << "Repeat(" << k.t << ", " << k.length << ")";
    }
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
    struct Case {
        float t, length, expected;
    };
    // The pattern repeats every 2 * length. For t = 5.5 and length 2, 5.5 - 4 = 1.5 is still on
    // the rising half; t = -1 wraps to 3, which is on the falling half and gives 4 - 3 = 1.
    for (const Case& k : {Case{0, 2, 0}, Case{1, 2, 1}, Case{2, 2, 2}, Case{3, 2, 1}, Case{4, 2, 0},
                          Case{5.5f, 2, 1.5f}, Case{-1, 2, 1}}) {
        EXPECT_NEAR(Mathf::PingPong(k.t, k.length), k.expected, 1e-5f)
            << "PingPong(" << k.t << ", " << k.length << ")";
    }
}

TEST(Mathf, DeltaAngleIsShortestSignedDifference) {
    struct Case {
        float current, target, expected;
    };
    // Exactly half a turn has two equally short answers, and the positive one is expected: targets
    // 180, -180 and 540 from 0 all give 180. Whole turns drop out, so -720 to 45 is just 45.
    for (const Case& k :
         {Case{0, 90, 90}, Case{90, 0, -90}, Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180},
          Case{0, -180, 180}, Case{0, 540, 180}, Case{-720, 45, 45}, Case{1080, 1081, 1}}) {
        EXPECT_NEAR(Mathf::DeltaAngle(k.current, k.target), k.expected, 1e-3f)
            << "DeltaAngle(" << k.current << ", " << k.target << ")";
    }
}

TEST(Mathf, AngleHelpersTakeTheShortWayAround) {
    // The result is not wrapped back into 0..360: 350 plus half of the 20 degree difference is
    // 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    // With t held to 1 the full difference of -20 is applied to 10, giving -10 rather than the
    // equivalent 350.
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2.0f), -10.0f, 1e-4f) << "t is clamped";
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // The difference is 20, less than the step of 30, so the answer is the target 10 and not 370,
    // the same direction counted on from 350.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f, 1e-4f)
        << "within reach lands on the target as given";
}

TEST(Mathf, InterpolationClampsAndInverts) {
    ExpectTable("Lerp", Mathf::Lerp,
                {{0, 10, 0.25f, 2.5f}, {0, 10, -1, 0}, {0, 10, 2, 10}, {10, 0, 0.5f, 5}});
    ExpectTable("LerpUnclamped", Mathf::LerpUnclamped, {{0, 10, -1, -10}, {0, 10, 2, 20}});
    // The ends may be reversed: for 10 to 0 and value 2.5, (2.5 - 10) / (0 - 10) = 0.75. Equal
    // ends would divide by zero, so that row pins the result to 0.
    ExpectTable("InverseLerp", Mathf::InverseLerp,
                {{0, 10, 2.5f, 0.25f}, {10, 0, 2.5f, 0.75f}, {0, 10, 20, 1}, {0, 10, -5, 0}, {3, 3, 3, 0}});
    // The curve is 3t² - 2t³ between the ends: t = 0.25 gives 0.1875 - 0.03125 = 0.15625. The last
    // row lies past the upper end and must stay at 4.
    ExpectTable("SmoothStep", Mathf::SmoothStep,
                {{0, 1, 0, 0}, {0, 1, 0.5f, 0.5f}, {0, 1, 1, 1}, {0, 1, 0.25f, 0.15625f}, {2, 4, 5, 4}});
}

TEST(Mathf, RoundingHalvesGoToEven) {
    struct Case {
        float f;
        int round, floor, ceil;
    };
    // Halves go to the even neighbour, so 0.5 and 2.5 round down to 0 and 2 while 1.5 rounds up to
    // 2. Rounding -0.5 may yield negative zero, which still compares equal to 0.
    for (const Case& k :
         {Case{0.5f, 0, 0, 1}, Case{1.5f, 2, 1, 2}, Case{2.5f, 2, 2, 3}, Case{-0.5f, 0, -1, 0},
          Case{-1.5f, -2, -2, -1}, Case{1.4f, 1, 1, 2}, Case{-2.6f, -3, -3, -2}}) {
        EXPECT_EQ(Mathf::RoundToInt(k.f), k.round) << k.f;
        EXPECT_EQ(Mathf::Round(k.f), static_cast<float>(k.round)) << k.f;
        EXPECT_EQ(Mathf::FloorToInt(k.f), k.floor) << k.f;
        EXPECT_EQ(Mathf::CeilToInt(k.f), k.ceil) << k.f;
    }
}

TEST(Mathf, ScalarHelpersEdgeValues) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    // 1e-7 is enough to reach the next float above 1, so this pair differs by a single
    // representable step.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    // The element type has to be spelled out, since a bare empty brace list gives the compiler
    // nothing to deduce it from.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f) << "empty list gives 0";
    // Mixed float and int arguments pick the float overload.
    const float x = 1.5f;
    EXPECT_EQ(Mathf::Clamp(x, 0, 1), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-4, 0, 3), 0);
    EXPECT_EQ(Mathf::Abs(-3), 3);
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int value;
        bool isPower;
        int closest, next;
    };
    // Ties go to the larger power: 3 lies midway between 2 and 4 and gives 4, and 6 gives 8. 5 is
    // nearer to 4, yet its next power is 8. Zero and negative values count as non-powers and give
    // 1 for both queries.
    for (const Case& k : {Case{0, false, 1, 1}, Case{1, true, 1, 1}, Case{2, true, 2, 2},
                          Case{3, false, 4, 4}, Case{5, false, 4, 8}, Case{6, false, 8, 8},
                          Case{100, false, 128, 128}, Case{1024, true, 1024, 1024}, Case{-8, false, 1, 1}}) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(k.value), k.isPower) << k.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(k.value), k.closest) << k.value;
        EXPECT_EQ(Mathf::NextPowerOfTwo(k.value), k.next) << k.value;
    }
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float value = 0.0f, velocity = 0.0f;
    float previous = value;
    for (int i = 0; i < 200; ++i) {
        // velocity is read and updated by each call, so it must be carried from step to step
        // unchanged. 200 steps of 0.02 s make 4 s, over 13 times the smoothing time of 0.3 s,
        // which leaves ample time to settle.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        ASSERT_LE(value, 10.0f) << "step " << i;
        // Each value must be at least the one before it, which rules out oscillation as well as
        // overshoot. The fatal assertion ends the test at the first bad step instead of repeating
        // the failure.
        ASSERT_GE(value, previous) << "step " << i;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // Clearing the velocity matters: what is left from the first run would otherwise feed into the
    // speed limit check.
    value = 0.0f, velocity = 0.0f;
    value = Mathf::SmoothDamp(value, 100.0f, velocity, 1.0f, 5.0f, 0.1f);
    EXPECT_LE(value, 0.5f + 1e-4f) << "max speed 5 over 0.1 s";

    // A non-zero velocity shows that it is the zero time step, not a lack of motion, that keeps
    // the value at 2. The comparison is exact, so a division by the time step would show up here.
    velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(2.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 2.0f)
        << "no time, no move";
}
