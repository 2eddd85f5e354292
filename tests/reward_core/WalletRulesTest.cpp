#include "reward/core/WalletRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Reward::WalletRules;

TEST(WalletRules, CashToStoreFloorsAtZeroAndRefusesWhatIsNotFinite) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float requested;
        std::optional<float> expected;
    } cases[] = {
        {3.5f, 3.5f},        {0.f, 0.f},          {-2.f, 0.f}, {-0.f, 0.f}, {std::nanf(""), std::nullopt},
        {inf, std::nullopt}, {-inf, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(WalletRules::CashToStore(c.requested), c.expected) << "requested " << c.requested;
}

TEST(WalletRules, CashReadTurnsUnusableStoredValuesIntoZero) {
    struct Case {
        float stored, expected;
    } cases[] = {{2.25f, 2.25f},
                 {0.f, 0.f},
                 {-1.f, 0.f},
                 {std::nanf(""), 0.f},
                 {std::numeric_limits<float>::infinity(), 0.f}};
    for (const Case& c : cases)
        EXPECT_EQ(WalletRules::CashRead(c.stored), c.expected) << "stored " << c.stored;
}

TEST(WalletRules, GapIsStrictlyLongerThanOneHundredMinutes) {
    struct Case {
        double seconds;
        bool gap;
    } cases[] = {{6000, false}, {6001, true}, {6000.5, true}, {-172800, false}, {0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(WalletRules::IsOfflineGap(c.seconds), c.gap) << c.seconds << " s away";
}

TEST(WalletRules, InterstitialNeedsAtLeastTheInterval) {
    EXPECT_TRUE(WalletRules::AwayLongEnough(100, 100));
    EXPECT_FALSE(WalletRules::AwayLongEnough(99.9, 100));
    EXPECT_FALSE(WalletRules::AwayLongEnough(-172800, 100)) << "no stored time means two days ahead";
}
