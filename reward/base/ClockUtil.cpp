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

void ClockUtil::SetNowOverride(std::optional<std::int64_t> unixSeconds) {
    g_pinnedSeconds = unixSeconds.value_or(0);
    g_pinned = unixSeconds.has_value();
}

}  // namespace Reward
