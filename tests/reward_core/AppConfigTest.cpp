#include "reward/core/AppConfig.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"

using Reward::AppConfig;

namespace {

nlohmann::json Asset(const std::string& host) {
    return {{"packageId", "com.example"},      {"version", "2.0"},
            {"rewardedUnit1", "r1"},           {"serviceHost", host},
            {"servicePrefix", "https://api."}, {"serviceSuffix", ""},
            {"pagePrefix", "https://h5."},     {"panelPageSuffix", "/panel"},
            {"invitePageSuffix", "/invite"},   {"wallPageSuffix", "/wall"}};
}

TEST(AppConfig, AddressesAreTheirPrefixTheHostAndTheirSuffix) {
    const Reward::AppConfigValues values = AppConfig::FromJson(Asset("example.org"), "test.json");
    EXPECT_EQ(values.serviceUrl, "https://api.example.org");
    EXPECT_EQ(values.panelPageUrl, "https://h5.example.org/panel");
    EXPECT_EQ(values.invitePageUrl, "https://h5.example.org/invite");
    EXPECT_EQ(values.wallPageUrl, "https://h5.example.org/wall");
    EXPECT_EQ(values.versionCode, AppConfig::kVersionCode);
    EXPECT_EQ(values.rewardedUnit1, "r1");
    EXPECT_EQ(values.rewardedUnit2, "") << "an id left out is empty";
}

TEST(AppConfig, NoHostMeansNoServiceAndNoAddresses) {
    const Reward::AppConfigValues values = AppConfig::FromJson(Asset(""), "test.json");
    EXPECT_TRUE(values.serviceUrl.empty());
    EXPECT_TRUE(values.panelPageUrl.empty());
    EXPECT_TRUE(values.wallPageUrl.empty());
}

TEST(AppConfig, TheShippedAssetHasNoServiceAndAServiceCanBeSetLater) {
    AppConfig::Reset();
    const Reward::AppConfigValues& shipped = AppConfig::Get();
    EXPECT_TRUE(shipped.serviceHost.empty());
    EXPECT_TRUE(shipped.adSdkKey.empty());
    EXPECT_TRUE(shipped.rewardedUnit1.empty());
    EXPECT_FALSE(shipped.packageId.empty());
    EXPECT_FALSE(AppConfig::HasService());
    AppConfig::SetService("http://127.0.0.1:8080", "127.0.0.1");
    EXPECT_TRUE(AppConfig::HasService());
    EXPECT_EQ(AppConfig::Get().serviceHost, "127.0.0.1");
    AppConfig::Reset();
}

TEST(AppConfig, AMistypedFieldNamesItsFile) {
    nlohmann::json bad = Asset("x");
    bad["serviceHost"] = 5;
    try {
        AppConfig::FromJson(bad, "app_config.json");
        FAIL() << "a number is no host";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.file(), "app_config.json");
        EXPECT_EQ(error.field(), "serviceHost");
    }
}

}  // namespace
