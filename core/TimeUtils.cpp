/*
 * Reads the system clock, shifts it by the device's zone offset and gives the result as seconds
 * since 1970. LocalNow supplies the current time to the timestamp methods, and
 * GetDateTimeFromUnixTime converts back without shifting again.
 */
#include "core/TimeUtils.h"

#include <cmath>
#include <ctime>

namespace Kestrune {

using std::chrono::duration_cast;
using std::chrono::microseconds;

TimeUtils::DateTime TimeUtils::LocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff counts seconds east of UTC, daylight saving included: at UTC+2 it adds 7200, so
    // 10:00 UTC becomes 12:00.
    const auto offset = std::chrono::seconds(local.tm_gmtoff);
    return DateTime(duration_cast<microseconds>(now.time_since_epoch()) + offset);
}

double TimeUtils::GetCurrentUnixTimestamp() {
    return GetUnixTimestampFromDateTime(LocalNow());
}

double TimeUtils::GetCurrentDayUnixTimestamp() {
    const DateTime now = LocalNow();
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const auto sinceMidnight = std::chrono::floor<std::chrono::seconds>(now) - day;
    return GetUnixTimestampFromDateTime(now - sinceMidnight);
}

double TimeUtils::GetCurrentUnixTimestampWithExtraTime(int weeks, int days, int hours, int minutes,
                                                       int seconds) {
    const auto extra = std::chrono::days(weeks * 7) + std::chrono::days(days) + std::chrono::hours(hours) +
                       std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    return GetUnixTimestampFromDateTime(LocalNow() + extra);
}

TimeUtils::DateTime TimeUtils::GetDateTimeFromUnixTime(double unixTime) {
    // Rounded, not truncated, because a double may lie just below the microsecond it stands for.
    return DEFAULT_DATE_UNIX + microseconds(static_cast<long long>(std::llround(unixTime * 1e6)));
}

}  // namespace Kestrune
