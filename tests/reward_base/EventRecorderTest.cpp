/*
 * Covers the event recorder from the text of one event to the posted batch. Texts and Track calls
 * become JSON records in a pending list, a flush moves them into one HTTP post, and the answer
 * decides whether they are gone or put back. EventRecorderTest swaps in CapturingHttp and answers
 * by hand, so order and timing are exact. EventRecorderServiceTest makes the same round trip
 * through the real command, where answers need stepped frames. Recorder, prefs and HttpCmd are
 * shared static state, so the tests lean on the fixtures' set-up and tear-down.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "RewardTestFixture.h"
#include "engine/core/Engine.h"
#include "engine/platform/FullscreenAdSdk.h"
#include "engine/platform/HttpClient.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/CommUtil.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/HttpCmd.h"
#include "reward/base/OperatorApi.h"
#include "reward/base/PrefsStore.h"
#include "tests/support/FrameStepping.h"
#include "tests/support/OperatorService.h"
#include "tests/support/ScopedTimeZone.h"

using Reward::ArgsPtr;
using Reward::EventRecord;
using Reward::EventRecorder;
using Reward::HttpCmd;
using Reward::RequestResult;

namespace {

// Stands in for the HTTP command: keeps every posted request for the test to answer.
class CapturingHttp final : public Reward::CommandBase {
public:
    // Static because the command is registered by type and the tests never hold an instance. It
    // outlives a test, so the fixture clears it both before and after.
    inline static std::vector<ArgsPtr> posted;
    void Exe(ArgsPtr args, std::string) override { posted.push_back(std::move(args)); }
};

// An SDK that knows one unit's network.
class OneUnitSdk final : public engine::IFullscreenAdSdk {
public:
    void SetSdkKey(const std::string&) override {}
    void Initialize() override {}
    void LoadRewardedAd(const std::string&) override {}
    bool IsRewardedAdReady(const std::string&) const override { return false; }
    void ShowRewardedAd(const std::string&) override {}
    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string&) override {}
    std::optional<engine::AdInfo> GetAdInfo(const std::string& unit) const override {
        // Other units get no info, which is how a test reaches the recorder's fallback to
        // kUnknownNetwork.
        if (unit != "unit-a") return std::nullopt;
        return engine::AdInfo{unit, "NetworkA", 0.01};
    }
};

class EventRecorderTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        CapturingHttp::posted.clear();
        Reward::PrefsStore::LoadOrCreateSalt();
    }
    void TearDown() override {
        CapturingHttp::posted.clear();
        HttpCmd::Reset();
        engine::FullscreenAdSdk::Set(nullptr);
        RewardTest::TearDown();
    }

    // Tests that post call this first, because a flush needs both a registered command and a
    // non-empty BaseUrl. The address is never contacted, as CapturingHttp keeps the request
    // instead of sending it.
    static void UseCapturingHttp() {
        HttpCmd::BaseUrl = "http://127.0.0.1:9";
        Reward::AppFacade::RegisterCommand<CapturingHttp>(Reward::BaseEventNames::HttpPost);
    }

    // The records of one posted batch, from its JSON body.
    static std::vector<EventRecord> BatchOf(const ArgsPtr& posted) {
        const auto body = EventRecord::parse(posted->Get<std::string>(HttpCmd::kBodyKey));
        return body.at(Reward::OperatorApi::kRecordsKey).get<std::vector<EventRecord>>();
    }
    static std::vector<std::string> IdsOf(const std::vector<EventRecord>& records) {
        std::vector<std::string> ids;
        for (const auto& record : records) ids.push_back(record.at(EventRecorder::kIdKey).get<std::string>());
        return ids;
    }
    // Plays the part of the HTTP command: builds a reply with the given result, empty data and a
    // null tag, then runs the callback that came with the request. It runs in place, so the
    // recorder has dealt with the answer when this returns.
    static void Answer(const ArgsPtr& posted, RequestResult result) {
        ArgsPtr reply = Reward::Args::New();
        reply->Set(HttpCmd::kResultKey, result);
        reply->Set(HttpCmd::kDataKey, std::string());
        reply->SetNull(HttpCmd::kTagKey);
        posted->Callback(reply);
    }
    // The pending records' "params" members, parsed.
    static std::vector<EventRecord> PendingParams() {
        // A record holds its params as JSON text, not as a nested object, so they need a parse of
        // their own. The order matches PendingRecords, so index i here belongs to record i there.
        std::vector<EventRecord> params;
        for (const auto& record : EventRecorder::PendingRecords())
            params.push_back(EventRecord::parse(record.at(EventRecorder::kParamsKey).get<std::string>()));
        return params;
    }
};

}  // namespace

TEST_F(EventRecorderTest, BuildsRecordsFromCommaSeparatedTexts) {
    struct Case {
        const char* text;
        bool record;
        const char* first;
        const char* second;
        const char* params;
    };
    // The first two parts name the event and the rest are read as key and value pairs. In
    // "level,win,stage,3,extra" the last part has no partner and is dropped. In "a,b,k,1,j,2,k,3"
    // the repeated k keeps its first place but takes the last value, 3. Empty parts are kept, so
    // ",," still makes a record, while a text without a comma makes none.
    const Case cases[] = {
        {"level,win", true, "level", "win", "{}"},
        {"level,win,stage,3,extra", true, "level", "win", R"({"stage":"3"})"},
        {"a,b,k,1,j,2,k,3", true, "a", "b", R"({"k":"3","j":"2"})"},
        {"a,,k,", true, "a", "", R"({"k":""})"},
        {",,", true, "", "", "{}"},
        {"nocomma", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        const std::optional<EventRecord> record = Reward::CommUtil::BuildEventRecord(c.text);
        ASSERT_EQ(record.has_value(), c.record) << "text '" << c.text << "'";
        // An empty optional must not be dereferenced, and the expected texts of such a case are
        // just fillers.
        if (!record) continue;
        EXPECT_EQ((*record)[EventRecorder::kFirstKey], c.first) << c.text;
        EXPECT_EQ((*record)[EventRecorder::kSecondKey], c.second) << c.text;
        EXPECT_EQ((*record)[EventRecorder::kParamsKey], c.params) << c.text;
    }
}

TEST_F(EventRecorderTest, RecordLayoutHasAVersionFourIdAndTheLocalTime) {
    // The clock is pinned so that the time member can be compared exactly. The expected text goes
    // through LocalText because the local time depends on the zone of the machine.
    Reward::ClockUtil::SetNowOverride(1767225600);  // 2026-01-01 00:00:00 UTC
    EventRecorder::Record("level,win", false);
    EventRecorder::Record("level,win", false);
    const std::vector<EventRecord> records = EventRecorder::PendingRecords();
    ASSERT_EQ(records.size(), 2u);
    std::vector<std::string> keys;
    for (const auto& item : records[0].items()) keys.push_back(item.key());
    // The order of the members is checked too, not just their presence.
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "event", "category", "params", "time"}));
    // The fixed 4 is the UUID version, and [89ab] at the start of the next group is its variant.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::string id = records[0]["id"];
    EXPECT_TRUE(std::regex_match(id, uuid)) << id;
    // Two equal texts are still two events, so their ids must differ.
    EXPECT_NE(records[0]["id"], records[1]["id"]);
    EXPECT_EQ(records[0]["time"], Reward::ClockUtil::LocalText(1767225600, "%Y-%m-%d %H:%M:%S"));
}

TEST_F(EventRecorderTest, TrackKeepsCommasInsideValues) {
    // Track takes its values as pairs, so nothing is split. The same title in a Record text would
    // break at its comma into "Cash" and " now" and shift the pairs after it.
    EventRecorder::Instance().Track("page", "open", {{"title", "Cash, now"}, {"level", "4"}});
    const auto params = PendingParams();
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].dump(), R"({"title":"Cash, now","level":"4"})");
}

TEST_F(EventRecorderTest, FlushPostsOneEncipheredBatchAndThenNothing) {
    UseCapturingHttp();
    // The second argument asks for a flush right after recording; with false the record just waits
    // in the pending list.
    EventRecorder::Record("level,win", true);
    ASSERT_EQ(CapturingHttp::posted.size(), 1u);
    const ArgsPtr& posted = CapturingHttp::posted[0];
    EXPECT_EQ(posted->Get<std::string>(HttpCmd::kPathKey), Reward::OperatorApi::kEventsPath);
    // Checks that the flag is present, not what value it has. The body is still plain JSON at this
    // point, which is why BatchOf can parse it.
    EXPECT_TRUE(posted->Has(HttpCmd::kFlagKey)) << "event batches are enciphered";
    const auto records = BatchOf(posted);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][EventRecorder::kParamsKey], "{}");
    EventRecorder::FlushRecord();
    EXPECT_EQ(CapturingHttp::posted.size(), 1u) << "a second flush has nothing to post";
}

TEST_F(EventRecorderTest, FailedBatchGoesBackInFrontWithItsIds) {
    UseCapturingHttp();
    EventRecorder::Record("a,1", false);
    EventRecorder::Record("a,2", true);
    ASSERT_EQ(CapturingHttp::posted.size(), 1u);
    const std::vector<std::string> firstIds = IdsOf(BatchOf(CapturingHttp::posted[0]));
    // Recorded while the first batch, "a,1" and "a,2", is still unanswered. When that batch fails,
    // its two records must go in front of this one, so the next post holds 1, 2, 3 in the order
    // they were made.
    EventRecorder::Record("a,3", false);
    Answer(CapturingHttp::posted[0], RequestResult::ProtocolError);
    EventRecorder::FlushRecord();
    ASSERT_EQ(CapturingHttp::posted.size(), 2u);
    const std::vector<std::string> resent = IdsOf(BatchOf(CapturingHttp::posted[1]));
    ASSERT_EQ(resent.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(resent.begin(), resent.begin() + 2), firstIds)
        << "the failed records come first, with the ids they had";
    // The flush had already emptied the pending list, so this shows that a success does not put
    // the batch back, unlike the error above.
    Answer(CapturingHttp::posted[1], RequestResult::Success);
    EXPECT_TRUE(EventRecorder::PendingRecords().empty());
}

// A flush that cannot post must leave the pending list as it was. The one record is tried with no
// command, then with a command but no address, and goes out once both are there.
TEST_F(EventRecorderTest, FlushWithoutAnHttpCommandOrAddressKeepsTheBatch) {
    EventRecorder::Record("app,start", true);
    EXPECT_EQ(EventRecorder::PendingRecords().size(), 1u) << "no command yet";
    UseCapturingHttp();
    HttpCmd::BaseUrl.clear();
    EventRecorder::FlushRecord();
    EXPECT_TRUE(CapturingHttp::posted.empty()) << "no service address";
    HttpCmd::BaseUrl = "http://127.0.0.1:9";
    EventRecorder::FlushRecord();
    ASSERT_EQ(CapturingHttp::posted.size(), 1u);
    EXPECT_EQ(BatchOf(CapturingHttp::posted[0]).size(), 1u);
}

TEST_F(EventRecorderTest, PendingRecordsAreCappedOldestFirst) {
    // Five more than the cap are numbered from 0, so records 0 to 4 are pushed out and the oldest
    // one left is number 5.
    for (std::size_t i = 0; i < EventRecorder::kMaxPending + 5; ++i)
        EventRecorder::Record("n," + std::to_string(i), false);
    const auto records = EventRecorder::PendingRecords();
    ASSERT_EQ(records.size(), EventRecorder::kMaxPending);
    EXPECT_EQ(records.front()[EventRecorder::kSecondKey], "5");
}

TEST_F(EventRecorderTest, CountersArePerPlacementAndKind) {
    EventRecorder& recorder = EventRecorder::Instance();
    recorder.AddInterClick("win");
    recorder.AddRewardedClick("win");
    recorder.AddRewardedClick("win");
    recorder.AddReward("win");
    recorder.AddReward("win");
    recorder.AddReward("win");
    recorder.AddInterShow("win");
    recorder.AddInterShow("revive");
    struct Case {
        const char* placement;
        int a, b, c, d;
    };
    // The counts for "win" are mostly different numbers so that mixed-up counters show.
    // Interstitial clicks and displays are both 1 there, and the "revive" row, with 0 and 1, tells
    // those two apart. A placement never counted reads as 0.
    for (const Case& c : {Case{"win", 1, 2, 3, 1}, Case{"revive", 0, 0, 0, 1}, Case{"other", 0, 0, 0, 0}}) {
        EXPECT_EQ(recorder.CountA(c.placement), c.a) << c.placement << ": interstitial clicks";
        EXPECT_EQ(recorder.CountB(c.placement), c.b) << c.placement << ": rewarded clicks";
        EXPECT_EQ(recorder.CountC(c.placement), c.c) << c.placement << ": rewards";
        EXPECT_EQ(recorder.CountD(c.placement), c.d) << c.placement << ": interstitial displays";
    }
}

TEST_F(EventRecorderTest, OneImpressionAndOneClickPerShow) {
    engine::FullscreenAdSdk::Set(std::make_unique<OneUnitSdk>());
    EventRecorder& recorder = EventRecorder::Instance();
    // BeginShow gives the show a new id and makes room for one more impression and one more click.
    // The repeated calls for unit-a add nothing, so records 0 and 1 belong to unit-a and records 2
    // and 3 to unit-b.
    recorder.BeginShow("unit-a");
    const std::string firstShow = recorder.CurrentShowId();
    recorder.RecordImpression("unit-a", EventRecorder::kRewardedKind, "revive", "NetworkA");
    recorder.RecordImpression("unit-a", EventRecorder::kRewardedKind, "revive", "NetworkA");
    recorder.RecordClick("unit-a", EventRecorder::kRewardedKind, "revive");
    recorder.RecordClick("unit-a", EventRecorder::kRewardedKind, "revive");
    recorder.BeginShow("unit-b");
    recorder.RecordImpression("unit-b", EventRecorder::kInterstitialKind, "next", "NetworkB");
    recorder.RecordClick("unit-b", EventRecorder::kInterstitialKind, "next");

    const auto records = EventRecorder::PendingRecords();
    const auto params = PendingParams();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0][EventRecorder::kSecondKey], EventRecorder::kImpressionEvent);
    EXPECT_EQ(records[1][EventRecorder::kSecondKey], EventRecorder::kClickEvent);
    // The show id is generated, so it is spliced into the expected text. Comparing the dumped text
    // also fixes the order of the members.
    EXPECT_EQ(params[0].dump(),
              R"({"unit":"unit-a","placement":"revive","kind":"rewarded","source":"mediation",)"
              R"("show_id":")" +
                  firstShow + R"(","network":"NetworkA"})");
    EXPECT_EQ(params[1]["network"], "NetworkA") << "a click takes the network from the SDK";
    EXPECT_EQ(params[3]["network"], EventRecorder::kUnknownNetwork) << "the SDK knows no network for unit-b";
    EXPECT_NE(params[2]["show_id"], firstShow);
}

TEST_F(EventRecorderTest, ShowFailureIsMarkedOncePerShow) {
    EventRecorder& recorder = EventRecorder::Instance();
    recorder.MarkShowFailed("unit-a");
    EXPECT_EQ(recorder.LastFailureId(), EventRecorder::kDefaultShowId)
        << "a unit never begun takes the current show id";
    // From here the current show id differs from the default one. If the empty unit below were
    // accepted, LastFailureId would no longer be the default, so the unchanged value proves that
    // it was ignored.
    recorder.BeginShow("unit-a");
    recorder.MarkShowFailed("");
    EXPECT_EQ(recorder.LastFailureId(), EventRecorder::kDefaultShowId) << "an empty unit changes nothing";
    recorder.MarkShowFailed("unit-a");
    EXPECT_EQ(recorder.LastFailureId(), recorder.CurrentShowId());
    EXPECT_TRUE(EventRecorder::PendingRecords().empty()) << "a failure makes no record";
}

TEST_F(EventRecorderTest, NetworkOfWithoutAnSdkIsTheDefault) {
    engine::FullscreenAdSdk::Set(nullptr);
    EXPECT_EQ(EventRecorder::Instance().NetworkOf("unit-a"), EventRecorder::kUnknownNetwork);
}

TEST_F(EventRecorderTest, LaunchCountIsPerLocalDay) {
    // Nine hours east of UTC: 20:00 UTC is already 05:00 of the next local day.
    test::ScopedTimeZone zone("JST-9");
    struct Launch {
        std::int64_t utc;
        const char* count;
        const char* note;
    };
    // The first three launches fall on local 2 January and count 1, 2, 3, although the first is
    // still 1 January in UTC. The fourth is local 3 January and starts again at 1. Counting by UTC
    // day would give 1, 1, 2, 3 instead.
    const Launch launches[] = {
        {1767297600, "1", "2026-01-01 20:00 UTC, local 01-02 05:00: first launch"},
        {1767315600, "2", "2026-01-02 01:00 UTC, local 01-02 10:00: same local day, another UTC day"},
        {1767344400, "3", "2026-01-02 09:00 UTC, local 01-02 18:00"},
        {1767369600, "1", "2026-01-02 16:00 UTC, local 01-03 01:00: a new local day, same UTC day"},
    };
    for (const Launch& launch : launches) {
        Reward::ClockUtil::SetNowOverride(launch.utc);
        // SetMode counts a launch and records it with the mode. The records stay pending through
        // the loop, so the newest params are at the back.
        EventRecorder::Instance().SetMode(1);
        const auto params = PendingParams();
        EXPECT_EQ(params.back()["count"], launch.count) << launch.note;
        EXPECT_EQ(params.back()["mode"], "1");
    }
}

TEST_F(EventRecorderTest, UnreadableLaunchDayCountsAsNone) {
    Reward::ClockUtil::SetNowOverride(1767297600);
    // Covers a text that is no number, a negative day, a number too big for 64 bits, and a huge
    // one that does fit a signed 64-bit integer.
    for (const char* stored : {"garbage", "-5", "99999999999999999999", "3155378976000000000"}) {
        Reward::PrefsStore::SetString(EventRecorder::kLaunchDayKey, stored);
        // If the stored day were taken for today, the count would go on from 7 to 8. An answer of
        // 1 shows that both stored values were set aside.
        Reward::PrefsStore::SetInt(EventRecorder::kLaunchCountKey, 7);
        EXPECT_EQ(EventRecorder::Instance().LaunchCountToday(), 1) << "stored day '" << stored << "'";
    }
    // The last call in the loop stored a proper day, so this one goes on from its count of 1.
    EXPECT_EQ(EventRecorder::Instance().LaunchCountToday(), 2) << "the day stored just now is today";
}

namespace {

// The recorder posting through the real HTTP command to the operator test service.
class EventRecorderServiceTest : public EventRecorderTest {
protected:
    void SetUp() override {
        EventRecorderTest::SetUp();
        // Finished requests are handed over at the start of a frame, so no answer reaches the
        // recorder until the test steps frames.
        hook =
            engine::Engine::AddHook(engine::FramePhase::BeginFrame, [this] { client.DispatchCompleted(); });
        HttpCmd::SetClient(&client);
        service.Connect();
    }
    void TearDown() override {
        // The hook captures this and uses the client member, which is destroyed with the fixture
        // after TearDown, so it has to be removed here.
        engine::Engine::RemoveHook(hook);
        HttpCmd::Reset();
        EventRecorderTest::TearDown();
    }
    std::vector<std::string> TakenIds() const {
        std::vector<std::string> ids;
        for (const auto& record : service.EventRecords()) ids.push_back(record.at("id").get<std::string>());
        return ids;
    }
    engine::HttpClient client;
    engine::Engine::HookToken hook = 0;
    test::OperatorService service;
};

}  // namespace

TEST_F(EventRecorderServiceTest, BatchIsResentWithTheSameIdsAfterAServerError) {
    // Scripts one server error for the events path, so the first flush is refused and the second
    // one is taken.
    service.Script(Reward::OperatorApi::kEventsPath, test::OperatorReply::Status(500));
    EventRecorder::Record("level,win,stage,3", false);
    EventRecorder::Record("level,lose", false);
    // The ids are read before the flush, because the pending list is empty right after it.
    const std::vector<std::string> ids = IdsOf(EventRecorder::PendingRecords());
    EventRecorder::FlushRecord();
    EXPECT_TRUE(EventRecorder::PendingRecords().empty()) << "the batch left with the flush";
    ASSERT_TRUE(test::StepUntil([] { return EventRecorder::PendingRecords().size() == 2; }))
        << "the refused batch is pending again";
    EventRecorder::FlushRecord();
    // The service logs a request after taking its records: wait for both.
    ASSERT_TRUE(test::StepUntil([&] {
        // The refused request counts as well: two requests are logged, but just the second one has
        // its records taken, which makes two records.
        return service.EventRecords().size() == 2 && service.Requests(Reward::OperatorApi::kEventsPath).size() == 2;
    }));
    EXPECT_EQ(TakenIds(), ids) << "the service got the records with the ids they were made with";
    const auto requests = service.Requests(Reward::OperatorApi::kEventsPath);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[1].enciphered);
    // Ids and times are fixed when a record is made, not when it is sent, so a resend can repeat
    // the body exactly. The stable ids let a receiver recognise a record it already has.
    EXPECT_EQ(requests[0].body, requests[1].body) << "the same batch, byte for byte";
    // Gives the second answer time to arrive. A batch wrongly put back after the success would
    // then show up as pending.
    test::StepFor(0.05);
    EXPECT_TRUE(EventRecorder::PendingRecords().empty());
}
