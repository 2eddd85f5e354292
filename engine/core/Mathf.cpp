/*
 * Holds the longer scalar helpers: a damped spring step, power-of-two rounding and the two sRGB
 * curves. They keep no state; SmoothDamp hands its velocity back through the reference.
 */
#include "engine/core/Mathf.h"

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Game Programming Gems 4, ch. 1.10: a polynomial stand-in for exp(-omega * dt).
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    // Capping the distance caps the speed: the spring acts as if the target were at most this far
    // away.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot: land on the target and stop.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        // The true target is used here, as target itself may have been moved closer by the cap.
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    // The largest power of two in a 32-bit int; without this cap the shift below would overflow.
    if (value > (1 << 30)) return 1 << 30;
    int result = 1;
    while (result < value) result <<= 1;
    return result;
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    const int upper = NextPowerOfTwo(value);
    const int lower = upper >> 1;
    // Ties go up, like rounding half away from the smaller power.
    return (value - lower) < (upper - value) ? lower : upper;
}

float Mathf::GammaToLinearSpace(float value) {
    // The straight piece near black also takes negative values, which pow could not raise to 2.4.
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace engine
