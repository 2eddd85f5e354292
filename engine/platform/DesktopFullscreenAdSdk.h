#pragma once
// The desktop stand-in of the full-screen ad SDK: every load succeeds after about a second with the
// network "Desktop", and a show puts a placeholder on screen that behaves like a real ad: the
// rewarded one counts down, grants its reward at the end and can be closed early; the
// interstitial stays until closed. Events are raised on the SDK's own thread. The placeholder
// panels read `showing()` each frame and call `Close` and `Click`.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FullscreenAdSdk.h"
#include "engine/platform/SdkCallbackThread.h"

namespace engine {

enum class FullscreenAdKind { Rewarded, Interstitial };

struct DesktopAdTiming {
    double loadSeconds = 1.0;
    // The rewarded count-down.
    double rewardedSeconds = 5.0;
    // An interstitial closes itself after this long; 0 or less: only its close button closes it.
    double interstitialSeconds = 0.0;
};

class DesktopFullscreenAdSdk final : public IFullscreenAdSdk {
public:
    static constexpr const char* kNetworkName = "Desktop";
    // Error codes of the display failures it reports.
    static constexpr int kErrorNotReady = -24;
    static constexpr int kErrorAlreadyShowing = -23;

    struct Showing {
        FullscreenAdKind kind = FullscreenAdKind::Rewarded;
        std::string adUnitId;
        // Of the rewarded count-down; 0 for interstitials without one.
        double secondsLeft = 0;
    };

    explicit DesktopFullscreenAdSdk(DesktopAdTiming timing = {});
    ~DesktopFullscreenAdSdk() override;

    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;
    std::optional<AdInfo> GetAdInfo(const std::string& adUnitId) const override;
    void Tick(double unscaledSeconds) override;

    // The ad on screen, if any.
    std::optional<Showing> showing() const;
    // The close button: a rewarded ad closed before its count-down ends grants nothing.
    void Close();
    // A tap on the ad.
    void Click();
    // Returns once every event raised so far has reached its listeners (tests).
    void Flush() { thread_.Flush(); }
    const std::string& sdkKey() const { return sdkKey_; }

private:
    struct Unit {
        bool loading = false;
        double loadLeft = 0;
        std::optional<AdInfo> ready;
        std::optional<AdInfo> last;
    };
    using Units = std::map<std::string, Unit>;

    void Load(FullscreenAdKind kind, const std::string& adUnitId);
    void Show(FullscreenAdKind kind, const std::string& adUnitId);
    Units& UnitsOf(FullscreenAdKind kind) {
        return kind == FullscreenAdKind::Rewarded ? rewardedUnits_ : interstitialUnits_;
    }
    const Units& UnitsOf(FullscreenAdKind kind) const {
        return kind == FullscreenAdKind::Rewarded ? rewardedUnits_ : interstitialUnits_;
    }
    FullscreenAdEvents& EventsOf(FullscreenAdKind kind) {
        return kind == FullscreenAdKind::Rewarded ? rewarded : interstitial;
    }
    // Ends the show on screen; the lock is held.
    void EndShowLocked(bool granted);

    DesktopAdTiming timing_;
    std::string sdkKey_;
    mutable std::mutex mutex_;
    Units rewardedUnits_;
    Units interstitialUnits_;
    std::optional<Showing> showing_;
    AdInfo showingInfo_;
    // Last, so it joins before the state its actions read goes.
    SdkCallbackThread thread_;
};

}  // namespace engine
