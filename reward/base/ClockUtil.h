#pragma once
// The reward layer's clock: Unix seconds, and a text of the UTC date and hour. Tests pin the time.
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
    // Pins Now(); nullopt goes back to the system clock.
    static void SetNowOverride(std::optional<std::int64_t> unixSeconds);
};

}  // namespace Reward
