#pragma once
#include <cstdint>
#include <functional>

namespace Kestrune {

// The update kind of a tween case, and of each of the scheduler's arrays.
enum class TweenType : int32_t { PerFrame = 0, FixedStep = 1, LateFrame = 2 };

// Completion, delayed and next-frame callbacks.
using TweenCallback = std::function<void()>;

}  // namespace Kestrune
