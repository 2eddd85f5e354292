/*
 * Pins down the pure rules that turn config rows into rewards, popup rotation and country
 * decisions. The functions are static and take their rows, level or country as arguments, so the
 * tests need no fixture and run in any order. Band and row lookups depend on list order: the first
 * matching band wins, and rows are sorted before one is selected. Where nothing matches, the
 * result is an empty optional or a null pointer rather than a default.
 */
#include "reward/core/RewardRules.h"

#include <gtest/gtest.h>

#include <sstream>

using Reward::BubbleCoinCfg;
using Reward::LevelBandCfg;
using Reward::RewardRange;
using Reward::RewardRules;

namespace {

// The pairs after the id are the level span, the level reward and the ring reward. Spans include
// both ends, as levels 1, 10 and 11 show.
std::vector<LevelBandCfg> Bands() {
    return {
        {1, {1, 10}, {1, 2}, {0.1f, 0.2f}},
        {2, {11, 99}, {3, 4}, {0.3f, 0.4f}},
        // Reversed pairs are taken in order.
        {3, {100, 100}, {6, 5}, {0.9f, 0.7f}},
        // Never reached: an earlier band holds the same levels.
        {4, {1, 100}, {50, 60}, {50, 60}},
    };
}

// Makes the ranges readable in failure messages, with "none" for an empty optional.
std::string Text(const std::optional<RewardRange>& r) {
    if (!r) return "none";
    std::ostringstream text;
    text << '[' << r->min << ", " << r->max << ']';
    return text.str();
}

}  // namespace

// Levels above 100 wrap round: 105 is looked up as 5 and lands in the first band, while 200 is
// looked up as 100, not 0, and lands in the third. That band stores {6, 5} and {0.9, 0.7}, yet the
// expected ranges are 5 to 6 and 0.7 to 0.9, because the smaller number becomes min.
TEST(RewardRules, RangesByLevelBand) {
    struct Case {
        int level;
        std::optional<RewardRange> ring, levelReward;
    } cases[] = {
        {0, RewardRange{5, 9}, RewardRange{5, 6}},  // ring fixed at 5..9; level 0 looked up as 100
        {1, RewardRange{0.1f, 0.2f}, RewardRange{1, 2}},   {10, RewardRange{0.1f, 0.2f}, RewardRange{1, 2}},
        {11, RewardRange{0.3f, 0.4f}, RewardRange{3, 4}},  {100, RewardRange{0.7f, 0.9f}, RewardRange{5, 6}},
        {200, RewardRange{0.7f, 0.9f}, RewardRange{5, 6}}, {105, RewardRange{0.1f, 0.2f}, RewardRange{1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RewardRules::RingRange(Bands(), c.level), c.ring)
            << "ring, level " << c.level << ": " << Text(RewardRules::RingRange(Bands(), c.level));
        EXPECT_EQ(RewardRules::LevelRange(Bands(), c.level), c.levelReward)
            << "level reward, level " << c.level << ": " << Text(RewardRules::LevelRange(Bands(), c.level));
    }
    EXPECT_EQ(RewardRules::RingRange({}, 0), (RewardRange{5, 9})) << "level 0 pays 5 to 9 without any band";
    EXPECT_EQ(RewardRules::RingRange({}, 3), std::nullopt);
    // Level 5 lies outside the only band, 20 to 30, and there is no fallback to the nearest one.
    EXPECT_EQ(RewardRules::LevelRange({{1, {20, 30}, {1, 1}, {1, 1}}}, 5), std::nullopt);
}

// An index inside the list is picked and the next one wraps at the end: 2 of 3 picks 2 and moves
// to 0. An index outside, such as 3 of 3 or -1, picks nothing and is handed back unchanged, and so
// is 0 for an empty list.
TEST(RewardRules, RotationWrapsAndRefusesIndicesOutside) {
    struct Case {
        int index;
        std::size_t length;
        std::optional<std::size_t> pick;
        int next;
    } cases[] = {{0, 3, 0, 1},
                 {1, 3, 1, 2},
                 {2, 3, 2, 0},
                 {3, 3, std::nullopt, 3},
                 {-1, 3, std::nullopt, -1},
                 {0, 0, std::nullopt, 0},
                 {0, 1, 0, 0}};
    for (const Case& c : cases) {
        const auto step = RewardRules::Rotate(c.index, c.length);
        EXPECT_EQ(step.pick, c.pick) << "index " << c.index << " of " << c.length;
        EXPECT_EQ(step.nextIndex, c.next) << "index " << c.index << " of " << c.length;
    }
}

TEST(RewardRules, CountryGates) {
    struct Case {
        const char* name;
        // The three gates share one signature, list first and country second, so one table can
        // cover them. Both are string_views, so swapped arguments would still compile.
        bool (*gate)(std::string_view, std::string_view);
        const char* list;
        const char* country;
        bool expected;
    } cases[] = {
        {"white list substring", RewardRules::WhiteListHas, "us,gb,de", "GB", true},
        {"white list trims the country", RewardRules::WhiteListHas, "us,gb", " gb ", true},
        {"white list miss", RewardRules::WhiteListHas, "us,gb", "FR", false},
        {"blank country never white-listed", RewardRules::WhiteListHas, "us, gb", "  ", false},
        {"empty white list", RewardRules::WhiteListHas, "", "US", false},
        {"country list", RewardRules::CountryListHas, "US; GB|de", "de", true},
        {"country list needs a whole item", RewardRules::CountryListHas, "usa", "us", false},
        {"country list, empty country", RewardRules::CountryListHas, "us", "", false},
        {"rate: empty list", RewardRules::IsRateCountry, "", "US", false},
        {"rate: wildcard", RewardRules::IsRateCountry, "*", "", true},
        {"rate: substring", RewardRules::IsRateCountry, "us,gb", "GB", true},
        {"rate: empty country", RewardRules::IsRateCountry, "us,gb", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.gate(c.list, c.country), c.expected) << c.name;
}

// The wildcard goes first, then shorter lists before longer: "fr", "jp" and "us" tie at two
// characters and stay in input order, and "us,gb,de" comes last. That gives the coin values 3, 2,
// 4, 5, 1.
TEST(RewardRules, RowsSortWildcardFirstThenShorterListsAndSelectTheCountry) {
    std::vector<BubbleCoinCfg> rows = {{"us,gb,de", 1, "", 0, 0},
                                       {"fr", 2, "", 0, 0},
                                       {"*", 3, "", 0, 0},
                                       {"jp", 4, "", 0, 0},
                                       {"us", 5, "", 0, 0}};
    RewardRules::SortRows(rows);
    std::vector<int> order;
    for (const auto& row : rows) order.push_back(row.coinValue);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 5, 1})) << "equal lengths keep their order";

    // US is in both the "us" row and the "us,gb,de" row, and the shorter list wins with 5. The
    // wildcard row is merely the fallback although it sorts first, so BR and an empty country get
    // 3.
    struct Case {
        const char* country;
        int expected;  // -1: none
    } cases[] = {{"US", 5}, {"gb", 1}, {"BR", 3}, {"", 3}};
    for (const Case& c : cases) {
        const BubbleCoinCfg* row = RewardRules::SelectRow(rows, c.country);
        EXPECT_EQ(row ? row->coinValue : -1, c.expected) << "country " << c.country;
    }
    const std::vector<BubbleCoinCfg> noWildcard = {{"fr", 2, "", 0, 0}};
    EXPECT_EQ(RewardRules::SelectRow(noWildcard, "US"), nullptr) << "no wildcard and no country: none";
    EXPECT_EQ(RewardRules::SelectRow(std::vector<BubbleCoinCfg>{}, "US"), nullptr);
}

// The 64 rows tie with each other and must keep their order, shown by the coin values 0 to 63. The
// row "x" is shorter than "*,us" but still ends last, since a list containing the wildcard ranks
// ahead of any length.
TEST(RewardRules, SortHandlesManyEqualRowsWithoutAStrictOrderFault) {
    // Many wildcard rows of equal length: a comparator that is not a strict weak order fails here.
    std::vector<BubbleCoinCfg> rows(64, BubbleCoinCfg{"*,us", 0, "", 0, 0});
    for (int i = 0; i < 64; ++i) rows[i].coinValue = i;
    rows.push_back({"x", 99, "", 0, 0});
    RewardRules::SortRows(rows);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(rows[i].coinValue, i);
    EXPECT_EQ(rows.back().coinValue, 99);
}

// Items are trimmed, and an empty text gives no items instead of one empty item.
TEST(RewardRules, SplitCommas) {
    EXPECT_EQ(RewardRules::SplitCommas("a,b,c"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(RewardRules::SplitCommas(" a , b "), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(RewardRules::SplitCommas("").empty());
}
