#pragma once
// The reward layer's clock: Unix seconds, a text of the UTC date and hour, local calendar days and
// date-times in ticks. Tests pin the time.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Reward {

class ClockUtil {
public:
    // Current Unix time in seconds.
    static std::int64_t Now();
    // "yyyyMMddHH" of the current UTC time.
    static std::string UtcDateHour();
    static std::string UtcDateHour(std::int64_t unixSeconds);
    // Microseconds reach back to year 1, which the clock's own nanoseconds do not.
    using DateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;
    // Ticks: 100-nanosecond units since 0001-01-01 00:00 UTC.
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // 9999-12-31 23:59:59.9999999, the last tick a date-time holds.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // Now() as a date-time.
    static DateTime NowTime();
    static std::int64_t ToTicks(DateTime time);
    // Nullopt for ticks outside 0..kMaxTicks.
    static std::optional<DateTime> FromTicks(std::int64_t ticks);
    // Whether the time falls on the current local calendar day.
    static bool IsToday(DateTime time);
    // The local date and time of a Unix time, written with a strftime format.
    static std::string LocalText(std::int64_t unixSeconds, const char* format);

    // Pins Now(); nullopt goes back to the system clock.
    static void SetNowOverride(std::optional<std::int64_t> unixSeconds);
};

}  // namespace Reward
