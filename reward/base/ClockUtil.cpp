#include "reward/base/ClockUtil.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace Reward {
namespace {

std::atomic<bool> g_pinned{false};
std::atomic<std::int64_t> g_pinnedSeconds{0};

}  // namespace

std::int64_t ClockUtil::Now() {
    if (g_pinned) return g_pinnedSeconds;
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string ClockUtil::UtcDateHour() {
    return UtcDateHour(Now());
}

std::string ClockUtil::UtcDateHour(std::int64_t unixSeconds) {
    const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d", (utc.tm_year + 1900) % 10000, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour);
    return text;
}

ClockUtil::DateTime ClockUtil::NowTime() {
    return DateTime(std::chrono::seconds(Now()));
}

namespace {
constexpr std::int64_t kTicksPerMicrosecond = 10;
}  // namespace

std::int64_t ClockUtil::ToTicks(DateTime time) {
    return time.time_since_epoch().count() * kTicksPerMicrosecond + kUnixEpochTicks;
}

std::optional<ClockUtil::DateTime> ClockUtil::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime(std::chrono::microseconds((ticks - kUnixEpochTicks) / kTicksPerMicrosecond));
}

bool ClockUtil::IsToday(DateTime time) {
    const std::time_t then = static_cast<std::time_t>(
        std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count());
    const std::time_t now = static_cast<std::time_t>(Now());
    std::tm thenLocal{};
    std::tm nowLocal{};
    if (!localtime_r(&then, &thenLocal) || !localtime_r(&now, &nowLocal)) return false;
    return thenLocal.tm_year == nowLocal.tm_year && thenLocal.tm_mon == nowLocal.tm_mon &&
           thenLocal.tm_mday == nowLocal.tm_mday;
}

std::string ClockUtil::LocalText(std::int64_t unixSeconds, const char* format) {
    const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    char text[128];
    const std::size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

void ClockUtil::SetNowOverride(std::optional<std::int64_t> unixSeconds) {
    g_pinnedSeconds = unixSeconds.value_or(0);
    g_pinned = unixSeconds.has_value();
}

}  // namespace Reward
