#pragma once
// Stratified draws per key: in each run of ten draws of one key every tenth of [0, 1) comes up
// exactly once, so a share of 0.3 passes exactly three of every ten. Safe from any thread.
#include <cstdint>
#include <string>

namespace Reward {

class ChanceDraw {
public:
    static float Next(const std::string& key);
    // Restarts every key's run and seeds the shuffles (tests).
    static void Reset(std::uint32_t seed);
};

}  // namespace Reward
