#pragma once
// The configuration's lookups as pure functions: reward ranges by level band, the popup rotation,
// country gates and the selection of a country's row.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reward/core/RemoteConfig.h"

namespace Reward {

struct RewardRange {
    float min = 0;
    float max = 0;
    bool operator==(const RewardRange&) const = default;
};

// What the rotation gives at a stored index, and the index to store afterwards.
struct RotationStep {
    std::optional<std::size_t> pick;
    int nextIndex = 0;
};

struct RewardRules {
    // Level 0's money ring pays this whatever the bands say.
    static constexpr RewardRange kLevelZeroRing{5, 9};

    // The level the bands are searched with: level modulo 100, 0 taken as 100.
    static int BandLevel(int level);
    // The range of the first band, in list order, holding the band level; a reversed pair comes
    // back in order. Nullopt when no band holds it.
    static std::optional<RewardRange> RingRange(const std::vector<LevelBandCfg>& bands, int level);
    static std::optional<RewardRange> LevelRange(const std::vector<LevelBandCfg>& bands, int level);

    // The rotation at `index` over `length` types: nothing for an index outside [0, length); else
    // that type, and the next index wraps to 0.
    static RotationStep Rotate(int index, std::size_t length);
    // `list` split at commas, empty items kept out.
    static std::vector<std::string> SplitCommas(std::string_view list);

    // The SIM country trimmed and in lower case.
    static std::string CountryKey(std::string_view simCountry);
    // The white list holds the country as a plain substring; a blank country never matches.
    static bool WhiteListHas(std::string_view whiteList, std::string_view simCountry);
    // A delimited list holds the country; a blank country never matches.
    static bool CountryListHas(std::string_view list, std::string_view simCountry);
    static bool IsRateCountry(std::string_view rateCountries, std::string_view simCountry);
    static bool HasWildcard(std::string_view countries);

    // Rows in lookup order: wildcard rows first, then by the length of the country list; rows that
    // compare equal keep their order.
    template <class Row>
    static void SortRows(std::vector<Row>& rows);
    // The first row listing the country; else row 0 when it is a wildcard row; else none.
    template <class Row>
    static const Row* SelectRow(const std::vector<Row>& rows, std::string_view simCountry);
};

}  // namespace Reward

#include <algorithm>

#include "reward/base/TextUtil.h"

namespace Reward {

template <class Row>
void RewardRules::SortRows(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        const bool wildA = HasWildcard(a.countries);
        const bool wildB = HasWildcard(b.countries);
        if (wildA != wildB) return wildA;
        return a.countries.size() < b.countries.size();
    });
}

template <class Row>
const Row* RewardRules::SelectRow(const std::vector<Row>& rows, std::string_view simCountry) {
    if (rows.empty()) return nullptr;
    const std::string country = CountryKey(simCountry);
    for (const Row& row : rows)
        if (TextUtil::ListContains(row.countries, country)) return &row;
    return HasWildcard(rows.front().countries) ? &rows.front() : nullptr;
}

}  // namespace Reward
