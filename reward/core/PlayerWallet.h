#pragma once
// The reward layer's purse and progress: cash in US dollars, props, coins and the level reached,
// all kept in the preferences; it measures the time away and shows the re-entry and launch
// interstitials through the ad-show command.
#include <chrono>
#include <optional>
#include <string>

#include "reward/base/CommUtil.h"
#include "reward/base/ModuleBase.h"
#include "reward/core/WalletRules.h"

namespace Reward {

class PlayerWallet final : public ModuleBase {
public:
    inline static const std::string CashChanged = "wallet.cashChanged";
    inline static const std::string CoinsChanged = "wallet.coinsChanged";
    // Key of the value in PropsChanged and LevelChanged.
    inline static const std::string kValueKey = "value";
    static constexpr int OFFLINE_MINUTES = WalletRules::OFFLINE_MINUTES;

    inline static const std::string kCashKey = "wallet.cash";
    inline static const std::string kPropsKey = "wallet.props";
    inline static const std::string kLevelKey = "wallet.level";
    inline static const std::string kCoinsKey = "wallet.coins";
    inline static const std::string kLastActiveKey = "wallet.lastActive";
    inline static const std::string kLaunchMarkerKey = "wallet.launchMarker";

    using Clock = std::chrono::system_clock;
    using DateTime = CommUtil::DateTime;

    PlayerWallet();

    static float Cash();
    static void SetCash(float value);
    static void AddCash(float delta);
    static int Props();
    static void SetProps(int count);
    static int Level();
    static void SetLevel(int level);
    static int Coins();
    static void SetCoins(int value);
    static DateTime LastActiveTime();
    static void SaveLastActive(DateTime time);
    static float RandomFactor();
    // The current time on the reward layer's clock.
    static DateTime Now();

    bool HasOfflineGap() const { return offlineGap.has_value(); }
    std::optional<std::chrono::seconds> OfflineGap() const { return offlineGap; }

    void CheckAway();
    void TryShowReEnterAd();
    void OnTryShowLaunchIter(ArgsPtr args);
    void OnResumed(ArgsPtr args);
    void FlushRecord();

    void OnInit() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    static double SecondsAway();
    static int InterInterval();

    std::optional<std::chrono::seconds> offlineGap;
};

}  // namespace Reward
