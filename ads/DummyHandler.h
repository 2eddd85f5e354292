#pragma once
// The placeholder ad module: shows panels of its own canvas instead of network ads and reports
// their outcome to the ad manager as a network module would. Without a canvas it loads nothing and
// every show answers false.
#include "ads/AdvertisingHandler.h"
#include "engine/core/Object.h"

namespace Kestrune {

class AdsDummyController;

class DummyHandler : public AdvertisingHandler {
public:
    explicit DummyHandler(AdvertisingModules moduleType) : AdvertisingHandler(moduleType) {}

    void Init(std::shared_ptr<const AdsData> adsSettings) override;
    void RequestInterstitial() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowRewardedVideo(RewardedVideoCallback callback) override;
    std::string GetBannerID() override { return "dummy-banner"; }
    void SetGDPR(bool /*state*/) override {}
    void ShowInterstitial(InterstitialCallback callback) override;
    bool IsInterstitialLoaded() override { return isInterstitialLoaded && HasCanvas(); }
    void RequestRewardedVideo() override;
    bool IsRewardedVideoLoaded() override { return isRewardVideoLoaded && HasCanvas(); }
    std::string GetRewardedVideoID() override { return "dummy-rewarded-video"; }
    std::string GetInterstitialID() override { return "dummy-interstitial"; }
    void DestroyBanner() override;
    bool IsGDPRRequired() override { return false; }

    void SetDummyController(AdsDummyController* controller);
    AdsDummyController* DummyController() const { return dummyController.get(); }

private:
    bool HasCanvas() const { return dummyController.alive(); }

    engine::Ref<AdsDummyController> dummyController;
    bool isInterstitialLoaded = false;
    bool isRewardVideoLoaded = false;
};

}  // namespace Kestrune
