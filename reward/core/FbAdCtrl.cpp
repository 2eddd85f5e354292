/*
 * Keeps one ad cap's counters and timestamps in the preferences, under names built from its key,
 * and leaves the decisions to AdCapRules. CanPlay, ApplyPlay and the two ticks start from a fresh
 * State, and changes go back through Store, so no counter is cached in memory. Update does nothing
 * until SetConfig has run; after that it applies the day and hour ticks and lets DumpInfo send the
 * status text to the overlay.
 */
#include "reward/core/FbAdCtrl.h"

#include <cstdio>

#include "reward/base/AdPlacements.h"
#include "reward/base/AppFacade.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/FullscreenAdManager.h"
#include "reward/base/PrefsStore.h"

namespace Reward {

// key_ is declared first in the class, so it is set before the preference names built from it.
// They must use key_, since the parameter has already been moved from.
FbAdCtrl::FbAdCtrl(std::string key)
    : key_(std::move(key)),
      hour_key("adcap.hourCount." + key_),
      daily_key("adcap.dailyCount." + key_),
      prev_ad_timestamp("adcap.prevAd." + key_),
      daily_timestamp("adcap.dayStart." + key_),
      hour_timestamp("adcap.hourStart." + key_) {}

void FbAdCtrl::SetConfig(const AdCapCfg& cfg) {
    canStart_ = true;
    limits_ = AdCapRules::Configure(cfg.showInterval, cfg.hourLimit, cfg.dailyLimit);
}

int FbAdCtrl::prevTimestamp() const {
    return PrefsStore::GetInt(prev_ad_timestamp, 0);
}
int FbAdCtrl::hourTimestamp() const {
    return PrefsStore::GetInt(hour_timestamp, 0);
}
int FbAdCtrl::dailyTimestamp() const {
    return PrefsStore::GetInt(daily_timestamp, 0);
}
int FbAdCtrl::hourCount() const {
    return PrefsStore::GetInt(hour_key, 0);
}
int FbAdCtrl::dailyCount() const {
    return PrefsStore::GetInt(daily_key, 0);
}

AdCapState FbAdCtrl::State() const {
    return {prevTimestamp(), hourTimestamp(), dailyTimestamp(), hourCount(), dailyCount()};
}

// Update stores twice per tick, so an unchanged state returns before any preference is written.
void FbAdCtrl::Store(const AdCapState& state) const {
    const AdCapState old = State();
    if (state == old) return;
    PrefsStore::SetInt(prev_ad_timestamp, state.prevTimestamp);
    PrefsStore::SetInt(hour_timestamp, state.hourTimestamp);
    PrefsStore::SetInt(daily_timestamp, state.dailyTimestamp);
    PrefsStore::SetInt(hour_key, state.hourCount);
    PrefsStore::SetInt(daily_key, state.dailyCount);
}

bool FbAdCtrl::CanPlay() const {
    return AdCapRules::CanPlay(State(), limits_, ClockUtil::Now());
}

void FbAdCtrl::ApplyPlay() {
    Store(AdCapRules::AfterPlay(State(), ClockUtil::Now()));
}

void FbAdCtrl::Update() {
    if (!canStart_) return;
    // One reading of the clock serves both ticks, so they judge the same moment. The hour tick
    // loads the state again and thus builds on what the day tick stored.
    const std::int64_t now = ClockUtil::Now();
    CheckDailyTime(now);
    CheckHourTime(now);
    DumpInfo();
}

void FbAdCtrl::CheckDailyTime(std::int64_t now) {
    Store(AdCapRules::AfterDayTick(State(), now));
}

void FbAdCtrl::CheckHourTime(std::int64_t now) {
    Store(AdCapRules::AfterHourTick(State(), now));
}

// Hours are not wrapped at a day: 3725 gives "01:02:05", 90000 gives "25:00:00" and -5 gives
// "-00:00:05".
std::string FbAdCtrl::hhmmss(std::int64_t seconds) {
    const bool negative = seconds < 0;
    const std::int64_t total = negative ? -seconds : seconds;
    char text[48];
    std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", negative ? "-" : "",
                  static_cast<long long>(total / 3600), static_cast<long long>(total / 60 % 60),
                  static_cast<long long>(total % 60));
    return text;
}

void FbAdCtrl::DumpInfo() const {
    if (!DeviceProfile::AdLimitBoard()) return;
    // The overlay subscribes in its Awake, so it is asked for before the text is emitted, and not
    // again while it is open or active.
    if (!AppFacade::IsViewOpen(kStatusView) && !AppFacade::IsViewActive(kStatusView))
        AppFacade::ShowView(kStatusView);
    const std::int64_t now = ClockUtil::Now();
    const AdCapState state = State();
    std::string text = "last ad " + std::to_string(now - state.prevTimestamp) + "s / gap " +
                       std::to_string(limits_.showInterval) + "s\n";
    text += "hour " + hhmmss(now - state.hourTimestamp) + " " + std::to_string(state.hourCount) + "/" +
            std::to_string(limits_.hourLimit) + "\n";
    text += "day " + hhmmss(now - state.dailyTimestamp) + " " + std::to_string(state.dailyCount) + "/" +
            std::to_string(limits_.dailyLimit);
    // Any key other than kInterCapName lists the rewarded units.
    const bool inter = key_ == kInterCapName;
    FullscreenAdManager* manager = FullscreenAdManager::Instance();
    for (const std::string* unit : {inter ? &AdPlacements::InterstitialUnit1 : &AdPlacements::RewardedUnit1,
                                    inter ? &AdPlacements::InterstitialUnit2 : &AdPlacements::RewardedUnit2})
        text += "\n" + *unit + " " + (manager ? manager->DescribeAd(*unit) : std::string("-"));
    ArgsPtr args = Args::New();
    args->Set(kStatusNameKey, key_);
    args->Set(kStatusTextKey, text);
    AppFacade::Emit(kStatusEvent, args);
}

}  // namespace Reward
