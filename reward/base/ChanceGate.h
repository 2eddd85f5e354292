#pragma once
// A stand-alone pass-through draw, for bindings in a scene.
#include <atomic>
#include <string>

#include "engine/core/Component.h"

namespace Reward {

class ChanceGate : public engine::Behaviour {
public:
    std::string chanceKey;

    bool Roll();
    bool LastResult() const { return lastResult_; }
    // Clamped to [0, 1].
    void SetThreshold(float value);
    float threshold() const { return threshold_; }

private:
    std::atomic<float> threshold_{0};
    std::atomic<bool> lastResult_{false};
};

}  // namespace Reward
