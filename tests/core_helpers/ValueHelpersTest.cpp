/*
 * Covers two families of value types: wrappers that store a number with a random offset and must
 * read it back exactly, and pairs that offer random draws, arithmetic and text. Seeds are fixed so
 * that each run makes the same draws. The checks concentrate on the limits of int, on zero
 * divisors and on the global locale.
 */
#include <gtest/gtest.h>

#include <climits>
#include <locale>
#include <set>

#include "core/DuoValues.h"
#include "core/SafeValues.h"
#include "engine/core/Random.h"

using namespace Kestrune;

namespace {

TEST(SafeValues, ReadBackExactlyWhateverTheOffset) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // The offset comes from the shared random generator, so repeating the checks under twenty
        // seeds covers different offsets for the same values.
        engine::Random::InitState(seed);
        EXPECT_EQ((SafeInt(5) + SafeInt(7)).Value(), 12) << "seed " << seed;
        EXPECT_EQ(SafeInt(INT_MIN).Value(), INT_MIN) << "seed " << seed;
        EXPECT_EQ(SafeInt(INT_MAX).Value(), INT_MAX) << "seed " << seed;
        EXPECT_EQ((SafeInt(INT_MAX) + SafeInt(1)).Value(), INT_MIN) << "addition wraps, seed " << seed;
        EXPECT_EQ((SafeInt(INT_MIN) + SafeInt(-2)).Value(), INT_MAX - 1) << "addition wraps, seed " << seed;
        // These values would lose bits if an offset were added in float arithmetic: 1e-40 is
        // subnormal and 3.4e38 is close to the largest float.
        for (float f : {0.1f, -0.0f, 3.4e38f, 1e-40f, -7.25f})
            EXPECT_EQ(SafeFloat(f).Value(), f) << "seed " << seed << " value " << f;
        EXPECT_EQ((SafeFloat(0.1f) + SafeFloat(0.2f)).Value(), 0.1f + 0.2f);
        EXPECT_FALSE(SafeBool(false).Value()) << "seed " << seed;
        EXPECT_TRUE(SafeBool(true).Value()) << "seed " << seed;
    }
    EXPECT_EQ(SafeInt(-3).ToString(), "-3");
    EXPECT_EQ(SafeFloat(1.5f).ToString(), "1.5");
    EXPECT_EQ(SafeBool(true).ToString(), "True");
}

TEST(DuoValues, IntRandomIncludesBothEnds) {
    engine::Random::InitState(11);
    std::set<int> seen;
    // Two hundred draws over three values make it practically certain that each one appears,
    // including the upper end 5.
    for (int i = 0; i < 200; ++i) seen.insert(DuoInt(3, 5).Random());
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    // The exclusive bound of the draw never overflows.
    for (int i = 0; i < 50; ++i) EXPECT_GE(DuoInt(INT_MAX - 1, INT_MAX).Random(), INT_MAX - 1);
    (void)DuoInt(INT_MIN, INT_MAX).Random();
}

TEST(DuoValues, FloatAndVectorRandomStayInRange) {
    engine::Random::InitState(5);
    for (int i = 0; i < 50; ++i) {
        const float f = DuoFloat(1.0f, 2.0f).Random();
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        const double d = DuoDouble(-1.0, 1.0).Random();
        EXPECT_GE(d, -1.0);
        // The double draw must stay below its upper end, whereas the float draw above may reach
        // it.
        EXPECT_LT(d, 1.0);
        const auto v = DuoVector3(engine::Vector3(0, 1, 2), engine::Vector3(1, 2, 3)).Random();
        EXPECT_TRUE(v.x >= 0 && v.x <= 1 && v.y >= 1 && v.y <= 2 && v.z >= 2 && v.z <= 3);
    }
}

TEST(DuoValues, ArithmeticAndDivisionByZero) {
    // Integer division drops the fraction towards zero, so 7 / 2 is 3 and -7 / 2 is -3.
    const DuoInt q = DuoInt(7, -7) / DuoInt(2, 2);
    EXPECT_EQ(q.firstValue, 3);
    EXPECT_EQ(q.secondValue, -3);
    // INT_MIN / -1 does not fit in an int and would be undefined as a plain division.
    const DuoInt wrap = DuoInt(INT_MIN, 4) / DuoInt(-1, -1);
    EXPECT_EQ(wrap.firstValue, INT_MIN) << "negation wraps instead of trapping";
    EXPECT_EQ(wrap.secondValue, -4);
    // INT_MAX * 2 is 4294967294, which wraps to -2 in 32 bits.
    EXPECT_EQ((DuoInt(INT_MAX, 3) * DuoInt(2, 3)).firstValue, -2);
    // A zero in either half throws, even for floating-point types, where plain division would give
    // infinity. For vectors a single zero component is enough.
    EXPECT_THROW(DuoFloat(1, 2) / DuoFloat(0, 1), DivideByZeroError);
    EXPECT_THROW(DuoInt(1, 2) / DuoInt(1, 0), DivideByZeroError);
    EXPECT_THROW(DuoDouble(1, 2) / DuoDouble(1, 0), DivideByZeroError);
    EXPECT_THROW(
        DuoVector3(engine::Vector3::one) / DuoVector3(engine::Vector3(1, 1, 0), engine::Vector3::one),
        DivideByZeroError);
    // Multiplying two float pairs gives a Vector2 of the products, 2 * 4 and 3 * 5, not another
    // pair.
    const engine::Vector2 v = DuoFloat(2, 3) * DuoFloat(4, 5);
    EXPECT_EQ(v, engine::Vector2(8, 15));
}

TEST(DuoValues, TextUsesAFullStopUnderEveryLocale) {
    // The global locale belongs to the whole process, so it is saved here and put back at the end
    // for the tests that follow.
    const std::locale previous = std::locale::global(std::locale::classic());
    try {
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        // No comma locale installed: the classic one still checks the format.
    }
    EXPECT_EQ(DuoFloat(1.5f, 2.0f).ToString(), "(1.5; 2)");
    EXPECT_EQ(DuoDouble(0.25, -3.5).ToString(), "(0.25; -3.5)");
    // Under the German locale a stream would group the digits as 1.000, so this checks grouping as
    // well as the decimal mark.
    EXPECT_EQ(DuoInt(1000, -2).ToString(), "(1000; -2)");
    EXPECT_EQ(DuoVector3(engine::Vector3(1.5f, 0, 2), engine::Vector3(0, 0.5f, 0)).ToString(),
              "{(1.5; 0; 2); (0; 0.5; 0)}");
    std::locale::global(previous);
}

}  // namespace
