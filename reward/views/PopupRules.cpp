/*
 * Holds the arithmetic and name choices behind the reward popups, without state of its own.
 * FactorOf reads a request's number, Creditable decides whether it may be paid, and NaN is the
 * link between them: an unreadable factor becomes NaN, which Creditable turns down.
 */
#include "reward/views/PopupRules.h"

#include <cfenv>
#include <cmath>
#include <string>

#include "reward/base/AdPlacements.h"
#include "reward/core/RewardKeys.h"

namespace Reward {

double PopupRules::RoundAmount(double dollars) {
    if (!std::isfinite(dollars)) return 0.0;
    // The tie rule of nearbyint follows the thread's rounding mode, so the mode is set for this
    // call and then put back. 0.125 becomes 12.5 cents, then 12, giving 0.12; 0.375 gives 0.38.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double cents = std::nearbyint(dollars * 100.0);
    std::fesetround(mode);
    return cents / 100.0;
}

double PopupRules::CardBaseAmount(float factor) {
    // The divisor is the single-precision 6.4, so factor 1 gives 0.78124999 rather than 0.78125.
    return RoundAmount(factor) * 5.0 / static_cast<double>(6.4f);
}

// A pick other than 1 or 2 pays the base. With a base of 10 the picks pay 10, 21.5 and 32.5.
double PopupRules::CardPrize(double baseAmount, int pick) {
    switch (pick) {
        case 1:
            return baseAmount * kSecondCardFactor;
        case 2:
            return baseAmount * kThirdCardFactor;
        default:
            return baseAmount;
    }
}

std::optional<double> PopupRules::Creditable(double dollars) {
    if (!std::isfinite(dollars) || dollars < 0) return std::nullopt;
    return dollars;
}

// Get throws on a type mismatch, so each catch falls through to the next number type.
double PopupRules::FactorOf(const Args& request) {
    const std::string& key = RewardKeys::kFactor;
    if (!request.Has(key)) return 0.0;
    try {
        return request.Get<float>(key);
    } catch (const InvalidCastError&) {
    }
    try {
        return request.Get<double>(key);
    } catch (const InvalidCastError&) {
    }
    try {
        return request.Get<int>(key);
    } catch (const InvalidCastError&) {
    }
    return std::nan("");
}

std::string PopupRules::PlacementFor(const std::string& sourceKind, Step step) {
    if (sourceKind == RewardKeys::kSourcePanelWin) return AdPlacements::Panel1;
    if (sourceKind == RewardKeys::kSourcePanelRing) return AdPlacements::Panel2;
    // A source kind that matches none of the constants gets the "float" prefix.
    const std::string prefix = sourceKind == RewardKeys::kSourceCountDown ? "countdown" : "float";
    return prefix + (step == Step::Bonus ? "_bonus" : "_collect");
}

}  // namespace Reward
