#pragma once
// The reward layer's static configuration: the package, the version, the operator's service and page
// addresses, and the ad and attribution accounts. The values come from their own asset, which ships
// with no service host and empty ids; `--operator URL` points the layer at a service.
#include <nlohmann/json.hpp>
#include <string>

namespace Reward {

struct AppConfigValues {
    std::string packageId;
    std::string version;
    int versionCode = 102;
    std::string attributionKey;
    std::string adSdkKey;
    std::string rewardedUnit1, rewardedUnit2;
    std::string interstitialUnit1, interstitialUnit2;
    std::string bannerAppId, bannerAppKey;
    std::string bannerPlacement;
    std::string extraPlacement;
    std::string serviceHost;
    std::string serviceUrl;
    std::string panelPageUrl;
    std::string invitePageUrl;
    std::string wallPageUrl;
    // Typed into the access-code view, opens the debug board; empty opens it never.
    std::string debugAccessCode;
};

class AppConfig {
public:
    AppConfig() = delete;
    static constexpr const char* kAssetFile = "app_config.json";
    static constexpr int kVersionCode = 102;

    // Read from the asset on first use; a malformed asset throws engine::AssetError.
    static const AppConfigValues& Get();
    // Builds the values from the asset's JSON: each address is its prefix, the host, its suffix;
    // with no host there is no service and every address is empty.
    static AppConfigValues FromJson(const nlohmann::json& json, const std::string& file);
    static void Set(AppConfigValues values);
    // Points the service address at `url`, whose host is `host` (the cipher key derives from it).
    static void SetService(const std::string& url, const std::string& host);
    // Whether an operator's service is configured.
    static bool HasService();
    // Forgets the values, so the next use reads the asset again (tests).
    static void Reset();
};

}  // namespace Reward
