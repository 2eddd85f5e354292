#pragma once
// The full-screen ad mediation SDK: rewarded videos and interstitials per ad unit. Like the real
// SDKs it stands in for, it may raise its events on a thread of its own: receivers hand them to the
// main thread before touching anything else.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

// What the SDK knows of a loaded ad.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    double revenue = 0;

    // For log lines.
    std::string ToString() const {
        return "unit " + adUnitId + ", network " + networkName;
    }
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
};

// The events of one ad kind. Rewarded ads use every one; interstitials never raise rewardReceived.
struct FullscreenAdEvents {
    Event<const std::string&, const AdInfo&> loaded;
    Event<const std::string&, const AdErrorInfo&> loadFailed;
    Event<const std::string&, const AdErrorInfo&, const AdInfo&> displayFailed;
    Event<const std::string&, const AdInfo&> displayed;
    Event<const std::string&, const AdInfo&> clicked;
    Event<const std::string&, const AdInfo&> hidden;
    Event<const std::string&, const AdInfo&> rewardReceived;
    Event<const std::string&, const AdInfo&> revenuePaid;
};

class IFullscreenAdSdk {
public:
    virtual ~IFullscreenAdSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    // Starts the SDK without a list of ad units; `initialized` follows.
    virtual void Initialize() = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    // The ad last loaded for the unit, when the SDK has one.
    virtual std::optional<AdInfo> GetAdInfo(const std::string& adUnitId) const = 0;

    // The frame loop's beat, with the frame's real time: stand-ins that keep time (load delays,
    // count-downs) advance here. Real SDKs keep their own clock.
    virtual void Tick(double /*unscaledSeconds*/) {}

    Event<> initialized;
    FullscreenAdEvents rewarded;
    FullscreenAdEvents interstitial;
};

// The SDK the program talks to: the desktop stand-in until another is set; tests install a double.
// The installed SDK gets a Tick every frame.
class FullscreenAdSdk {
public:
    static IFullscreenAdSdk& Get();
    // Null goes back to the desktop SDK (made on the next Get).
    static void Set(std::unique_ptr<IFullscreenAdSdk> sdk);
    // The installed SDK, or null when none was made yet (reads never create one).
    static IFullscreenAdSdk* Peek();
};

}  // namespace engine
