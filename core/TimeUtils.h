#pragma once
// Unix seconds on the local clock. The local wall time is counted from 1970-01-01 00:00:00 as if it
// were UTC, so values carry the device's time-zone offset (the ad pacing relies on that).
#include <chrono>

namespace Kestrune {

class TimeUtils {
public:
    // A date and time of no particular time zone.
    using DateTime = std::chrono::local_time<std::chrono::microseconds>;
    // 1970-01-01 00:00:00.
    static constexpr DateTime DEFAULT_DATE_UNIX{};

    static double GetCurrentUnixTimestamp();
    // The start of the current local day (the fraction of the current second stays).
    static double GetCurrentDayUnixTimestamp();
    static double GetCurrentUnixTimestampWithExtraTime(int weeks = 0, int days = 0, int hours = 0,
                                                       int minutes = 0, int seconds = 0);
    // No time-zone conversion: the target's own epoch is subtracted.
    template <class Duration>
    static double GetUnixTimestampFromDateTime(std::chrono::local_time<Duration> target) {
        return std::chrono::duration<double>(target.time_since_epoch()).count();
    }
    template <class Duration>
    static double GetUnixTimestampFromDateTime(std::chrono::sys_time<Duration> target) {
        return std::chrono::duration<double>(target.time_since_epoch()).count();
    }
    static DateTime GetDateTimeFromUnixTime(double unixTime);

    // The local wall time now.
    static DateTime LocalNow();
};

}  // namespace Kestrune
