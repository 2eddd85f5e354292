#include "reward/core/WalletRules.h"

#include <cmath>

namespace Reward {

std::optional<float> WalletRules::CashToStore(float requested) {
    if (!std::isfinite(requested)) return std::nullopt;
    return requested <= 0 ? 0.f : requested;
}

float WalletRules::CashRead(float stored) {
    return std::isfinite(stored) && stored > 0 ? stored : 0.f;
}

bool WalletRules::IsOfflineGap(double awaySeconds) {
    return awaySeconds > OFFLINE_MINUTES * 60.0;
}

bool WalletRules::AwayLongEnough(double awaySeconds, int interIntervalSeconds) {
    return awaySeconds >= interIntervalSeconds;
}

}  // namespace Reward
