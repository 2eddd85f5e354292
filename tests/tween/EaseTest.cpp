/*
 * Checks the easing curves through both ways of evaluating them, the direct call and the function
 * object fetched per curve. Curves are reached by casting integers to the enum, so values outside
 * the range can be tried too. The tests move from end points to hand-worked values, then to
 * symmetry, overshoot and the identity of the fetched functions. No engine or scheduler is needed,
 * and no test depends on another.
 */
#include "tween/Ease.h"

#include <gtest/gtest.h>

using Kestrune::Ease;
using Type = Ease::Type;

namespace {

// Casts below cover values 0 to 30. The value 31 also serves further down as the first one past
// the end, so adding a curve means changing this number and those rows together.
constexpr int kCurves = 31;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kCurves; ++i) {
        const auto type = static_cast<Type>(i);
        EXPECT_NEAR(Ease::Interpolate(0.0f, type), 0.0f, 1e-5f) << "curve " << i;
        EXPECT_NEAR(Ease::Interpolate(1.0f, type), 1.0f, 1e-5f) << "curve " << i;
        // Both forms compute the same formulas.
        for (float p : {0.1f, 0.25f, 0.5f, 0.7f, 0.95f})
            EXPECT_EQ((*Ease::GetFunction(type))(p), Ease::Interpolate(p, type))
                << "curve " << i << " at " << p;
    }
    // The usual exponential 2^(10(p-1)) gives about 0.00098 at 0 rather than 0. These two lines
    // ask for the exact end points, with no tolerance to hide a residue.
    EXPECT_EQ(Ease::Interpolate(0.0f, Type::ExpoIn), 0.0f);
    EXPECT_EQ(Ease::Interpolate(1.0f, Type::ExpoOut), 1.0f);
}

TEST(Ease, KeyValues) {
    struct Row {
        Type type;
        float p;
        float expected;
        float tolerance;
    };
    // A zero tolerance is possible where inputs and results are exact in binary: CubicInOut at
    // 0.75 is 1 - 4 * 0.25^3 = 0.9375. The last two rows pin the fallback, where a type outside
    // the enum returns its progress unchanged.
    const Row rows[] = {
        {Type::QuadOut, 0.5f, 0.75f, 0.0f},        {Type::CubicInOut, 0.25f, 0.0625f, 0.0f},
        {Type::CubicInOut, 0.75f, 0.9375f, 0.0f},  {Type::BounceOut, 0.5f, 0.71875f, 1e-6f},
        {Type::BackIn, 0.5f, -0.375f, 1e-6f},      {Type::ElasticOut, 0.5f, 1.0221f, 1e-4f},
        {Type::Linear, 0.3f, 0.3f, 0.0f},          {Type::QuadOutIn, 0.5f, 0.5f, 1e-6f},
        {Type::SineInOut, 0.5f, 0.5f, 1e-6f},      {Type::ExpoInOut, 0.5f, 0.5f, 1e-6f},
        {static_cast<Type>(31), 0.3f, 0.3f, 0.0f}, {static_cast<Type>(-1), 0.3f, 0.3f, 0.0f},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(Ease::Interpolate(row.p, row.type), row.expected, row.tolerance)
            << "curve " << static_cast<int>(row.type) << " at " << row.p;
    }
}

TEST(Ease, InAndOutCurvesMirrorEachOther) {
    const std::pair<Type, Type> pairs[] = {
        {Type::QuadIn, Type::QuadOut},   {Type::CubicIn, Type::CubicOut},
        {Type::QuartIn, Type::QuartOut}, {Type::QuintIn, Type::QuintOut},
        {Type::SineIn, Type::SineOut},   {Type::CircIn, Type::CircOut},
        {Type::ExpoIn, Type::ExpoOut},   {Type::ElasticIn, Type::ElasticOut},
        {Type::BackIn, Type::BackOut},   {Type::BounceIn, Type::BounceOut},
    };
    // An in-curve is its out-curve turned by half a turn: QuadIn at 0.3 is 0.09, and 1 -
    // QuadOut(0.7) is 1 - 0.91.
    for (const auto& [in, out] : pairs) {
        for (float p : {0.1f, 0.3f, 0.5f, 0.8f})
            EXPECT_NEAR(Ease::Interpolate(p, in), 1.0f - Ease::Interpolate(1.0f - p, out), 2e-5f)
                << "curves " << static_cast<int>(in) << "/" << static_cast<int>(out) << " at " << p;
    }
    const Type inOut[] = {Type::QuadOutIn, Type::CubicInOut, Type::QuartInOut, Type::QuintInOut,
                          Type::SineInOut, Type::CircInOut,  Type::ExpoInOut,  Type::ElastinInOut,
                          Type::BackInOut, Type::BounceInOut};
    // Two-sided curves mirror around (0.5, 0.5), so values at p and 1 - p add up to 1, as with
    // CubicInOut: 0.0625 + 0.9375. The pair 0.45 and 0.55 checks close to the join of the halves.
    for (Type type : inOut) {
        for (float p : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(Ease::Interpolate(p, type) + Ease::Interpolate(1.0f - p, type), 1.0f, 2e-5f)
                << "curve " << static_cast<int>(type) << " at " << p;
    }
}

// Leaving 0 to 1 is part of these curves, so clamping the result would fail here.
TEST(Ease, OvershootingCurvesLeaveTheUnitRange) {
    EXPECT_LT(Ease::Interpolate(0.3f, Type::BackIn), 0.0f);
    EXPECT_GT(Ease::Interpolate(0.7f, Type::BackOut), 1.0f);
    EXPECT_GT(Ease::Interpolate(0.5f, Type::ElasticOut), 1.0f);
    EXPECT_LT(Ease::Interpolate(0.1f, Type::BackInOut), 0.0f);
}

// Compares what GetFunction returns, not what it computes: one curve yields an equal handle each
// time, and the out-of-range types 31 and -4 share one that returns its input.
TEST(Ease, FunctionsAreCachedPerCurve) {
    EXPECT_EQ(Ease::GetFunction(Type::BounceOut), Ease::GetFunction(Type::BounceOut));
    EXPECT_NE(Ease::GetFunction(Type::BounceOut), Ease::GetFunction(Type::BounceIn));
    EXPECT_EQ(Ease::GetFunction(static_cast<Type>(31)), Ease::GetFunction(static_cast<Type>(-4)));
    EXPECT_EQ((*Ease::GetFunction(static_cast<Type>(31)))(0.3f), 0.3f);
}

}  // namespace
