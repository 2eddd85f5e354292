#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {

RandomState Seeded(uint32_t seed) {
    // Spread the seed over the four words with the Mersenne Twister initialisation multiplier.
    RandomState s;
    s.s0 = seed;
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

RandomState& State() {
    static RandomState state = Seeded(std::random_device{}());
    return state;
}

// A float in [0, 1) with 24 bits, for the geometric helpers.
float Unit() {
    return static_cast<float>(Random::NextUInt() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace

uint32_t Random::NextUInt() {
    RandomState& s = State();
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

void Random::InitState(uint32_t seed) {
    State() = Seeded(seed);
}

RandomState Random::GetState() {
    return State();
}

void Random::SetState(const RandomState& state) {
    if (state == RandomState{}) {
        State() = Seeded(0);
        return;
    }
    State() = state;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + NextUInt() % span);
}

float Random::Range(float min, float max) {
    const float t = value();
    // Weighted this way both ends come out exactly.
    return min * (1.0f - t) + max * t;
}

float Random::value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

Vector3 Random::onUnitSphere() {
    const float z = Unit() * 2.0f - 1.0f;
    const float angle = Unit() * 2.0f * Mathf::PI;
    const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    // Cube-root radius keeps the density uniform over the volume.
    return onUnitSphere() * std::cbrt(Unit());
}

Vector2 Random::insideUnitCircle() {
    const float angle = Unit() * 2.0f * Mathf::PI;
    const float r = std::sqrt(Unit());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Quaternion Random::rotation() {
    // Shoemake's uniform random unit quaternion.
    const float u1 = Unit();
    const float u2 = Unit() * 2.0f * Mathf::PI;
    const float u3 = Unit() * 2.0f * Mathf::PI;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    const float h = Mathf::Lerp(hueMin, hueMax, value());
    const float s = Mathf::Lerp(saturationMin, saturationMax, value());
    const float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}

}  // namespace engine
