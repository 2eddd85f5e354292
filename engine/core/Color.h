#pragma once

#include <cstdint>

#include "engine/core/Mathf.h"

namespace engine {

struct Color32;

// Linear-float RGBA colour; components are usually in [0, 1] but may exceed 1 for HDR.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Implicit, as the engine converts Color32 to Color silently; defined below Color32.
    constexpr Color(const Color32& c);

    // Out-of-range indices read alpha rather than stray memory.
    constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    // sRGB-encoded to linear; alpha is unchanged.
    Color linear() const;
    // Linear to sRGB-encoded; alpha is unchanged.
    Color gamma() const;

    constexpr Color& operator+=(const Color& o) {
        r += o.r, g += o.g, b += o.b, a += o.a;
        return *this;
    }
    constexpr Color& operator-=(const Color& o) {
        r -= o.r, g -= o.g, b -= o.b, a -= o.a;
        return *this;
    }
    constexpr Color& operator*=(float s) {
        r *= s, g *= s, b *= s, a *= s;
        return *this;
    }
    constexpr Color& operator*=(const Color& o) {
        r *= o.r, g *= o.g, b *= o.b, a *= o.a;
        return *this;
    }
    constexpr Color& operator/=(float s) {
        r /= s, g /= s, b /= s, a /= s;
        return *this;
    }

    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    // Hue, saturation and value all in [0, 1].
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // Hue wraps around; with hdr false the result is clamped to [0, 1]. Alpha is 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// The engine's yellow is slightly warm, not pure (1, 1, 0).
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, const Color& c) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator/(const Color& c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
// Approximate, like the engine: compared as a 4-vector whose difference is below 1e-5 in length.
constexpr bool operator==(const Color& x, const Color& y) {
    const float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}
constexpr bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}

// 8-bit RGBA colour.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    // Clamps each component to [0, 1] and rounds to the nearest step (halves to even, as Mathf::Round).
    Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    // t is clamped; components are truncated, as the engine does it.
    static Color32 Lerp(const Color32& x, const Color32& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t) {
        return {Mix(x.r, y.r, t), Mix(x.g, y.g, t), Mix(x.b, y.b, t), Mix(x.a, y.a, t)};
    }

private:
    static uint8_t ToByte(float f) { return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(f) * 255.0f)); }
    static uint8_t Mix(uint8_t x, uint8_t y, float t) {
        // Clamped so an unclamped t outside [0, 1] cannot wrap the byte.
        return static_cast<uint8_t>(
            Mathf::Clamp(static_cast<float>(x) + (static_cast<float>(y) - x) * t, 0.0f, 255.0f));
    }
};

constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color32& x, const Color32& y) {
    return !(x == y);
}

constexpr Color::Color(const Color32& c)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

}  // namespace engine
