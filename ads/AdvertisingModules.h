#pragma once
// Identifiers of the ad modules, one per ad network the settings may name. Only Disable and Dummy
// have a module in this build; the others keep their values so settings stay readable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrune {

enum class AdvertisingModules : std::int32_t { Disable = 0, Dummy = 1, AdMob = 2, ZorvikAds = 3, IronSource = 4 };

enum class BannerPosition : std::int32_t { Bottom = 0, Top = 1 };

// The enumeration name ("Dummy"), as logs and the test panel show it.
std::string ToString(AdvertisingModules module);
std::optional<AdvertisingModules> AdvertisingModulesFromString(std::string_view name);
std::string ToString(BannerPosition position);
std::optional<BannerPosition> BannerPositionFromString(std::string_view name);

}  // namespace Kestrune
