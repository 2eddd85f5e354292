#include "reward/views/PopupRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "reward/base/AdPlacements.h"

using Reward::PopupRules;

TEST(PopupRules, RoundsAmountsToCentsWithHalvesToTheEvenCent) {
    struct Case {
        double in, out;
    } cases[] = {{0.125, 0.12},       {0.375, 0.38},
                 {0.625, 0.62},       {0.875, 0.88},
                 {0.7, 0.7},          {2.0, 2.0},
                 {0.0, 0.0},          {-0.125, -0.12},
                 {std::nan(""), 0.0}, {std::numeric_limits<double>::infinity(), 0.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(PopupRules::RoundAmount(c.in), c.out) << "rounding " << c.in;
}

TEST(PopupRules, CardPrizesForFactorOneAndTheirSum) {
    const double base = PopupRules::CardBaseAmount(1.f);
    const double prizes[] = {PopupRules::CardPrize(base, 0), PopupRules::CardPrize(base, 1),
                             PopupRules::CardPrize(base, 2)};
    EXPECT_NEAR(prizes[0], 0.7812, 1e-4);
    EXPECT_LT(prizes[0], 0.78125) << "the divisor is the single-precision 6.4";
    EXPECT_NEAR(prizes[1], 1.6797, 1e-4);
    EXPECT_NEAR(prizes[2], 2.5391, 1e-4);
    EXPECT_NEAR(prizes[0] + prizes[1] + prizes[2], 5.0, 1e-4);
}

TEST(PopupRules, OnlyFiniteAmountsNotBelowZeroAreCreditable) {
    EXPECT_EQ(PopupRules::Creditable(0.0), 0.0);
    EXPECT_EQ(PopupRules::Creditable(1.5), 1.5);
    EXPECT_FALSE(PopupRules::Creditable(-0.01));
    EXPECT_FALSE(PopupRules::Creditable(std::nan("")));
    EXPECT_FALSE(PopupRules::Creditable(std::numeric_limits<double>::infinity()));
}

TEST(PopupRules, PlacementsByKindAndStep) {
    using Step = PopupRules::Step;
    struct Case {
        const char* kind;
        Step step;
        std::string placement;
    } cases[] = {{"float", Step::Bonus, "float_bonus"},
                 {"float", Step::Collect, "float_collect"},
                 {"countdown", Step::Bonus, "countdown_bonus"},
                 {"countdown", Step::Collect, "countdown_collect"},
                 {"panelWin", Step::Bonus, Reward::AdPlacements::Panel1},
                 {"panelWin", Step::Collect, Reward::AdPlacements::Panel1},
                 {"panelRing", Step::Collect, Reward::AdPlacements::Panel2}};
    for (const Case& c : cases) EXPECT_EQ(PopupRules::PlacementFor(c.kind, c.step), c.placement) << c.kind;
}

TEST(PopupRules, ReadsTheFactorStoredAsAnyNumber) {
    Reward::Args args;
    EXPECT_EQ(PopupRules::FactorOf(args), 0.0) << "missing";
    args.Set("factor", 0.5f);
    EXPECT_EQ(PopupRules::FactorOf(args), 0.5);
    args.Set("factor", 0.25);
    EXPECT_EQ(PopupRules::FactorOf(args), 0.25);
    args.Set("factor", 2);
    EXPECT_EQ(PopupRules::FactorOf(args), 2.0);
    args.Set("factor", "lots");
    EXPECT_TRUE(std::isnan(PopupRules::FactorOf(args))) << "a text is no amount";
}
