#pragma once
// Drives the banner SDK: starts it once with an app id and key, loads banners 60 (and the tall
// form 255) density-independent pixels high and as wide as the screen, shows and hides them by
// placement, and turns the SDK's banner callbacks into hub events. The callbacks arrive on the
// SDK's thread; everything they touch is handed to the main thread.
#include <map>
#include <string>

#include "engine/core/Rect.h"
#include "engine/platform/BannerAdSdk.h"
#include "reward/base/ComponentSingleton.h"

namespace Reward {

class BannerAdManager {
public:
    static BannerAdManager& Instance() { return ServiceSingleton<BannerAdManager>::Instance(); }

    void Initialize(const std::string& appId, const std::string& appKey);
    // An unloaded placement is loaded instead; the caller asks again on the loaded event.
    void ShowBanner(const std::string& placement);
    void HideBanner(const std::string& placement);
    // As ShowBanner, but the first show goes to the rectangle (screen pixels, origin bottom left).
    void ShowBannerAt(const std::string& placement, const engine::Rect& rect);
    void ShowCentered(const std::string& placement);
    void RemoveBanner(const std::string& placement);

    void LoadBanner(const std::string& placement, int width, int height);
    void SetLoaded(const std::string& placement, bool loaded);
    bool IsLoaded(const std::string& placement) const;
    void OnExtraBannerClick();

    int tallHeight() const { return tallHeight_; }
    float bannerHeight() const { return bannerHeight_; }
    bool initialised() const { return initialised_; }

    // Back to a fresh run, with the heights taken from the screen's density again (tests).
    void Reset();

private:
    friend class ServiceSingleton<BannerAdManager>;
    BannerAdManager();

    // The SDK's listeners: each hands its work to the main thread.
    void SubscribeCallbacks(engine::IBannerAdSdk& sdk);
    void OnLoaded(const std::string& placement);
    void OnLoadFailed(const std::string& placement, const engine::BannerError& error);
    void OnImpression(const std::string& placement);
    void OnClicked(const std::string& placement);
    void OnInitSuccess();

    engine::IBannerAdSdk* callbacksOn_ = nullptr;
    bool initialised_ = false;
    int tallHeight_ = 0;
    float bannerHeight_ = 0;
    std::map<std::string, bool> loaded_;
    std::map<std::string, bool> positioned_;
};

}  // namespace Reward
