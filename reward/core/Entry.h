#pragma once
// The reward layer's root on the first scene: sets 60 frames per second and runs the start-up.
#include "reward/base/AppRoot.h"

namespace Reward {

class Entry : public AppRoot {
public:
    static constexpr int kFrameRate = 60;

protected:
    void Awake() override;
};

}  // namespace Reward
