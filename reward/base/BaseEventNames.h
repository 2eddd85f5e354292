#pragma once
// The base library's own event and command names. Order matters: the reward-earned and
// interstitial-shown ad events are the second and third entries, the HTTP commands the ninth and
// tenth. Code refers to the entries by name, never by position.
#include <array>
#include <string>

namespace Reward {

struct BaseEventNames {
    inline static const std::string ShowRewarded = "base.showRewarded";
    inline static const std::string RewardEarned = "base.rewardEarned";
    inline static const std::string InterstitialShown = "base.interstitialShown";
    inline static const std::string ShowInterstitial = "base.showInterstitial";
    inline static const std::string Launch = "base.launch";
    inline static const std::string EarnStateChanged = "base.earnStateChanged";
    inline static const std::string Refresh = "base.refresh";
    inline static const std::string ActivityResumed = "base.activityResumed";
    inline static const std::string HttpPost = "base.httpPost";
    inline static const std::string HttpRequest = "base.httpRequest";
    inline static const std::string ActivityPaused = "base.activityPaused";
    inline static const std::string BannerLoaded = "base.bannerLoaded";
    inline static const std::string AdFailed = "base.adFailed";

    static const std::array<std::string, 13>& All() {
        static const std::array<std::string, 13> all = {
            ShowRewarded,     RewardEarned, InterstitialShown, ShowInterstitial, Launch,
            EarnStateChanged, Refresh,      ActivityResumed,   HttpPost,         HttpRequest,
            ActivityPaused,   BannerLoaded, AdFailed};
        return all;
    }
};

}  // namespace Reward
