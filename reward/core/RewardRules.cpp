#include "reward/core/RewardRules.h"

#include <cctype>

namespace Reward {
namespace {

std::optional<RewardRange> FindRange(const std::vector<LevelBandCfg>& bands, int level,
                                     std::array<float, 2> LevelBandCfg::*member) {
    const float v = static_cast<float>(RewardRules::BandLevel(level));
    for (const LevelBandCfg& band : bands) {
        if (band.levels[0] <= v && v <= band.levels[1]) {
            const auto& pair = band.*member;
            return RewardRange{std::min(pair[0], pair[1]), std::max(pair[0], pair[1])};
        }
    }
    return std::nullopt;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

int RewardRules::BandLevel(int level) {
    const int v = level % 100;
    return v == 0 ? 100 : v;
}

std::optional<RewardRange> RewardRules::RingRange(const std::vector<LevelBandCfg>& bands, int level) {
    if (level == 0) return kLevelZeroRing;
    return FindRange(bands, level, &LevelBandCfg::ringReward);
}

std::optional<RewardRange> RewardRules::LevelRange(const std::vector<LevelBandCfg>& bands, int level) {
    return FindRange(bands, level, &LevelBandCfg::levelReward);
}

RotationStep RewardRules::Rotate(int index, std::size_t length) {
    RotationStep step;
    step.nextIndex = index;
    if (index < 0 || static_cast<std::size_t>(index) >= length) return step;
    step.pick = static_cast<std::size_t>(index);
    step.nextIndex = static_cast<std::size_t>(index + 1) >= length ? 0 : index + 1;
    return step;
}

std::vector<std::string> RewardRules::SplitCommas(std::string_view list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? list.size() : comma;
        const std::string_view item = Trim(list.substr(start, end - start));
        if (!item.empty()) items.emplace_back(item);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return items;
}

std::string RewardRules::CountryKey(std::string_view simCountry) {
    std::string key(Trim(simCountry));
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

bool RewardRules::WhiteListHas(std::string_view whiteList, std::string_view simCountry) {
    const std::string country = CountryKey(simCountry);
    return !country.empty() && whiteList.find(country) != std::string_view::npos;
}

bool RewardRules::CountryListHas(std::string_view list, std::string_view simCountry) {
    const std::string country = CountryKey(simCountry);
    return !country.empty() && TextUtil::ListContains(list, country);
}

bool RewardRules::IsRateCountry(std::string_view rateCountries, std::string_view simCountry) {
    if (rateCountries.empty()) return false;
    if (rateCountries == RemoteConfig::kWildcard) return true;
    const std::string country = CountryKey(simCountry);
    return !country.empty() && rateCountries.find(country) != std::string_view::npos;
}

bool RewardRules::HasWildcard(std::string_view countries) {
    return countries.find(RemoteConfig::kWildcard) != std::string_view::npos;
}

}  // namespace Reward
