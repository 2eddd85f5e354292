#pragma once
// Ad unit ids, placement names, banner event names and the banner events' argument key that every
// ad caller reads. The four unit ids and the three banner placements are overwritten at start-up
// from the configuration; the rest keep these values. Main thread only.
#include <string>

namespace Reward {

struct AdPlacements {
    inline static std::string RewardedUnit1 = "unit.unset";
    inline static std::string RewardedUnit2 = "unit.unset";
    inline static std::string InterstitialUnit1 = "unit.unset";
    inline static std::string InterstitialUnit2 = "unit.unset";
    inline static std::string Banner = "banner.unset";
    // The extra placement, loaded twice: at the banner height and at the tall height.
    inline static std::string Extra1 = "banner.unset";
    inline static std::string Extra2 = "banner.unset";
    inline static std::string BannerShownEvent = "ads.bannerShown";
    inline static std::string BannerLoadedEvent = "ads.bannerLoaded";
    inline static std::string BannerClickedEvent = "ads.bannerClicked";
    // Key under which the three banner events carry the placement id.
    inline static std::string PlacementKey = "placementId";
    inline static std::string PageRewarded = "page";
    inline static std::string PageInterstitial = "page";
    inline static std::string ReEnter = "reEnter";
    inline static std::string Panel1 = "panel1";
    inline static std::string Panel2 = "panel2";
    inline static std::string Launch = "launch";
    // The plain reward popup's interstitial.
    inline static std::string Popup = "popup";
};

}  // namespace Reward
