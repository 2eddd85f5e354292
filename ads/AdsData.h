/*
 * Holds the parsed settings as plain values behind read-only accessors. Each class is filled by
 * its static FromJson, the code that writes its private fields, and AdsData owns one object of
 * each network class. The member initialisers describe a usable default state: placeholder ads for
 * every kind, consent and tracking checks off. AdsManager reads the module choice per ad kind and
 * passes the whole AdsData on to the handlers.
 */
#pragma once
// The ads settings asset: which module serves each ad kind, the interstitial pacing, consent and
// the settings of each ad network. Network ids and keys ship empty; they are never logged.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "ads/AdvertisingModules.h"

namespace Kestrune {

// Ids are kept per platform and both sets are loaded on every platform, so choosing between them
// is left to the code that reads the accessors.
class AdMobData {
public:
    // The asset stores the names, not these numbers, and the names are listed again in FromJson.
    enum class BannerPlacementType : std::int32_t {
        Banner = 0,
        MediumRectangle = 1,
        IABBanner = 2,
        Leaderboard = 3,
        SmartBanner = 4
    };
    // The network's test unit ids; empty in this build, a project fills its own in the asset.
    static inline const std::string ANDROID_BANNER_TEST_ID;
    static inline const std::string IOS_BANNER_TEST_ID;
    static inline const std::string ANDROID_INTERSTITIAL_TEST_ID;
    static inline const std::string IOS_INTERSTITIAL_TEST_ID;
    static inline const std::string ANDROID_REWARDED_VIDEO_TEST_ID;
    static inline const std::string IOS_REWARDED_VIDEO_TEST_ID;

    // The string accessors here return references into this object, so they are valid only as long
    // as the settings that own it.
    const std::string& AndroidBannerID() const { return androidBannerID; }
    const std::string& IOSBannerID() const { return iOSBannerID; }
    const std::string& AndroidInterstitialID() const { return androidInterstitialID; }
    const std::string& IOSInterstitialID() const { return iOSInterstitialID; }
    const std::string& AndroidRewardedVideoID() const { return androidRewardedVideoID; }
    const std::string& IOSRewardedVideoID() const { return iOSRewardedVideoID; }
    BannerPlacementType BannerType() const { return bannerType; }
    // The return type is written with its namespace because this method has the same name as the
    // enum and hides it inside the class.
    Kestrune::BannerPosition BannerPosition() const { return bannerPosition; }

    static AdMobData FromJson(const nlohmann::json& entry, const std::string& file, const std::string& where);

private:
    // FromJson passes these initial values as its fallbacks, so a changed default here also
    // applies to assets that leave the field out.
    std::string androidBannerID = ANDROID_BANNER_TEST_ID;
    std::string iOSBannerID = IOS_BANNER_TEST_ID;
    std::string androidInterstitialID = ANDROID_INTERSTITIAL_TEST_ID;
    std::string iOSInterstitialID = IOS_INTERSTITIAL_TEST_ID;
    std::string androidRewardedVideoID = ANDROID_REWARDED_VIDEO_TEST_ID;
    std::string iOSRewardedVideoID = IOS_REWARDED_VIDEO_TEST_ID;
    BannerPlacementType bannerType = BannerPlacementType::Banner;
    // Qualified for the same reason as the accessor: inside the class the plain name means the
    // method.
    Kestrune::BannerPosition bannerPosition = Kestrune::BannerPosition::Bottom;
    std::string androidAppId;
    std::string iosAppId;
};

class ZorvikAdsContainer {
public:
    // A separate enum from the shared BannerPosition: it has corners and a centre, so values of
    // the two cannot be exchanged.
    enum class BannerPlacement : std::int32_t {
        TOP_LEFT = 0,
        TOP_CENTER = 1,
        TOP_RIGHT = 2,
        BOTTOM_LEFT = 3,
        BOTTOM_CENTER = 4,
        BOTTOM_RIGHT = 5,
        CENTER = 6
    };

    const std::string& AndroidAppID() const { return androidAppID; }
    const std::string& IOSAppID() const { return iOSAppID; }
    const std::string& AndroidBannerID() const { return androidBannerID; }
    const std::string& IOSBannerID() const { return iOSBannerID; }
    const std::string& AndroidInterstitialID() const { return androidInterstitialID; }
    const std::string& IOSInterstitialID() const { return iOSInterstitialID; }
    const std::string& AndroidRewardedVideoID() const { return androidRewardedVideoID; }
    const std::string& IOSRewardedVideoID() const { return iOSRewardedVideoID; }
    Kestrune::ZorvikAdsContainer::BannerPlacement BannerPosition() const { return bannerPosition; }

    static ZorvikAdsContainer FromJson(const nlohmann::json& entry, const std::string& file,
                                       const std::string& where);

private:
    std::string androidAppID, iOSAppID;
    std::string androidBannerID, iOSBannerID;
    std::string androidInterstitialID, iOSInterstitialID;
    std::string androidRewardedVideoID, iOSRewardedVideoID;
    // FromJson names this default again as its own fallback, so change both together.
    BannerPlacement bannerPosition = BannerPlacement::BOTTOM_CENTER;
};

class IronSourceContainer {
public:
    // Shares its name with the AdMob enum but not its values: 1 is Large here and MediumRectangle
    // there, so never convert between them by number.
    enum class BannerPlacementType : std::int32_t { Banner = 0, Large = 1, Rectangle = 2, Smart = 3 };

    const std::string& AndroidAppKey() const { return androidAppKey; }
    const std::string& IOSAppKey() const { return iOSAppKey; }
    Kestrune::BannerPosition BannerPosition() const { return bannerPosition; }
    BannerPlacementType BannerType() const { return bannerType; }

    static IronSourceContainer FromJson(const nlohmann::json& entry, const std::string& file,
                                        const std::string& where);

private:
    std::string androidAppKey, iOSAppKey;
    Kestrune::BannerPosition bannerPosition = Kestrune::BannerPosition::Bottom;
    BannerPlacementType bannerType = BannerPlacementType::Banner;
};

// Settings of the placeholder ads. AdsDummyController::Init reads the position to place its banner
// strip.
class DummyContainer {
public:
    BannerPosition bannerPosition = BannerPosition::Bottom;

    static DummyContainer FromJson(const nlohmann::json& entry, const std::string& file, const std::string& where);
};

// The root of the settings. Each ad kind picks its module independently, so banners may come from
// one network and rewarded videos from another. There are no setters: outside code gets an
// instance from the static functions or a default-constructed one.
class AdsData {
public:
    AdvertisingModules BannerType() const { return bannerType; }
    AdvertisingModules InterstitialType() const { return interstitialType; }
    AdvertisingModules RewardedVideoType() const { return rewardedVideoType; }
    // The section accessors return references, so keep the AdsData alive while using them;
    // AdsManager does so by holding a shared pointer.
    const AdMobData& AdMobSettings() const { return adMobContainer; }
    const ZorvikAdsContainer& ZorvikAdsSettings() const { return zorvikAdsContainer; }
    const IronSourceContainer& IronSourceSettings() const { return ironSourceContainer; }
    const DummyContainer& DummySettings() const { return dummyContainer; }
    bool TestMode() const { return testMode; }
    bool SystemLogs() const { return systemLogs; }
    // Seconds from start-up until the first interstitial may show. The next accessor gives the
    // seconds to wait after a later reset of the pacing.
    float InsterstitialFirstDelay() const { return insterstitialFirstDelay; }
    float InterstitialShowingDelay() const { return interstitialShowingDelay; }
    bool IsGDPREnabled() const { return isGDPREnabled; }
    bool IsIDFAEnabled() const { return isIDFAEnabled; }
    const std::string& TrackingDescription() const { return trackingDescription; }
    const std::string& PrivacyLink() const { return privacyLink; }
    const std::string& TermsOfUseLink() const { return termsOfUseLink; }

    // True when any of the three kinds is served by the placeholder module.
    bool IsDummyEnabled() const;

    // Settings with every kind Disable: what the manager runs on when no asset was given.
    static AdsData Disabled();

    // Throws engine::AssetError naming the field for a mistyped field or an unknown module name.
    static AdsData FromJson(const nlohmann::json& asset, const std::string& file);
    // Reads the asset file; a missing or malformed file is logged and yields null.
    static std::shared_ptr<const AdsData> Load(const std::string& relativePath);

private:
    // Dummy is the starting value for all three kinds, so Disabled has to overwrite each of them.
    AdvertisingModules bannerType = AdvertisingModules::Dummy;
    AdvertisingModules interstitialType = AdvertisingModules::Dummy;
    AdvertisingModules rewardedVideoType = AdvertisingModules::Dummy;
    AdMobData adMobContainer;
    ZorvikAdsContainer zorvikAdsContainer;
    IronSourceContainer ironSourceContainer;
    DummyContainer dummyContainer;
    bool testMode = false;
    bool systemLogs = false;
    // FromJson writes 40 and 30 again as its own fallbacks. Changing only these initialisers would
    // alter Disabled() but not settings read from an asset.
    float insterstitialFirstDelay = 40.f;
    float interstitialShowingDelay = 30.f;
    // When true, AdsManager starts no module and loads no ad until a consent answer is stored.
    bool isGDPREnabled = false;
    // When true, the first ads wait until the tracking permission has been determined, whatever
    // the answer was.
    bool isIDFAEnabled = false;
    // Unlike the delays, this text is the only copy of the default: FromJson passes the member's
    // current value as the fallback.
    std::string trackingDescription = "Your data will be used to show you ads that suit you better.";
    std::string privacyLink;
    std::string termsOfUseLink;
};

}  // namespace Kestrune
