#pragma once
// Base of every ad module. A module reports its show results through AdsManager's
// ExecuteInterstitialCallback / ExecuteRewardVideoCallback, never by calling the callback it gets,
// so every result reaches its caller through the manager's main-thread queue.
#include <functional>
#include <memory>
#include <string>

#include "ads/AdsData.h"
#include "ads/AdvertisingModules.h"

namespace Kestrune {

class AdvertisingHandler {
public:
    using InterstitialCallback = std::function<void(bool isDisplayed)>;
    using RewardedVideoCallback = std::function<void(bool hasReward)>;

    explicit AdvertisingHandler(AdvertisingModules moduleType) : moduleType(moduleType) {}
    virtual ~AdvertisingHandler() = default;
    AdvertisingHandler(const AdvertisingHandler&) = delete;
    AdvertisingHandler& operator=(const AdvertisingHandler&) = delete;

    AdvertisingModules ModuleType() const { return moduleType; }
    bool IsInitialized() const { return isInitialized; }

    virtual void Init(std::shared_ptr<const AdsData> adsSettings) = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowRewardedVideo(RewardedVideoCallback callback) = 0;
    virtual std::string GetBannerID() = 0;
    virtual void SetGDPR(bool state) = 0;
    virtual void ShowInterstitial(InterstitialCallback callback) = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual bool IsRewardedVideoLoaded() = 0;
    virtual std::string GetRewardedVideoID() = 0;
    virtual std::string GetInterstitialID() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsGDPRRequired() = 0;

protected:
    std::shared_ptr<const AdsData> adsSettings;
    bool isInitialized = false;

private:
    AdvertisingModules moduleType;
};

}  // namespace Kestrune
