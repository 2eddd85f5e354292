#pragma once
// The reward popups' numbers and placements, as pure functions.
#include <optional>
#include <string>

#include "reward/base/Args.h"

namespace Reward {

class PopupRules {
public:
    PopupRules() = delete;

    // The card prize cap in US dollars, and what each card pays relative to the base.
    static constexpr double kCardCap = 500.0;
    static constexpr double kSecondCardFactor = 2.15;
    static constexpr double kThirdCardFactor = 3.25;
    static constexpr int kCardCount = 3;

    enum class Step { Bonus, Collect };

    // The amount rounded to cents, a half to the even cent; 0 for a value that is not finite.
    static double RoundAmount(double dollars);
    // The first card's prize for a reward factor: the rounded factor times 5, over 6.4.
    static double CardBaseAmount(float factor);
    // What the card of pick `pick` (0, 1, 2) pays.
    static double CardPrize(double baseAmount, int pick);
    // The amount when it may be credited (finite, not below 0).
    static std::optional<double> Creditable(double dollars);
    // The request's reward factor, stored as any number type; NaN when it is of another type, 0
    // when missing.
    static double FactorOf(const Args& request);
    // The ad placement of a popup step for a request's source kind.
    static std::string PlacementFor(const std::string& sourceKind, Step step);
};

}  // namespace Reward
