#pragma once
// A full-screen ad SDK for tests: records every call, answers ready checks and ad information from
// flags the test sets, and raises any of its events from a thread of its own when asked.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/FullscreenAdSdk.h"

namespace engine {

class TestFullscreenAdSdk final : public IFullscreenAdSdk {
public:
    void SetSdkKey(const std::string& key) override { Record("SetSdkKey " + key); }
    void Initialize() override { Record("Initialize"); }
    void LoadRewardedAd(const std::string& adUnitId) override { Record("LoadRewardedAd " + adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    // A show uses up the unit's ad, as a real SDK's does.
    void ShowRewardedAd(const std::string& adUnitId) override;
    void LoadInterstitial(const std::string& adUnitId) override { Record("LoadInterstitial " + adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;
    std::optional<AdInfo> GetAdInfo(const std::string& adUnitId) const override;

    void SetRewardedReady(const std::string& adUnitId, bool ready);
    void SetInterstitialReady(const std::string& adUnitId, bool ready);
    void SetAdInfo(const std::string& adUnitId, const AdInfo& info);

    // Runs `raise` on a new thread and waits for it: the events reach their listeners off the
    // main thread, as a real SDK's do.
    void RaiseFromThread(const std::function<void(TestFullscreenAdSdk&)>& raise);

    // The calls so far ("LoadRewardedAd unit-1", ...), oldest first.
    std::vector<std::string> calls() const;
    int CountCalls(const std::string& call) const;
    void ClearCalls();

private:
    void Record(std::string call);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::map<std::string, bool> rewardedReady_;
    std::map<std::string, bool> interstitialReady_;
    std::map<std::string, AdInfo> info_;
};

}  // namespace engine
