#pragma once
// Draws what the desktop ad SDKs have on screen with the placeholder look: the full-screen ad on
// show (the rewarded one with its count-down), and each visible banner as a strip at its place.
// The close buttons, taps on an ad and taps on a banner go back to the SDK.
#include <string>
#include <vector>

#include "ads/PlaceholderAdLook.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Kestrune {

class DesktopAdPanels final : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "DesktopAdPanels";
    // Above the placeholder module's canvas.
    static constexpr int kSortingOrder = 950;

    // Makes the panels' object (it survives scene loads) unless one lives; returns it.
    static DesktopAdPanels& Install();
    static DesktopAdPanels* Existing();

    engine::GameObject* RewardedPanel() const { return rewarded_.root; }
    engine::GameObject* InterstitialPanel() const { return interstitial_.root; }
    // The body text of the rewarded panel ("Reward in 3 s").
    std::string RewardedText() const;
    // The banner strips in use, in the SDK's order.
    std::vector<engine::GameObject*> BannerStrips() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Strip {
        PlaceholderAdLook::Panel panel;
        std::string placement;
    };

    void Build();
    void ShowFullscreen();
    void ShowBanners();
    void CloseFullscreen();
    void ClickFullscreen();

    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::Transform> banners_;
    PlaceholderAdLook::Panel rewarded_;
    PlaceholderAdLook::Panel interstitial_;
    std::vector<Strip> strips_;
    // What was last drawn, so an unchanged frame rebuilds no text or layout.
    int shownSeconds_ = -1;
    int bannerChanges_ = -1;
    const void* bannerSdk_ = nullptr;
    float bannerScale_ = 0;
};

}  // namespace Kestrune
