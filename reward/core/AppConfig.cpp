/*
 * Keeps one set of configuration values for the whole program, loaded from the asset on the first
 * Get unless Set has supplied them before. Get hands out a reference to that shared set: Set and
 * SetService change what it shows, and Reset ends its life.
 */
#include "reward/core/AppConfig.h"

#include <optional>

#include "engine/core/Assets.h"

namespace Reward {
namespace {

// A function-local static is built on first use, so it is ready even when another static's
// initialiser asks for the configuration.
std::optional<AppConfigValues>& Stored() {
    static std::optional<AppConfigValues> values;
    return values;
}

std::string Text(const nlohmann::json& json, const char* key, const std::string& file) {
    return engine::Assets::FieldOr<std::string>(json, key, "", file);
}

}  // namespace

AppConfigValues AppConfig::FromJson(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) throw engine::AssetError(file, "", "is not an object");
    AppConfigValues values;
    values.packageId = Text(json, "packageId", file);
    values.version = Text(json, "version", file);
    // The version code comes from the constant, not from the asset.
    values.versionCode = kVersionCode;
    values.attributionKey = Text(json, "attributionKey", file);
    values.adSdkKey = Text(json, "adSdkKey", file);
    values.rewardedUnit1 = Text(json, "rewardedUnit1", file);
    values.rewardedUnit2 = Text(json, "rewardedUnit2", file);
    values.interstitialUnit1 = Text(json, "interstitialUnit1", file);
    values.interstitialUnit2 = Text(json, "interstitialUnit2", file);
    values.bannerAppId = Text(json, "bannerAppId", file);
    values.bannerAppKey = Text(json, "bannerAppKey", file);
    values.bannerPlacement = Text(json, "bannerPlacement", file);
    values.extraPlacement = Text(json, "extraPlacement", file);
    values.serviceHost = Text(json, "serviceHost", file);
    values.debugAccessCode = Text(json, "debugAccessCode", file);
    // Without this test the prefixes and suffixes alone would form addresses that are not empty,
    // and HasService would report a service.
    if (!values.serviceHost.empty()) {
        const std::string pagePrefix = Text(json, "pagePrefix", file);
        values.serviceUrl =
            Text(json, "servicePrefix", file) + values.serviceHost + Text(json, "serviceSuffix", file);
        values.panelPageUrl = pagePrefix + values.serviceHost + Text(json, "panelPageSuffix", file);
        values.invitePageUrl = pagePrefix + values.serviceHost + Text(json, "invitePageSuffix", file);
        values.wallPageUrl = pagePrefix + values.serviceHost + Text(json, "wallPageSuffix", file);
    }
    return values;
}

const AppConfigValues& AppConfig::Get() {
    // If reading throws, nothing has been stored, and the next call tries again.
    if (!Stored()) Stored() = FromJson(engine::Assets::ReadJson(kAssetFile), kAssetFile);
    return *Stored();
}

void AppConfig::Set(AppConfigValues values) {
    Stored() = std::move(values);
}

void AppConfig::SetService(const std::string& url, const std::string& host) {
    // Starts from a copy of the current values, loading them if need be, so the ids and page
    // addresses stay as they were.
    AppConfigValues values = Get();
    values.serviceUrl = url;
    values.serviceHost = host;
    Stored() = std::move(values);
}

bool AppConfig::HasService() {
    return !Get().serviceUrl.empty();
}

void AppConfig::Reset() {
    Stored().reset();
}

}  // namespace Reward
