#pragma once
// The operator's own analytics channel. Events are short comma-separated texts ("first,second,
// key,value,...") or a pair of names with a parameter map; each becomes one JSON record in a
// pending batch, which a flush posts through the HTTP command. A batch the service did not take
// goes back to the front of the pending one, so nothing is lost while the service is away (the
// service drops records whose id it has seen). It also keeps four per-placement ad counters, one
// show id per full-screen show, and the launch event with the day's launch count.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reward/base/Args.h"
#include "reward/base/CommUtil.h"
#include "reward/base/ComponentSingleton.h"

namespace Reward {

class EventRecorder {
public:
    // Record members.
    inline static const std::string kIdKey = "id";
    inline static const std::string kFirstKey = "event";
    inline static const std::string kSecondKey = "category";
    inline static const std::string kParamsKey = "params";
    inline static const std::string kTimeKey = "time";
    // Local time of the record, as strftime writes it.
    inline static const std::string kTimeFormat = "%Y-%m-%d %H:%M:%S";
    inline static const std::string kSeparator = ",";
    // Pending records kept at most while the service is away; the oldest go first.
    static constexpr std::size_t kMaxPending = 500;

    // Kind labels of full-screen ads, passed by the ad managers.
    inline static const std::string kRewardedKind = "rewarded";
    inline static const std::string kInterstitialKind = "interstitial";
    // What NetworkOf answers when the SDK knows no network for the unit.
    inline static const std::string kUnknownNetwork = "unknown";
    inline static const std::string kDefaultShowId = "none";
    inline static const std::string kNoShowId = "-";

    // Texts of the records made here.
    inline static const std::string kAdCategory = "ad";
    inline static const std::string kImpressionEvent = "impression";
    inline static const std::string kClickEvent = "click";
    inline static const std::string kUnitParam = "unit";
    inline static const std::string kPlacementParam = "placement";
    inline static const std::string kKindParam = "kind";
    inline static const std::string kSourceParam = "source";
    inline static const std::string kSourceValue = "mediation";
    inline static const std::string kShowIdParam = "show_id";
    inline static const std::string kNetworkParam = "network";
    inline static const std::string kLaunchFirst = "app";
    inline static const std::string kLaunchSecond = "launch";
    inline static const std::string kLaunchKindParam = "mode";
    inline static const std::string kLaunchCountParam = "count";

    // Preference keys (salted by PrefsStore).
    inline static const std::string kRewardCountPrefix = "rec_reward_";
    inline static const std::string kRewardedClickPrefix = "rec_rewarded_click_";
    inline static const std::string kInterShowPrefix = "rec_inter_show_";
    inline static const std::string kInterClickPrefix = "rec_inter_click_";
    inline static const std::string kLaunchDayKey = "rec_launch_day";
    inline static const std::string kLaunchCountKey = "rec_launch_count";
    inline static const std::string kNoLaunchDay = "0";

    static EventRecorder& Instance() { return ServiceSingleton<EventRecorder>::Instance(); }

    // Records one event text; with `flush`, posts the pending batch at once. A text of fewer
    // than two parts is logged and makes no record.
    static void Record(const std::string& text, bool flush);
    // Posts the pending batch through the HTTP command. Without records, or while nothing
    // handles the HTTP command yet, the batch stays.
    static void FlushRecord();
    // The answer to a posted batch: anything but success puts its records back in front.
    static void OnFlushResult(const ArgsPtr& reply, std::vector<EventRecord> sent);

    // Records first and second with the parameters, without flushing; values may hold commas.
    void Track(const std::string& first, const std::string& second, const EventParams& parameters);
    void RecordPair(const std::string& first, const std::string& second);
    // The launch event with `kind` and the day's launch count.
    void SetMode(int kind);
    // This local day's launch count, this launch included.
    int LaunchCountToday();

    int CountA(const std::string& placement) const;  // interstitial clicks
    int CountB(const std::string& placement) const;  // rewarded clicks
    int CountC(const std::string& placement) const;  // rewards
    int CountD(const std::string& placement) const;  // interstitial displays
    void AddInterClick(const std::string& placement);
    void AddRewardedClick(const std::string& placement);
    void AddReward(const std::string& placement);
    void AddInterShow(const std::string& placement);

    // Full-screen show tracking: one impression, one click and one failure per show.
    void BeginShow(const std::string& unit);
    void RecordImpression(const std::string& unit, const std::string& kind, const std::string& placement,
                          const std::string& network);
    void RecordClick(const std::string& unit, const std::string& kind, const std::string& placement);
    void MarkShowFailed(const std::string& unit);
    // The network of the unit's ad as the full-screen SDK reports it.
    std::string NetworkOf(const std::string& unit) const;

    const std::string& CurrentShowId() const { return currentShowId_; }
    const std::string& LastImpressionId() const { return lastImpressionId_; }
    const std::string& LastFailureId() const { return lastFailureId_; }
    const std::string& LastClickId() const { return lastClickId_; }

    // The records waiting for the next flush, oldest first.
    static std::vector<EventRecord> PendingRecords();
    // No pending batch and fresh show ids (tests).
    static void Reset();

private:
    friend class ServiceSingleton<EventRecorder>;
    EventRecorder() = default;

    static void Append(EventRecord record);
    std::string ShowIdOf(const std::string& unit) const;
    void TrackShow(const std::string& second, const std::string& unit, const std::string& kind,
                   const std::string& placement, const std::string& showId, const std::string& network);

    std::string currentShowId_ = kDefaultShowId;
    std::string lastImpressionId_ = kNoShowId;
    std::string lastFailureId_ = kNoShowId;
    std::string lastClickId_ = kNoShowId;
    std::map<std::string, std::string> showIds_;
};

}  // namespace Reward
