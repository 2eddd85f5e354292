#pragma once
// Drives the full-screen ad SDK: starts it once, keeps two rewarded and two interstitial units
// loaded (with an exponential back-off after load failures), shows a unit on request and hands
// the SDK's events back to that request's callbacks, keeps all-time show counters, reports every
// impression and click to the event recorder and posts the reward-earned and interstitial-shown
// events on the hub. SDK events may arrive on the SDK's thread; each is handed to the main thread
// before anything else happens.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/FullscreenAdSdk.h"

namespace Reward {

class FullscreenAdManager final : public engine::Behaviour {
public:
    using UnitCallback = std::function<void(const std::string& unit)>;
    using FailedCallback = std::function<void(const std::string& unit, int code)>;

    static constexpr int kRetryLimit = 10;
    // A pending rewarded show older than this (real time) no longer blocks the next one.
    static constexpr double kPendingTimeoutSeconds = 60.0;
    // Failure code of a rewarded request refused because another is still on screen.
    static constexpr int kBusyCode = -1;

    inline static const std::string kCountKey = "rewardedCount";
    inline static const std::string kInterCountKey = "interstitialCount";
    inline static const std::string kPlacementKey = "placement";
    inline static const std::string kDefaultPlacement = "none";
    inline static const std::string kNetworkCountsDefault = "{}";
    // Network names (lower case) whose ads the ad caps count.
    inline static const std::vector<std::string> kWatchedNetworks = {"facebook", "meta"};

    // Debug switch: a rewarded request is granted at once, without an ad.
    inline static bool SkipAd = false;

    static FullscreenAdManager* Instance();

    void Initialize(const std::string& sdkKey);
    void ShowRewarded(const std::string& placement, const std::string& adUnitId, UnitCallback displayed,
                      UnitCallback clicked, UnitCallback closed, UnitCallback earned, FailedCallback failed);
    // True when the SDK was asked to show. A display failure runs `failed` once, or `closed` when no
    // `failed` was given, so the caller always hears back.
    bool ShowInterstitial(const std::string& placement, const std::string& adUnitId, UnitCallback closed,
                          FailedCallback failed = {});
    std::optional<engine::AdInfo> GetLoadedAdInfo(const std::string& adUnitId) const;
    std::string DescribeUnit(const std::string& adUnitId) const;
    std::string DescribeAd(const std::string& adUnitId) const;

    static int AdCount();
    static void SetAdCount(int count);
    static int AdCountLimit();
    static int RewardedShowCount();
    static void SetRewardedShowCount(int count);
    static int InterShowCount();
    static void SetInterShowCount(int count);
    static int InterInterval();
    static void SetInterInterval(int interval);
    bool IsShowingRewarded() const { return rewardedPending_; }

    void LoadRewarded(const std::string& adUnitId);
    void LoadInterstitial(const std::string& adUnitId);
    static void CountNetworkShow(const std::string& adUnitId, const std::string& network);
    // The stored per-network counts of a unit; text that is not a JSON object reads as empty.
    static std::map<std::string, int> NetworkCounts(const std::string& adUnitId);

    bool initialised() const { return initialised_; }
    int rewardedFailures() const { return rewardedFailures_; }
    int interstitialFailures() const { return interstitialFailures_; }
    const std::string& currentPlacement() const { return currentPlacement_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct RewardedCallbacks {
        UnitCallback displayed;
        UnitCallback clicked;
        UnitCallback closed;
        UnitCallback earned;
    };

    void OnSdkStarted();
    void Subscribe(engine::IFullscreenAdSdk& sdk);
    void Unsubscribe();
    engine::Routine LoadRewardAdDelay(float seconds);
    engine::Routine LoadInterstitialAdDelay(float seconds);
    void OnLoadFailed(bool rewarded, const std::string& adUnitId, const engine::AdErrorInfo& error);
    void OnLoaded(bool rewarded, const engine::AdInfo& info);

    void OnRewardedDisplayed(const std::string& adUnitId, const engine::AdInfo& info);
    void OnRewardedClicked(const std::string& adUnitId);
    void OnRewardReceived(const std::string& adUnitId, const engine::AdInfo& info);
    void OnRewardedHidden(const std::string& adUnitId);
    void OnRewardedDisplayFailed(const std::string& adUnitId, const engine::AdErrorInfo& error);
    void OnInterstitialDisplayed(const std::string& adUnitId, const engine::AdInfo& info);
    void OnInterstitialClicked(const std::string& adUnitId);
    void OnInterstitialHidden(const std::string& adUnitId);
    void OnInterstitialDisplayFailed(const std::string& adUnitId, const engine::AdErrorInfo& error);
    void OnRevenuePaid(const engine::AdInfo& info);

    bool initialised_ = false;
    std::map<std::string, engine::AdInfo> loadedAds_;
    int interstitialFailures_ = 0;
    int rewardedFailures_ = 0;
    float interstitialRetryDelay_ = 0;
    float rewardedRetryDelay_ = 0;
    std::string currentPlacement_ = kDefaultPlacement;
    bool rewardedPending_ = false;
    double rewardedPendingSince_ = 0;
    UnitCallback interstitialClosed_;
    FailedCallback interstitialFailed_;
    RewardedCallbacks rewarded_;
    FailedCallback rewardedFailed_;

    engine::IFullscreenAdSdk* sdk_ = nullptr;
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Reward
