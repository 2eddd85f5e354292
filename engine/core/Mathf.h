#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers with the usual engine semantics: float first, integer overloads where
// the engine has them. Integer overloads are templates so that mixed calls such as
// Clamp(x, 0, 1) with a float x pick the float version instead of being ambiguous.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, as the engine defines it (a denormal).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    template <std::integral T>
    static constexpr T Abs(T v) {
        return v < 0 ? -v : v;
    }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    template <std::integral T>
    static constexpr T Min(T a, T b) {
        return a < b ? a : b;
    }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    template <std::integral T>
    static constexpr T Max(T a, T b) {
        return a > b ? a : b;
    }
    // An empty list gives 0, as in the engine.
    static constexpr float Min(std::initializer_list<float> values) { return Extreme(values, true); }
    static constexpr int Min(std::initializer_list<int> values) { return Extreme(values, true); }
    static constexpr float Max(std::initializer_list<float> values) { return Extreme(values, false); }
    static constexpr int Max(std::initializer_list<int> values) { return Extreme(values, false); }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    template <std::integral T>
    static constexpr T Clamp(T value, T min, T max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b rather than a division by zero.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // Relative comparison with a tiny absolute floor, as the engine does it.
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Wraps t into [0, length].
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Bounces t between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // Halfway values round to the even neighbour, as the engine does it.
    static float Round(float f) { return std::nearbyint(f); }
    static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped spring towards target; velocity is carried between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);

    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);

    // The sRGB transfer curves used by Color::linear() and Color::gamma().
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);

private:
    template <typename T>
    static constexpr T Extreme(std::initializer_list<T> values, bool wantMin) {
        if (values.size() == 0) return T{};
        T best = *values.begin();
        for (T v : values) best = wantMin ? (v < best ? v : best) : (v > best ? v : best);
        return best;
    }
};

}  // namespace engine
