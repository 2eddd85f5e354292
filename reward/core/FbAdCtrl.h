#pragma once
// One ad cap: shown ads counted per clock hour and per day, with a minimum gap after the last
// counted ad, all kept in the preferences so the cap holds across runs.
#include <cstdint>
#include <string>

#include "reward/core/AdCapRules.h"
#include "reward/core/RemoteConfig.h"

namespace Reward {

class FbAdCtrl {
public:
    static constexpr int ONE_HOUR = AdCapRules::ONE_HOUR;
    static constexpr int ONE_DAY = AdCapRules::ONE_DAY;
    // The hub event that carries a cap's status text to the status overlay.
    inline static const std::string kStatusEvent = "adcap.status";
    inline static const std::string kStatusNameKey = "name";
    inline static const std::string kStatusTextKey = "text";
    inline static const std::string kStatusView = "FbAdStatus";
    // The names of the configuration's two caps; the status text of the interstitial cap lists the
    // interstitial units.
    inline static const std::string kInterCapName = "inter";
    inline static const std::string kRewardCapName = "reward";

    explicit FbAdCtrl(std::string key);

    const std::string& key() const { return key_; }
    void SetConfig(const AdCapCfg& cfg);
    bool CanPlay() const;
    // Counts a capped ad that succeeded.
    void ApplyPlay();
    // The once-a-second tick: nothing until configured.
    void Update();
    void CheckDailyTime(std::int64_t now);
    void CheckHourTime(std::int64_t now);
    void DumpInfo() const;
    static std::string hhmmss(std::int64_t seconds);

    bool canStart() const { return canStart_; }
    const AdCapLimits& limits() const { return limits_; }

    int prevTimestamp() const;
    int hourTimestamp() const;
    int dailyTimestamp() const;
    int hourCount() const;
    int dailyCount() const;
    AdCapState State() const;

private:
    void Store(const AdCapState& state) const;

    std::string key_;
    std::string hour_key;
    std::string daily_key;
    std::string prev_ad_timestamp;
    std::string daily_timestamp;
    std::string hour_timestamp;
    AdCapLimits limits_;
    bool canStart_ = false;
};

}  // namespace Reward
