/*
 * Checks the Random generator: range limits, repeatable sequences, saved state and the shapes of
 * its geometric helpers. Since the generator is global, a fixture saves its state before each test
 * and puts it back afterwards, so tests do not affect one another. Each test then sets its own
 * seed or state where the drawn values matter, which makes any failure repeatable. Loops over many
 * draws use fatal assertions to stop at the first bad value.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "tests/engine_math/MathPrinters.h"

using engine::Random;
using engine::RandomState;
using engine::Vector3;

namespace {

// Keeps the global generator as the test found it.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Random::GetState(); }
    // GoogleTest runs this even after a fatal assertion has ended the test body, so the state is
    // restored on failure too.
    void TearDown() override { Random::SetState(saved_); }

private:
    RandomState saved_;
};

}  // namespace

TEST_F(RandomTest, IntRangeExcludesMaxAndReachesEveryValue) {
    Random::InitState(1234);
    struct Case {
        int min, max;
    };
    // The last row spans nearly the whole int range, where max - min does not fit in an int. Its
    // minimum is written as a subtraction because the literal 2147483648 is too large for int.
    for (const Case& k : {Case{0, 10}, Case{-5, 5}, Case{3, 4}, Case{-2147483647 - 1, 2147483647}}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(k.min, k.max);
            ASSERT_GE(v, k.min) << "[" << k.min << ", " << k.max << ")";
            ASSERT_LT(v, k.max) << "[" << k.min << ", " << k.max << ")";
            seen.insert(v);
        }
        // One operand is widened before subtracting, since the full-range row would overflow int.
        // Only spans of up to 10 values are counted: 2000 draws cover those with near certainty,
        // but never billions.
        if (k.max - static_cast<long long>(k.min) <= 10) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(k.max - k.min))
                << "[" << k.min << ", " << k.max << ")";
        }
    }
}

TEST_F(RandomTest, IntRangeWithEmptySpanReturnsMin) {
    struct Case {
        int min, max;
    };
    // These spans hold no value to draw, so min is the defined answer, even when max is smaller.
    for (const Case& k : {Case{5, 5}, Case{5, 2}, Case{0, -1}}) {
        EXPECT_EQ(Random::Range(k.min, k.max), k.min) << "Range(" << k.min << ", " << k.max << ")";
    }
}

TEST_F(RandomTest, FloatRangeIncludesBothEnds) {
    // States crafted so the next draw is the lowest and highest value the generator can produce.
    Random::SetState({0, 1, 1, 0});
    EXPECT_EQ(Random::value(), 0.0f);
    Random::SetState({0, 1, 1, 0x7FFFF0});
    EXPECT_EQ(Random::value(), 1.0f);
    Random::SetState({0, 1, 1, 0});
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);
    Random::SetState({0, 1, 1, 0x7FFFF0});
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
    // The same top draw gives the top of an int range, never its exclusive max.
    Random::SetState({0, 1, 1, 9});
    // The range 3 to 13 holds ten values, so the highest is 12.
    EXPECT_EQ(Random::Range(3, 13), 12);

    Random::InitState(99);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
    // Reversed bounds are allowed for floats: the result still lies between the two, unlike the
    // int version, which returns its first argument.
    const float reversed = Random::Range(5.0f, 2.0f);
    EXPECT_GE(reversed, 2.0f);
    EXPECT_LE(reversed, 5.0f);
}

TEST_F(RandomTest, SameSeedSameSequence) {
    // Alternates float and int draws, so a change in how much state either one uses also shows up.
    // Integers below 1000 convert to float exactly, so one vector can hold both kinds.
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(Random::value());
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
        }
        return values;
    };
    Random::InitState(42);
    const std::vector<float> first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);

    Random::InitState(7);
    // The state is captured before the draw; putting it back makes the same value come out again,
    // with exact equality.
    const RandomState mark = Random::GetState();
    const float a = Random::value();
    Random::SetState(mark);
    EXPECT_EQ(Random::value(), a) << "restored state replays";
    Random::SetState(RandomState{});
    EXPECT_NE(Random::GetState(), RandomState{}) << "an all-zero state would be stuck";
}

TEST_F(RandomTest, GeometricHelpersStayInShape) {
    Random::InitState(5);
    // The small margins allow for rounding in the length calculation, not for points that truly
    // lie outside.
    for (int i = 0; i < 500; ++i) {
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        const engine::Quaternion q = Random::rotation();
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // In HSV the value equals the largest RGB component, so a value range of 0.5 to 1 can be
        // checked without converting back. Alpha has equal limits and must be exactly 1.
        const engine::Color c = Random::ColorHSV(0, 1, 0, 1, 0.5f, 1, 1, 1);
        ASSERT_GE(c.maxColorComponent(), 0.5f - 1e-5f);
        ASSERT_LE(c.maxColorComponent(), 1.0f + 1e-5f);
        ASSERT_EQ(c.a, 1.0f);
    }
}
