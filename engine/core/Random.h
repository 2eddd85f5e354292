#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// The whole generator state (xorshift128), for saving and restoring around a test or a replay.
struct RandomState {
    uint32_t s0 = 0;
    uint32_t s1 = 0;
    uint32_t s2 = 0;
    uint32_t s3 = 0;
};

constexpr bool operator==(const RandomState& a, const RandomState& b) {
    return a.s0 == b.s0 && a.s1 == b.s1 && a.s2 == b.s2 && a.s3 == b.s3;
}

// The engine's global random source: one xorshift128 state, main thread only.
// Until InitState is called it starts from a seed taken from the system.
class Random {
public:
    Random() = delete;

    // Same seed, same sequence.
    static void InitState(uint32_t seed);
    static RandomState GetState();
    // An all-zero state would be stuck at zero, so it is reseeded instead.
    static void SetState(const RandomState& state);

    // In [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // In [min, max], both ends reachable; also fine with min > max.
    static float Range(float min, float max);
    // In [0, 1], both ends reachable.
    static float value();

    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    // Uniformly distributed over all rotations.
    static Quaternion rotation();
    // Random hue, saturation, value and alpha, each picked in its range.
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f);

    // The raw next 32 bits.
    static uint32_t NextUInt();
};

}  // namespace engine
