#pragma once
// The wallet's money and time rules as pure functions.
#include <optional>

namespace Reward {

struct WalletRules {
    static constexpr int OFFLINE_MINUTES = 100;

    // The cash to store for a requested balance: 0 for a balance at or below 0; nothing for NaN or
    // an infinity, so the old balance stays.
    static std::optional<float> CashToStore(float requested);
    // A stored balance as read: one that is not finite, or below 0, reads as 0.
    static float CashRead(float stored);
    static int CoinsToStore(int requested) { return requested < 0 ? 0 : requested; }
    // An absence strictly longer than OFFLINE_MINUTES is a gap.
    static bool IsOfflineGap(double awaySeconds);
    // An absence of at least the interstitial interval earns an interstitial.
    static bool AwayLongEnough(double awaySeconds, int interIntervalSeconds);
};

}  // namespace Reward
