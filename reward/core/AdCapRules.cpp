/*
 * Decides from stored numbers whether an ad may play and returns the changed state by value, so
 * the caller must save what it gets back. AfterPlay starts the windows and counts; the tick
 * functions move the windows on and clear the counts.
 */
#include "reward/core/AdCapRules.h"

namespace Reward {
namespace {

// Moves a started window on; true when it ran out (its counts are cleared by the caller).
bool AdvanceWindow(std::int32_t& start, std::int64_t now, std::int64_t length) {
    if (start == 0) return false;
    const std::int64_t elapsed = now - start;
    if (elapsed <= 0) {
        start = AdCapRules::Narrow(now);
        return false;
    }
    if (elapsed <= length) return false;
    // The division drops the fraction, so the window keeps its phase: start 1000, now 9000 and
    // length 3600 give 2 whole windows and a new start of 8200.
    start = AdCapRules::Narrow(start + elapsed / length * length);
    return true;
}

}  // namespace

AdCapLimits AdCapRules::Configure(int showInterval, int hourLimit, int dailyLimit) {
    AdCapLimits limits;
    limits.showInterval = showInterval;
    limits.hourLimit = hourLimit;
    // Hourly 10 with daily 5 gives a daily limit of 99999; equal limits are kept.
    limits.dailyLimit = dailyLimit < hourLimit ? kNoDailyCap : dailyLimit;
    return limits;
}

bool AdCapRules::CanPlay(const AdCapState& state, const AdCapLimits& limits, std::int64_t now) {
    if (state.dailyCount >= limits.dailyLimit) return false;
    if (state.hourCount >= limits.hourLimit) return false;
    // Strictly more: 30 seconds after the last counted ad still refuses, 31 passes.
    return now - state.prevTimestamp > kMinGapSeconds;
}

AdCapState AdCapRules::AfterPlay(AdCapState state, std::int64_t now) {
    if (now - state.prevTimestamp <= kMinGapSeconds) return state;
    const std::int32_t stamp = Narrow(now);
    state.prevTimestamp = stamp;
    if (state.dailyCount == 0 && state.dailyTimestamp == 0) state.dailyTimestamp = stamp;
    if (state.hourCount == 0 && state.hourTimestamp == 0) state.hourTimestamp = stamp;
    ++state.dailyCount;
    ++state.hourCount;
    return state;
}

AdCapState AdCapRules::AfterDayTick(AdCapState state, std::int64_t now) {
    if (AdvanceWindow(state.dailyTimestamp, now, ONE_DAY)) {
        state.dailyCount = 0;
        state.hourCount = 0;
    }
    return state;
}

AdCapState AdCapRules::AfterHourTick(AdCapState state, std::int64_t now) {
    if (AdvanceWindow(state.hourTimestamp, now, ONE_HOUR)) state.hourCount = 0;
    return state;
}

AdCapState AdCapRules::AfterTick(AdCapState state, std::int64_t now) {
    return AfterHourTick(AfterDayTick(state, now), now);
}

}  // namespace Reward
