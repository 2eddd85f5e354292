/*
 * Checks the byte and float colour types: conversion between them, interpolation, HSV, gamma
 * curves and operators. Expected values are worked out by hand, and round trips show that no
 * information is lost where none should be.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "tests/engine_math/MathPrinters.h"

using engine::Color;
using engine::Color32;

TEST(Color32, FromColorClampsAndRounds) {
    struct Case {
        float f;
        int expected;
    };
    // Conversion scales by 255 and rounds to nearest: 0.5 gives 127.5 and becomes 128, while 0.498
    // gives 126.99 and becomes 127. Input outside 0..1 is clamped first.
    for (const Case& k : {Case{0.0f, 0}, Case{1.0f, 255}, Case{-0.5f, 0}, Case{2.0f, 255}, Case{0.5f, 128},
                          Case{0.2f, 51}, Case{0.501f, 128}, Case{0.498f, 127}, Case{1.0f / 255.0f, 1},
                          Case{0.4f / 255.0f, 0}, Case{0.6f / 255.0f, 1}}) {
        const Color32 c = Color(k.f, k.f, k.f, k.f);
        EXPECT_EQ(c.r, k.expected) << "from " << k.f;
        EXPECT_EQ(c.a, k.expected) << "from " << k.f;
    }
}

TEST(Color32, ToColorAndLerp) {
    const Color c = Color32(255, 0, 51, 128);
    EXPECT_EQ(c, Color(1.0f, 0.0f, 0.2f, 128.0f / 255.0f));
    // Covers each of the 256 byte values, so a rounding change that shifts even one of them is
    // caught.
    for (int v = 0; v < 256; ++v) {
        const uint8_t b = static_cast<uint8_t>(v);
        ASSERT_EQ(Color32(Color(Color32(b, b, b, b))), Color32(b, b, b, b))
            << "byte " << v << " survives a round trip";
    }
    // Interpolating bytes drops the fraction, unlike the conversion above: halfway to 255 is 127.5
    // and gives 127.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 0.5f), Color32(127, 50, 5, 127));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 3.0f),
              Color32(255, 100, 10, 255));
    // 10 + (20 - 10) * -5 is -40, which has to end at 0.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(10, 10, 10, 10), Color32(20, 20, 20, 20), -5.0f),
              Color32(0, 0, 0, 0))
        << "saturates instead of wrapping";
}

TEST(Color, HSVRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of the full circle. For (0.2, 0.4, 0.3) green is largest and the spread is
    // 0.2, so the hue is (2 + 0.1 / 0.2) / 6 = 5/12 and the saturation 0.2 / 0.4 = 0.5. Greys have
    // no spread and report hue 0; black also reports saturation 0.
    for (const Case& k :
         {Case{Color::red, 0, 1, 1}, Case{Color::green, 1.0f / 3, 1, 1}, Case{Color::blue, 2.0f / 3, 1, 1},
          Case{Color::magenta, 5.0f / 6, 1, 1}, Case{Color::white, 0, 0, 1}, Case{Color::black, 0, 0, 0},
          Case{Color::gray, 0, 0, 0.5f}, Case{Color(0.5f, 0.25f, 0.0f), 1.0f / 12, 1, 0.5f},
          Case{Color(0.2f, 0.4f, 0.3f), 5.0f / 12, 0.5f, 0.4f}}) {
        float h, s, v;
        Color::RGBToHSV(k.rgb, h, s, v);
        EXPECT_NEAR(h, k.h, 1e-5f) << k.rgb;
        EXPECT_NEAR(s, k.s, 1e-5f) << k.rgb;
        EXPECT_NEAR(v, k.v, 1e-5f) << k.rgb;
        const Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, k.rgb.r, 1e-5f) << k.rgb << " -> " << back;
        EXPECT_NEAR(back.g, k.rgb.g, 1e-5f) << k.rgb << " -> " << back;
        EXPECT_NEAR(back.b, k.rgb.b, 1e-5f) << k.rgb << " -> " << back;
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::red) << "hue 1 wraps to red";
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2.0f), Color(2, 2, 2)) << "HDR keeps values above 1";
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2.0f, false), Color::white);
}

TEST(Color, GammaCurvesAndOperators) {
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).linear().r, 0.214041f, 1e-5f);
    EXPECT_NEAR(Color(0.214041f, 0, 0).gamma().r, 0.5f, 1e-5f);
    // Near black the curve is a plain division by 12.92 instead of a power.
    EXPECT_NEAR(Color(0.02f, 0, 0).linear().r, 0.02f / 12.92f, 1e-7f) << "linear segment near black";
    EXPECT_EQ(Color(0.3f, 0.6f, 0.9f, 0.4f).linear().gamma(), Color(0.3f, 0.6f, 0.9f, 0.4f));
    EXPECT_EQ(Color(0.3f, 0.6f, 0.9f, 0.4f).linear().a, 0.4f) << "alpha is not a colour channel";
    EXPECT_NEAR(Color::white.grayscale(), 1.0f, 1e-6f);
    EXPECT_EQ(Color::red * Color::gray, Color(0.5f, 0, 0, 1));
    // Operators treat alpha like the other channels, so two opaque colours add up to alpha 2.
    EXPECT_EQ(Color::red + Color::green, Color(1, 1, 0, 2));
    EXPECT_EQ(Color::white / 2.0f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
    // Extrapolates backwards from 0 to -1 on the colour channels; alpha is 1 at both ends and
    // stays 1.
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::white, -1.0f), Color(-1, -1, -1, 1));
    EXPECT_EQ(Color::clear.a, 0.0f);
    EXPECT_EQ(Color().a, 1.0f);
}
