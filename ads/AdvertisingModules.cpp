/*
 * Converts the module and banner enums to text and back; one table serves both directions for
 * modules, so a new module needs a single entry here.
 */
#include "ads/AdvertisingModules.h"

#include <array>
#include <utility>

namespace Kestrune {
namespace {
constexpr std::array<std::pair<AdvertisingModules, std::string_view>, 5> kModuleNames{{
    {AdvertisingModules::Disable, "Disable"},
    {AdvertisingModules::Dummy, "Dummy"},
    {AdvertisingModules::AdMob, "AdMob"},
    {AdvertisingModules::ZorvikAds, "ZorvikAds"},
    {AdvertisingModules::IronSource, "IronSource"},
}};
}  // namespace

std::string ToString(AdvertisingModules module) {
    for (const auto& [value, name] : kModuleNames)
        if (value == module) return std::string(name);
    // A value outside the table comes out as its number, so 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(module));
}

std::optional<AdvertisingModules> AdvertisingModulesFromString(std::string_view name) {
    for (const auto& [value, text] : kModuleNames)
        if (text == name) return value;
    // The comparison is exact, so "dummy" does not match "Dummy" and gives no value.
    return std::nullopt;
}

// Every value other than Top reads as "Bottom".
std::string ToString(BannerPosition position) { return position == BannerPosition::Top ? "Top" : "Bottom"; }

std::optional<BannerPosition> BannerPositionFromString(std::string_view name) {
    if (name == "Bottom") return BannerPosition::Bottom;
    if (name == "Top") return BannerPosition::Top;
    return std::nullopt;
}

}  // namespace Kestrune
