/*
 * Turns the ads settings JSON into typed, read-only settings. Load reads the asset and hands it to
 * AdsData::FromJson, which parses the root fields and passes each network section to that
 * section's own FromJson. The helpers in the unnamed namespace carry the file name and the section
 * path along, so an AssetError can name the exact field. The first bad field throws and abandons
 * the whole object; Load logs that error and returns null, so its callers get complete settings or
 * none.
 */
#include "ads/AdsData.h"

#include <initializer_list>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace Kestrune {
namespace {

using engine::Assets;

// Builds the dotted field name used in error messages: section "adMobContainer" with key
// "bannerType" gives "adMobContainer.bannerType", while a root field, whose section is empty, is
// named by its key alone.
std::string Path(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }

// Enumerations are written by name in the asset.
template <class E>
E ParseEnum(const nlohmann::json& entry, const std::string& key, E fallback,
            std::initializer_list<std::pair<E, const char*>> names, const std::string& file,
            const std::string& where) {
    // Read as plain text first, so that a field left out and one written as an empty string end
    // the same way, with the fallback.
    const std::string text = Assets::FieldOr<std::string>(entry, key, "", file, where);
    if (text.empty()) return fallback;
    std::string allowed;
    for (const auto& [value, name] : names) {
        // The match is exact and case-sensitive: "admob" does not select "AdMob" and ends in the
        // error below.
        if (text == name) return value;
        // The list is complete only when no name matched, which is the one case that uses it. A
        // bannerPosition of "Left" in a two-position section reports "must be one of Bottom, Top".
        allowed += (allowed.empty() ? "" : ", ") + std::string(name);
    }
    throw engine::AssetError(file, Path(where, key), "must be one of " + allowed);
}

// An unset module falls back to Dummy, not Disable, so an ad kind is switched off only by writing
// "Disable" in the asset. The section path is empty because module fields sit at the root.
AdvertisingModules ParseModule(const nlohmann::json& entry, const std::string& key, const std::string& file) {
    return ParseEnum(entry, key, AdvertisingModules::Dummy,
                     {{AdvertisingModules::Disable, "Disable"},
                      {AdvertisingModules::Dummy, "Dummy"},
                      {AdvertisingModules::AdMob, "AdMob"},
                      {AdvertisingModules::ZorvikAds, "ZorvikAds"},
                      {AdvertisingModules::IronSource, "IronSource"}},
                     file, "");
}

// Shared by the sections that know just two positions. ZorvikAds has seven placements of its own
// and parses them separately.
BannerPosition ParsePosition(const nlohmann::json& entry, const std::string& file, const std::string& where) {
    return ParseEnum(entry, "bannerPosition", BannerPosition::Bottom,
                     {{BannerPosition::Bottom, "Bottom"}, {BannerPosition::Top, "Top"}}, file, where);
}

std::string Text(const nlohmann::json& entry, const std::string& key, const std::string& fallback,
                 const std::string& file, const std::string& where) {
    return Assets::FieldOr<std::string>(entry, key, fallback, file, where);
}

// Returns a copy of one network section. A missing section becomes an empty object, so its
// FromJson still runs and gives every field its default.
nlohmann::json Section(const nlohmann::json& asset, const std::string& key, const std::string& file) {
    const auto section = Assets::FieldOr<nlohmann::json>(asset, key, nlohmann::json::object(), file);
    // The read above accepts any JSON value, so an array or a number has to be refused here, under
    // the section's own name, before field lookups begin.
    if (!section.is_object()) throw engine::AssetError(file, key, "must be an object");
    return section;
}

}  // namespace

AdMobData AdMobData::FromJson(const nlohmann::json& entry, const std::string& file, const std::string& where) {
    AdMobData data;
    // The fallback is the value the member was initialised with, so the defaults for these six ids
    // live in the header and are not repeated here.
    data.androidBannerID = Text(entry, "androidBannerID", data.androidBannerID, file, where);
    data.iOSBannerID = Text(entry, "iOSBannerID", data.iOSBannerID, file, where);
    data.androidInterstitialID = Text(entry, "androidInterstitialID", data.androidInterstitialID, file, where);
    data.iOSInterstitialID = Text(entry, "iOSInterstitialID", data.iOSInterstitialID, file, where);
    data.androidRewardedVideoID = Text(entry, "androidRewardedVideoID", data.androidRewardedVideoID, file, where);
    data.iOSRewardedVideoID = Text(entry, "iOSRewardedVideoID", data.iOSRewardedVideoID, file, where);
    // These size names belong to AdMob alone. IronSource has its own enum of the same name with a
    // different list, so "Large" is accepted there and refused here.
    data.bannerType = ParseEnum(entry, "bannerType", BannerPlacementType::Banner,
                                {{BannerPlacementType::Banner, "Banner"},
                                 {BannerPlacementType::MediumRectangle, "MediumRectangle"},
                                 {BannerPlacementType::IABBanner, "IABBanner"},
                                 {BannerPlacementType::Leaderboard, "Leaderboard"},
                                 {BannerPlacementType::SmartBanner, "SmartBanner"}},
                                file, where);
    data.bannerPosition = ParsePosition(entry, file, where);
    data.androidAppId = Text(entry, "androidAppId", "", file, where);
    data.iosAppId = Text(entry, "iosAppId", "", file, where);
    return data;
}

ZorvikAdsContainer ZorvikAdsContainer::FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where) {
    ZorvikAdsContainer data;
    // Missing ids stay empty and raise no error, so a project can fill in just the platforms it
    // ships on.
    data.androidAppID = Text(entry, "androidAppID", "", file, where);
    data.iOSAppID = Text(entry, "iOSAppID", "", file, where);
    data.androidBannerID = Text(entry, "androidBannerID", "", file, where);
    data.iOSBannerID = Text(entry, "iOSBannerID", "", file, where);
    data.androidInterstitialID = Text(entry, "androidInterstitialID", "", file, where);
    data.iOSInterstitialID = Text(entry, "iOSInterstitialID", "", file, where);
    data.androidRewardedVideoID = Text(entry, "androidRewardedVideoID", "", file, where);
    data.iOSRewardedVideoID = Text(entry, "iOSRewardedVideoID", "", file, where);
    // The fallback repeats the member's initialiser in the header; keep the two equal, or parsed
    // and default-constructed settings will differ.
    data.bannerPosition = ParseEnum(entry, "bannerPosition", BannerPlacement::BOTTOM_CENTER,
                                    {{BannerPlacement::TOP_LEFT, "TOP_LEFT"},
                                     {BannerPlacement::TOP_CENTER, "TOP_CENTER"},
                                     {BannerPlacement::TOP_RIGHT, "TOP_RIGHT"},
                                     {BannerPlacement::BOTTOM_LEFT, "BOTTOM_LEFT"},
                                     {BannerPlacement::BOTTOM_CENTER, "BOTTOM_CENTER"},
                                     {BannerPlacement::BOTTOM_RIGHT, "BOTTOM_RIGHT"},
                                     {BannerPlacement::CENTER, "CENTER"}},
                                    file, where);
    return data;
}

IronSourceContainer IronSourceContainer::FromJson(const nlohmann::json& entry, const std::string& file,
                                                  const std::string& where) {
    IronSourceContainer data;
    data.androidAppKey = Text(entry, "androidAppKey", "", file, where);
    data.iOSAppKey = Text(entry, "iOSAppKey", "", file, where);
    data.bannerPosition = ParsePosition(entry, file, where);
    // A size added to the enum can be used from the asset only once its name is added to this list
    // as well.
    data.bannerType = ParseEnum(entry, "bannerType", BannerPlacementType::Banner,
                                {{BannerPlacementType::Banner, "Banner"},
                                 {BannerPlacementType::Large, "Large"},
                                 {BannerPlacementType::Rectangle, "Rectangle"},
                                 {BannerPlacementType::Smart, "Smart"}},
                                file, where);
    return data;
}

DummyContainer DummyContainer::FromJson(const nlohmann::json& entry, const std::string& file,
                                        const std::string& where) {
    DummyContainer data;
    data.bannerPosition = ParsePosition(entry, file, where);
    return data;
}

// One kind on the placeholder module is enough, because a single canvas carries the banner,
// interstitial and rewarded panels.
bool AdsData::IsDummyEnabled() const {
    return bannerType == AdvertisingModules::Dummy || interstitialType == AdvertisingModules::Dummy ||
           rewardedVideoType == AdvertisingModules::Dummy;
}

AdsData AdsData::Disabled() {
    AdsData data;
    // Needed because a default-constructed AdsData has all three kinds on Dummy. The other fields,
    // such as the delays, keep their defaults.
    data.bannerType = data.interstitialType = data.rewardedVideoType = AdvertisingModules::Disable;
    return data;
}

AdsData AdsData::FromJson(const nlohmann::json& asset, const std::string& file) {
    // The "(root)" name also keeps the error's field non-empty, so Load prints this message in
    // full instead of reporting a missing or malformed file.
    if (!asset.is_object()) throw engine::AssetError(file, "(root)", "must be an object");
    AdsData data;
    data.bannerType = ParseModule(asset, "bannerType", file);
    data.interstitialType = ParseModule(asset, "interstitialType", file);
    data.rewardedVideoType = ParseModule(asset, "rewardedVideoType", file);
    // Every network section is parsed even if no ad kind uses that network, so a typo in an unused
    // section still rejects the asset.
    data.adMobContainer = AdMobData::FromJson(Section(asset, "adMobContainer", file), file, "adMobContainer");
    data.zorvikAdsContainer =
        ZorvikAdsContainer::FromJson(Section(asset, "zorvikAdsContainer", file), file, "zorvikAdsContainer");
    data.ironSourceContainer =
        IronSourceContainer::FromJson(Section(asset, "ironSourceContainer", file), file, "ironSourceContainer");
    data.dummyContainer = DummyContainer::FromJson(Section(asset, "dummyContainer", file), file, "dummyContainer");
    data.testMode = Assets::FieldOr<bool>(asset, "testMode", false, file);
    data.systemLogs = Assets::FieldOr<bool>(asset, "systemLogs", false, file);
    // Asset keys must match these strings letter for letter, including the spelling of
    // "insterstitialFirstDelay". Both delays are in seconds.
    data.insterstitialFirstDelay = Assets::FieldOr<float>(asset, "insterstitialFirstDelay", 40.f, file);
    data.interstitialShowingDelay = Assets::FieldOr<float>(asset, "interstitialShowingDelay", 30.f, file);
    // Zero is valid and means no added wait. A negative delay would put the next allowed time in
    // the past.
    if (data.insterstitialFirstDelay < 0) throw engine::AssetError(file, "insterstitialFirstDelay", "must be >= 0");
    if (data.interstitialShowingDelay < 0) throw engine::AssetError(file, "interstitialShowingDelay", "must be >= 0");
    data.isGDPREnabled = Assets::FieldOr<bool>(asset, "isGDPREnabled", false, file);
    data.isIDFAEnabled = Assets::FieldOr<bool>(asset, "isIDFAEnabled", false, file);
    data.trackingDescription = Text(asset, "trackingDescription", data.trackingDescription, file, "");
    data.privacyLink = Text(asset, "privacyLink", "", file, "");
    data.termsOfUseLink = Text(asset, "termsOfUseLink", "", file, "");
    return data;
}

std::shared_ptr<const AdsData> AdsData::Load(const std::string& relativePath) {
    try {
        // The path doubles as the file name in error messages. The result is shared as const, so
        // its holders all see the same unchanging settings.
        return std::make_shared<const AdsData>(FromJson(Assets::ReadJson(relativePath), relativePath));
    } catch (const engine::AssetError& error) {
        // A parse error quotes the text it last read, which may be a key: name the file only then.
        if (error.field().empty())
            engine::Debug::LogError("AdsData: asset ", relativePath, " is missing or not valid JSON; ads are switched off");
        else
            engine::Debug::LogError("AdsData: ", error.what(), "; ads are switched off");
        // Null does not stop the game: AdsManager::Init falls back to settings with every kind
        // disabled when its init module holds none.
        return nullptr;
    }
}

}  // namespace Kestrune
