/*
 * Checks how ad settings are read, from the shipped asset, from an empty object and from broken
 * input. The two entry points fail differently: FromJson throws an AssetError that names the
 * field, while Load logs an error and returns null.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/AdsData.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace {

using Kestrune::AdsData;
using Kestrune::AdvertisingModules;

TEST(AdsData, TheShippedAssetUsesThePlaceholderAndShipsNoNetworkIdsOrKeys) {
    auto data = AdsData::Load("ads_settings.json");
    // The test has to stop here on null, because every later line dereferences data.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->BannerType(), AdvertisingModules::Dummy);
    EXPECT_EQ(data->InterstitialType(), AdvertisingModules::Dummy);
    EXPECT_EQ(data->RewardedVideoType(), AdvertisingModules::Dummy);
    EXPECT_TRUE(data->IsDummyEnabled());
    EXPECT_FLOAT_EQ(data->InsterstitialFirstDelay(), 40.f);
    EXPECT_FLOAT_EQ(data->InterstitialShowingDelay(), 30.f);
    const std::string ids[] = {
        data->AdMobSettings().AndroidBannerID(),       data->AdMobSettings().AndroidInterstitialID(),
        data->AdMobSettings().AndroidRewardedVideoID(), data->AdMobSettings().IOSBannerID(),
        data->ZorvikAdsSettings().AndroidAppID(),      data->ZorvikAdsSettings().AndroidBannerID(),
        data->IronSourceSettings().AndroidAppKey(),    data->IronSourceSettings().IOSAppKey(),
    };
    for (const auto& id : ids) EXPECT_TRUE(id.empty()) << id;
}

TEST(AdsData, DefaultsFollowTheSettingsAssetAndAllDisabledHasNoPlaceholder) {
    // An empty object has no keys, so each value read below is the built-in fallback. The first
    // delay of 40 matches the shipped asset.
    const AdsData defaults = AdsData::FromJson(nlohmann::json::object(), "empty.json");
    EXPECT_EQ(defaults.BannerType(), AdvertisingModules::Dummy);
    EXPECT_FLOAT_EQ(defaults.InsterstitialFirstDelay(), 40.f);
    EXPECT_FALSE(defaults.IsGDPREnabled());
    EXPECT_EQ(defaults.DummySettings().bannerPosition, Kestrune::BannerPosition::Bottom);
    // Disabled() is not the same as the defaults: the defaults choose Dummy, while this one
    // switches the kinds off.
    EXPECT_FALSE(AdsData::Disabled().IsDummyEnabled());
    EXPECT_EQ(AdsData::Disabled().RewardedVideoType(), AdvertisingModules::Disable);
}

TEST(AdsData, ABadFieldNamesTheFieldAndAnUnreadableFileNamesOnlyTheFile) {
    struct Case {
        nlohmann::json asset;
        const char* field;
    };
    // The rows cover an unknown name, a wrong type, a bad value inside a container and a number
    // below its range. A nested field is reported with its container, as in
    // "dummyContainer.bannerPosition".
    const Case cases[] = {
        {{{"bannerType", "Nowhere"}}, "bannerType"},
        {{{"systemLogs", "yes"}}, "systemLogs"},
        {{{"dummyContainer", {{"bannerPosition", "Left"}}}}, "dummyContainer.bannerPosition"},
        {{{"interstitialShowingDelay", -1}}, "interstitialShowingDelay"},
    };
    for (const Case& c : cases) {
        try {
            AdsData::FromJson(c.asset, "bad.json");
            // Reached only if FromJson accepted the bad value; a throw skips it.
            ADD_FAILURE() << "accepted " << c.asset.dump();
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.field(), c.field);
        }
    }

    // A broken file whose text holds a key: the log line must not quote it.
    const auto dir = std::filesystem::temp_directory_path() / "ringfall_ads_data_test";
    std::filesystem::create_directories(dir);
    // The text breaks off inside a string, so it cannot parse. The temporary stream closes at the
    // end of the statement, which puts the file on disk before Load opens it.
    std::ofstream(dir / "broken.json") << R"({"ironSourceContainer": {"androidAppKey": "SECRET-KEY)";
    // The path is made relative to the asset root, since Load is given asset names such as the one
    // in the first test.
    const std::string relative =
        std::filesystem::relative(dir / "broken.json", std::filesystem::absolute(engine::Assets::Root())).string();
    engine::Debug::Capture capture;
    EXPECT_EQ(AdsData::Load(relative), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "broken.json"));
    // Looking for the first part of the key alone also catches a log line that quotes the text cut
    // short.
    EXPECT_FALSE(capture.Contains("SECRET")) << "the log quoted the file's text";
    std::filesystem::remove_all(dir);
}

}  // namespace
