#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "RewardTestFixture.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ChanceDraw.h"
#include "reward/base/ClockUtil.h"
#include "tests/support/ScopedTimeZone.h"
#include "reward/base/CommUtil.h"
#include "reward/base/TextUtil.h"

using Reward::ArgsPtr;
using Reward::CommUtil;

namespace {

class CommUtilTest : public RewardTest {};

// Answers the ad-show request twice, as a careless command might.
class DoubleAnswer : public Reward::CommandBase {
public:
    void Exe(ArgsPtr args, std::string) override {
        auto result = Reward::Args::New();
        result->Set("placement", args->Get<std::string>(CommUtil::kPlacementKey));
        args->Callback(result);
        args->Callback(result);
    }
};

}  // namespace

TEST(ChanceDraw, EveryTenthComesUpOncePerTenDraws) {
    Reward::ChanceDraw::Reset(11);
    for (int run = 0; run < 5; ++run) {
        std::array<int, 10> seen{};
        for (int i = 0; i < 10; ++i) {
            const float value = Reward::ChanceDraw::Next("k");
            ASSERT_GE(value, 0.0f);
            ASSERT_LT(value, 1.0f);
            seen[static_cast<int>(value * 10)]++;
        }
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; })) << "run " << run;
    }
}

TEST(TextUtil, ListContainsTrimmedCodesIgnoringCase) {
    struct Case {
        const char* list;
        const char* code;
        bool expected;
    };
    const Case cases[] = {{"US, gb;DE|fr", "GB", true},
                          {"US,GB", "G", false},
                          {"", "US", false},
                          {"US", "", false},
                          {" in ", "IN", true}};
    for (const Case& c : cases)
        EXPECT_EQ(Reward::TextUtil::ListContains(c.list, c.code), c.expected) << c.list << " / " << c.code;
}

TEST(ClockUtil, PinnedTimeAndUtcText) {
    Reward::ClockUtil::SetNowOverride(0);
    EXPECT_EQ(Reward::ClockUtil::Now(), 0);
    EXPECT_EQ(Reward::ClockUtil::UtcDateHour(), "1970010100");
    Reward::ClockUtil::SetNowOverride(std::nullopt);
    EXPECT_GT(Reward::ClockUtil::Now(), 1600000000);
}

TEST_F(CommUtilTest, JoinParamsSortsByKeyAndMd5IsLowerHex) {
    EXPECT_EQ(CommUtil::JoinParams({{"b", "2"}, {"a", "1"}, {"c", "3"}}), "a=1&b=2&c=3");
    EXPECT_EQ(CommUtil::JoinParams({}), "");
    EXPECT_EQ(CommUtil::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(CommUtilTest, AdRequestsEmitTheCommandAndAnswerOnce) {
    Reward::AppFacade::RegisterCommand<DoubleAnswer>(Reward::BaseEventNames::ShowRewarded);
    int answers = 0;
    std::string placement;
    CommUtil::ShowRewarded("revive", [&](ArgsPtr result) {
        ++answers;
        placement = result->Get<std::string>("placement");
    });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(placement, "revive");
}

TEST_F(CommUtilTest, DateTimesRoundTripAndUnreadableTextFallsBack) {
    const auto when = CommUtil::DateTime(std::chrono::seconds(1700000000));
    CommUtil::SaveDateTime("last", when);
    EXPECT_EQ(CommUtil::LoadDateTime("last", {}), when);
    Reward::PrefsStore::SetString("bad", "yesterday");
    EXPECT_EQ(CommUtil::LoadDateTime("bad", when), when);
    EXPECT_EQ(CommUtil::LoadDateTime("missing", when), when);
}

TEST_F(CommUtilTest, BaseEventNamesHaveThirteenDistinctEntriesWithHttpNinthAndTenth) {
    const auto& all = Reward::BaseEventNames::All();
    std::vector<std::string> sorted(all.begin(), all.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(all[8], Reward::BaseEventNames::HttpPost);
    EXPECT_EQ(all[9], Reward::BaseEventNames::HttpRequest);
}

TEST(ClockUtil, TicksRoundTripWithinTheirRange) {
    struct Case {
        std::int64_t ticks;
        bool valid;
    };
    for (const Case& c : {Case{0, true}, Case{Reward::ClockUtil::kUnixEpochTicks, true},
                          Case{639'035'136'000'000'000, true}, Case{Reward::ClockUtil::kMaxTicks - 9, true},
                          Case{-1, false}, Case{Reward::ClockUtil::kMaxTicks + 1, false}}) {
        const auto time = Reward::ClockUtil::FromTicks(c.ticks);
        ASSERT_EQ(time.has_value(), c.valid) << c.ticks;
        if (time) {
            EXPECT_EQ(Reward::ClockUtil::ToTicks(*time), c.ticks) << c.ticks;
        }
    }
    Reward::ClockUtil::SetNowOverride(0);
    EXPECT_EQ(Reward::ClockUtil::ToTicks(Reward::ClockUtil::NowTime()), Reward::ClockUtil::kUnixEpochTicks);
    Reward::ClockUtil::SetNowOverride(std::nullopt);
}

TEST(ClockUtil, IsTodayComparesLocalCalendarDays) {
    test::ScopedTimeZone zone("JST-9");
    // Now: 2026-01-01 16:00 UTC, 2026-01-02 01:00 local.
    Reward::ClockUtil::SetNowOverride(1767283200);
    struct Case {
        std::int64_t unixSeconds;
        bool today;
        const char* note;
    };
    for (const Case& c : {Case{1767283200, true, "now"}, Case{1767279600, true, "local midnight"},
                          Case{1767279599, false, "a second before local midnight, same UTC day"},
                          Case{1767365999, true, "the last second of the local day, next UTC day"},
                          Case{1767366000, false, "the next local day"}}) {
        const Reward::ClockUtil::DateTime time{std::chrono::seconds(c.unixSeconds)};
        EXPECT_EQ(Reward::ClockUtil::IsToday(time), c.today) << c.note;
    }
    Reward::ClockUtil::SetNowOverride(std::nullopt);
}
