#include "reward/base/ChanceGate.h"

#include <algorithm>

#include "reward/base/ChanceDraw.h"

namespace Reward {

bool ChanceGate::Roll() {
    const bool result = ChanceDraw::Next(chanceKey) < threshold_;
    lastResult_ = result;
    return result;
}

void ChanceGate::SetThreshold(float value) {
    threshold_ = value >= 0 ? std::min(value, 1.0f) : 0.0f;
}

}  // namespace Reward
