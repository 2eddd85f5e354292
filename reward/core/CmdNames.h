/*
 * Gives senders and listeners one shared string for each name, and All() lists them in a fixed
 * table.
 */
#pragma once
// The reward layer's own event names on the hub, and its one command (RewardPop).
#include <array>
#include <string>

namespace Reward {

struct CmdNames {
    inline static const std::string WalletChecked = "reward.walletChecked";
    inline static const std::string GameReady = "reward.gameReady";
    inline static const std::string LevelChanged = "reward.levelChanged";
    inline static const std::string RewardClaimed = "reward.rewardClaimed";
    inline static const std::string RewardPop = "reward.rewardPop";
    inline static const std::string LevelWin = "reward.levelWin";
    inline static const std::string FloatReward = "reward.floatReward";
    inline static const std::string PropsChanged = "reward.propsChanged";
    inline static const std::string MoneyRing = "reward.moneyRing";

    static const std::array<std::string, 9>& All() {
        // Built on the first call, as copies of the names. A new name must be added here and the
        // size raised with it: a size larger than the list still compiles and leaves empty strings
        // at the end, while a smaller one does not compile.
        static const std::array<std::string, 9> all = {WalletChecked, GameReady,    LevelChanged,
                                                       RewardClaimed, RewardPop,    LevelWin,
                                                       FloatReward,   PropsChanged, MoneyRing};
        return all;
    }
};

}  // namespace Reward
