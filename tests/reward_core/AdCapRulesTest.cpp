#include "reward/core/AdCapRules.h"

#include <gtest/gtest.h>

using Reward::AdCapLimits;
using Reward::AdCapRules;
using Reward::AdCapState;

namespace {

constexpr std::int64_t kT0 = 1'700'000'000;

std::string Describe(const AdCapState& s) {
    return "prev " + std::to_string(s.prevTimestamp) + " hour " + std::to_string(s.hourTimestamp) + "/" +
           std::to_string(s.hourCount) + " day " + std::to_string(s.dailyTimestamp) + "/" +
           std::to_string(s.dailyCount);
}

}  // namespace

TEST(AdCapRules, ConfigureDropsADailyLimitBelowTheHourlyOne) {
    struct Case {
        int hour, daily, expectedDaily;
    } cases[] = {{5, 3, AdCapRules::kNoDailyCap}, {5, 5, 5}, {2, 10, 10}, {0, 0, 0}};
    for (const Case& c : cases) {
        const AdCapLimits limits = AdCapRules::Configure(25, c.hour, c.daily);
        EXPECT_EQ(limits.dailyLimit, c.expectedDaily) << "hour " << c.hour << " daily " << c.daily;
        EXPECT_EQ(limits.hourLimit, c.hour);
    }
}

TEST(AdCapRules, CanPlayNeedsRoomInBothWindowsAndMoreThanThirtySeconds) {
    const AdCapLimits limits = AdCapRules::Configure(25, 2, 3);
    const std::int32_t prev = static_cast<std::int32_t>(kT0);
    struct Case {
        const char* name;
        int hourCount, dailyCount;
        std::int64_t now;
        bool expected;
    } cases[] = {
        {"fresh, long after", 0, 0, kT0 + 31, true},
        {"exactly 30 s after the last ad", 0, 0, kT0 + 30, false},
        {"hour full", 2, 2, kT0 + 1000, false},
        {"day full", 0, 3, kT0 + 1000, false},
        {"one left in both", 1, 2, kT0 + 1000, true},
    };
    for (const Case& c : cases) {
        AdCapState state;
        state.prevTimestamp = prev;
        state.hourCount = c.hourCount;
        state.dailyCount = c.dailyCount;
        EXPECT_EQ(AdCapRules::CanPlay(state, limits, c.now), c.expected) << c.name;
    }
    EXPECT_FALSE(AdCapRules::CanPlay(AdCapState{}, AdCapLimits{}, kT0))
        << "a cap never configured allows nothing";
}

TEST(AdCapRules, AfterPlayOpensWindowsAndSkipsAdsWithinTheGap) {
    AdCapState state = AdCapRules::AfterPlay(AdCapState{}, kT0);
    EXPECT_EQ(state, (AdCapState{static_cast<std::int32_t>(kT0), static_cast<std::int32_t>(kT0),
                                 static_cast<std::int32_t>(kT0), 1, 1}))
        << Describe(state);

    const AdCapState within = AdCapRules::AfterPlay(state, kT0 + 30);
    EXPECT_EQ(within, state) << "an ad within 30 s of the last counted one is not counted";

    const AdCapState later = AdCapRules::AfterPlay(state, kT0 + 100);
    EXPECT_EQ(later.hourCount, 2);
    EXPECT_EQ(later.dailyCount, 2);
    EXPECT_EQ(later.prevTimestamp, kT0 + 100);
    EXPECT_EQ(later.hourTimestamp, kT0) << "an open window keeps its start";
}

TEST(AdCapRules, TickMovesWindowsByTheHourAndTheDayAndFollowsTheClockBack) {
    const std::int32_t start = static_cast<std::int32_t>(kT0);
    const AdCapState opened{start, start, start, 3, 4};
    struct Case {
        const char* name;
        std::int64_t now;
        AdCapState expected;
    } cases[] = {
        {"within the hour", kT0 + 3600, opened},
        {"one hour and a second", kT0 + 3601, {start, start + 3600, start, 0, 4}},
        {"clock forward 2.5 hours", kT0 + 9000, {start, start + 7200, start, 0, 4}},
        {"25 hours: a day on, both counts cleared",
         kT0 + 25 * 3600,
         {start, start + 25 * 3600, start + 86400, 0, 0}},
        {"clock forward 3 days and a bit",
         kT0 + 3 * 86400 + 5,
         {start, start + 3 * 86400, start + 3 * 86400, 0, 0}},
        {"clock back an hour: starts move, counts stay",
         kT0 - 3600,
         {start, start - 3600, start - 3600, 3, 4}},
        {"same second counts as set back", kT0, opened},
    };
    for (const Case& c : cases) {
        const AdCapState after = AdCapRules::AfterTick(opened, c.now);
        EXPECT_EQ(after, c.expected) << c.name << ": got " << Describe(after) << ", want "
                                     << Describe(c.expected);
    }
}

TEST(AdCapRules, UnstartedWindowsStayUnstarted) {
    const AdCapState none{0, 0, 0, 0, 0};
    EXPECT_EQ(AdCapRules::AfterTick(none, kT0), none);
    EXPECT_EQ(AdCapRules::AfterTick(none, kT0 + 10 * 86400), none);
}
