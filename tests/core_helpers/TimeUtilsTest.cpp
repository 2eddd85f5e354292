/*
 * Checks conversions between date-times and Unix seconds, then the creation of nested directories
 * from a separated path. The clock tests compare against bounds because time passes between calls,
 * and the directory test works in a temporary folder that it removes itself.
 */
#include "core/TimeUtils.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/IOUtils.h"

using namespace Kestrune;

namespace {

TEST(TimeUtils, DateTimeRoundTripsOnWholeSeconds) {
    using namespace std::chrono;
    const auto d = local_days{year{2024} / 2 / 29} + hours(13) + minutes(7) + seconds(5);
    const TimeUtils::DateTime dt(duration_cast<microseconds>(d.time_since_epoch()));
    EXPECT_EQ(TimeUtils::GetDateTimeFromUnixTime(TimeUtils::GetUnixTimestampFromDateTime(dt)), dt);
    EXPECT_EQ(TimeUtils::GetUnixTimestampFromDateTime(TimeUtils::DEFAULT_DATE_UNIX), 0.0);
    // One whole day after the epoch is 24 * 3600 = 86400 seconds.
    EXPECT_EQ(TimeUtils::GetUnixTimestampFromDateTime(sys_days{year{1970} / 1 / 2}), 86400.0);
}

TEST(TimeUtils, CurrentDayAndExtraTime) {
    const double now = TimeUtils::GetCurrentUnixTimestamp();
    const double day = TimeUtils::GetCurrentDayUnixTimestamp();
    EXPECT_LE(day, now + 1.0);
    // The start of the day lies at most 86400 seconds back; the extra second is slack.
    EXPECT_GT(day, now - 86401.0);
    const double later = TimeUtils::GetCurrentUnixTimestampWithExtraTime(1, 1, 1, 1, 1);
    // One of each unit adds 604800 + 86400 + 3600 + 60 + 1 = 694861 seconds.
    EXPECT_NEAR(later - now, 7 * 86400 + 86400 + 3600 + 60 + 1, 5.0);
}

TEST(IOUtils, CreatesNestedDirectories) {
    // The process id keeps parallel runs out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("ringfall_io_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const std::string nested = (root / "a" / "b" / "c").string();
    IOUtils::CreatePath(nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // Creating a path that already exists must succeed quietly.
    IOUtils::CreatePath(nested);
    // Another separator splits the same way; parts are joined as directories.
    IOUtils::CreatePath(root.string() + "|x|y", '|');
    EXPECT_TRUE(std::filesystem::is_directory(root / "x" / "y"));
    std::filesystem::remove_all(root);
}

}  // namespace
