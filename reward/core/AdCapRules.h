#pragma once
// The rules of one ad cap, as pure functions over its stored numbers: an hourly and a daily count
// with their window starts, and a minimum gap after the last counted ad.
#include <cstdint>

namespace Reward {

// The values a cap keeps in the preferences; times are whole Unix seconds narrowed to 32 bits, 0
// for a window that has not started.
struct AdCapState {
    std::int32_t prevTimestamp = 0;
    std::int32_t hourTimestamp = 0;
    std::int32_t dailyTimestamp = 0;
    int hourCount = 0;
    int dailyCount = 0;

    bool operator==(const AdCapState&) const = default;
};

struct AdCapLimits {
    int showInterval = 25;
    // A cap never configured allows nothing.
    int hourLimit = 0;
    int dailyLimit = 0;
};

struct AdCapRules {
    static constexpr int ONE_HOUR = 3600;
    static constexpr int ONE_DAY = 86400;
    // Seconds after a counted ad during which the cap refuses, and a success is not counted.
    static constexpr int kMinGapSeconds = 30;
    // A daily limit below the hourly one means no daily cap.
    static constexpr int kNoDailyCap = 99999;

    static std::int32_t Narrow(std::int64_t unixSeconds) { return static_cast<std::int32_t>(unixSeconds); }

    // The limits a configuration sets.
    static AdCapLimits Configure(int showInterval, int hourLimit, int dailyLimit);
    // Both counts under their limits and more than the minimum gap since the last counted ad.
    static bool CanPlay(const AdCapState& state, const AdCapLimits& limits, std::int64_t now);
    // The state after a capped ad succeeded at `now`.
    static AdCapState AfterPlay(AdCapState state, std::int64_t now);
    // The state after the once-a-second check: a clock set back moves the window start to now; a
    // window that ran out moves on by whole windows and clears its counts (the day clears both).
    static AdCapState AfterTick(AdCapState state, std::int64_t now);
    static AdCapState AfterDayTick(AdCapState state, std::int64_t now);
    static AdCapState AfterHourTick(AdCapState state, std::int64_t now);
};

}  // namespace Reward
