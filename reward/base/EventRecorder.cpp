#include "reward/base/EventRecorder.h"

#include <charconv>
#include <deque>

#include "engine/platform/FullscreenAdSdk.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/HttpCmd.h"
#include "reward/base/OperatorApi.h"
#include "reward/base/PrefsStore.h"

namespace Reward {
namespace {

constexpr const char* kLogPrefix = "EventRecorder: ";

// Oldest first. None until the first record after a flush, as the batch it stands for.
std::optional<std::deque<EventRecord>>& Pending() {
    static std::optional<std::deque<EventRecord>> pending;
    return pending;
}

void DropOldestBeyondLimit(std::deque<EventRecord>& records) {
    if (records.size() <= EventRecorder::kMaxPending) return;
    const std::size_t dropped = records.size() - EventRecorder::kMaxPending;
    records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(dropped));
    CommUtil::Log(std::string(kLogPrefix) + "dropped the " + std::to_string(dropped) +
                  " oldest pending records");
}

int Increment(const std::string& key) {
    const int count = PrefsStore::GetInt(key, 0) + 1;
    PrefsStore::SetInt(key, count);
    return count;
}

}  // namespace

void EventRecorder::Append(EventRecord record) {
    auto& pending = Pending();
    if (!pending) pending.emplace();
    pending->push_back(std::move(record));
    DropOldestBeyondLimit(*pending);
}

void EventRecorder::Record(const std::string& text, bool flush) {
    CommUtil::Log(kLogPrefix + text);
    if (!Pending()) Pending().emplace();
    if (std::optional<EventRecord> record = CommUtil::BuildEventRecord(text)) {
        Append(std::move(*record));
    } else {
        CommUtil::Log(std::string(kLogPrefix) + "no record: an event needs two comma-separated parts");
    }
    if (flush) FlushRecord();
}

void EventRecorder::FlushRecord() {
    auto& pending = Pending();
    if (!pending || pending->empty()) return;
    // Until the command is registered (early in start-up), or while no service is configured,
    // the batch waits for the next flush.
    if (HttpCmd::BaseUrl.empty() || !AppFacade::HasCommand(BaseEventNames::HttpPost)) return;
    std::vector<EventRecord> sent(std::make_move_iterator(pending->begin()),
                                  std::make_move_iterator(pending->end()));
    pending.reset();

    EventRecord batch = EventRecord::object();
    batch[OperatorApi::kRecordsKey] = sent;
    ArgsPtr args = Args::New();
    args->Set(HttpCmd::kPathKey, OperatorApi::kEventsPath);
    args->Set(HttpCmd::kFlagKey, true);
    args->Set(HttpCmd::kBodyKey, batch.dump(-1, ' ', false, EventRecord::error_handler_t::replace));
    args->Callback = [sent = std::move(sent)](ArgsPtr reply) mutable {
        OnFlushResult(reply, std::move(sent));
    };
    AppFacade::Emit(BaseEventNames::HttpPost, args);
}

void EventRecorder::OnFlushResult(const ArgsPtr& reply, std::vector<EventRecord> sent) {
    const RequestResult result = reply && reply->Has(HttpCmd::kResultKey)
                                     ? reply->Get<RequestResult>(HttpCmd::kResultKey)
                                     : RequestResult::ConnectionError;
    // Said when the service stops taking batches, not for every flush while it is away.
    static bool failing = false;
    if (result == RequestResult::Success) {
        failing = false;
        return;
    }
    if (!failing) {
        CommUtil::Log(std::string(kLogPrefix) + "batch of " + std::to_string(sent.size()) +
                      " records not taken (" + std::string(RequestResultName(result)) +
                      "), kept for the next flush");
    }
    failing = true;
    auto& pending = Pending();
    if (!pending) pending.emplace();
    pending->insert(pending->begin(), std::make_move_iterator(sent.begin()),
                    std::make_move_iterator(sent.end()));
    DropOldestBeyondLimit(*pending);
}

void EventRecorder::Track(const std::string& first, const std::string& second,
                          const EventParams& parameters) {
    // Built from the map itself: a value holding the separator stays one value.
    std::string text = first + kSeparator + second;
    for (const auto& [key, value] : parameters) text += kSeparator + key + kSeparator + value;
    CommUtil::Log(kLogPrefix + text);
    Append(CommUtil::BuildEventRecord(first, second, parameters));
}

void EventRecorder::RecordPair(const std::string& first, const std::string& second) {
    Record(first + kSeparator + second, false);
}

void EventRecorder::SetMode(int kind) {
    Track(
        kLaunchFirst, kLaunchSecond,
        {{kLaunchKindParam, std::to_string(kind)}, {kLaunchCountParam, std::to_string(LaunchCountToday())}});
}

int EventRecorder::LaunchCountToday() {
    const std::string stored = PrefsStore::GetString(kLaunchDayKey, kNoLaunchDay);
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    if (error != std::errc() || end != stored.data() + stored.size()) ticks = 0;
    // Ticks outside what a date-time holds count as none stored.
    const ClockUtil::DateTime day = ClockUtil::FromTicks(ticks).value_or(*ClockUtil::FromTicks(0));
    int count = 1;
    if (ClockUtil::IsToday(day)) {
        count = PrefsStore::GetInt(kLaunchCountKey, 0) + 1;
    } else {
        PrefsStore::SetString(kLaunchDayKey, std::to_string(ClockUtil::ToTicks(ClockUtil::NowTime())));
    }
    PrefsStore::SetInt(kLaunchCountKey, count);
    return count;
}

int EventRecorder::CountA(const std::string& placement) const {
    return PrefsStore::GetInt(kInterClickPrefix + placement, 0);
}

int EventRecorder::CountB(const std::string& placement) const {
    return PrefsStore::GetInt(kRewardedClickPrefix + placement, 0);
}

int EventRecorder::CountC(const std::string& placement) const {
    return PrefsStore::GetInt(kRewardCountPrefix + placement, 0);
}

int EventRecorder::CountD(const std::string& placement) const {
    return PrefsStore::GetInt(kInterShowPrefix + placement, 0);
}

void EventRecorder::AddInterClick(const std::string& placement) {
    Increment(kInterClickPrefix + placement);
}

void EventRecorder::AddRewardedClick(const std::string& placement) {
    Increment(kRewardedClickPrefix + placement);
}

void EventRecorder::AddReward(const std::string& placement) {
    Increment(kRewardCountPrefix + placement);
}

void EventRecorder::AddInterShow(const std::string& placement) {
    Increment(kInterShowPrefix + placement);
}

std::string EventRecorder::ShowIdOf(const std::string& unit) const {
    const auto found = showIds_.find(unit);
    return found == showIds_.end() ? currentShowId_ : found->second;
}

void EventRecorder::BeginShow(const std::string& unit) {
    if (unit.empty()) return;
    currentShowId_ = CommUtil::NewUuid();
    showIds_[unit] = currentShowId_;
}

void EventRecorder::TrackShow(const std::string& second, const std::string& unit, const std::string& kind,
                              const std::string& placement, const std::string& showId,
                              const std::string& network) {
    Track(kAdCategory, second,
          {{kUnitParam, unit},
           {kPlacementParam, placement},
           {kKindParam, kind},
           {kSourceParam, kSourceValue},
           {kShowIdParam, showId},
           {kNetworkParam, network}});
}

void EventRecorder::RecordImpression(const std::string& unit, const std::string& kind,
                                     const std::string& placement, const std::string& network) {
    if (unit.empty() || lastImpressionId_ == currentShowId_) return;
    lastImpressionId_ = ShowIdOf(unit);
    TrackShow(kImpressionEvent, unit, kind, placement, lastImpressionId_, network);
}

void EventRecorder::RecordClick(const std::string& unit, const std::string& kind,
                                const std::string& placement) {
    if (unit.empty() || lastClickId_ == currentShowId_) return;
    lastClickId_ = ShowIdOf(unit);
    TrackShow(kClickEvent, unit, kind, placement, lastClickId_, NetworkOf(unit));
}

void EventRecorder::MarkShowFailed(const std::string& unit) {
    if (unit.empty() || lastFailureId_ == currentShowId_) return;
    lastFailureId_ = ShowIdOf(unit);
}

std::string EventRecorder::NetworkOf(const std::string& unit) const {
    const engine::IFullscreenAdSdk* sdk = engine::FullscreenAdSdk::Peek();
    if (!sdk) return kUnknownNetwork;
    const std::optional<engine::AdInfo> info = sdk->GetAdInfo(unit);
    return info && !info->networkName.empty() ? info->networkName : kUnknownNetwork;
}

std::vector<EventRecord> EventRecorder::PendingRecords() {
    const auto& pending = Pending();
    if (!pending) return {};
    return {pending->begin(), pending->end()};
}

void EventRecorder::Reset() {
    Pending().reset();
    EventRecorder& recorder = Instance();
    recorder.currentShowId_ = kDefaultShowId;
    recorder.lastImpressionId_ = kNoShowId;
    recorder.lastFailureId_ = kNoShowId;
    recorder.lastClickId_ = kNoShowId;
    recorder.showIds_.clear();
}

}  // namespace Reward
