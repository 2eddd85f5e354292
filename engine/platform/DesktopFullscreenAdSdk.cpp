/*
 * Simulates rewarded and interstitial ads with a record per ad unit and at most one ad on screen
 * across both kinds. A load counts down in Tick until the unit is ready, a show spends that
 * readiness, and the ad then ends through Tick or Close, which share EndShowLocked. One mutex
 * guards the units and the current show. Events are posted to the callback thread, so listeners
 * run outside the calls that caused them.
 */
#include "engine/platform/DesktopFullscreenAdSdk.h"

namespace engine {

DesktopFullscreenAdSdk::DesktopFullscreenAdSdk(DesktopAdTiming timing) : timing_(timing) {}

DesktopFullscreenAdSdk::~DesktopFullscreenAdSdk() {
    // Lets posted events reach their listeners while the event members they refer to still exist.
    thread_.Flush();
}

void DesktopFullscreenAdSdk::SetSdkKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    sdkKey_ = key;
}

void DesktopFullscreenAdSdk::Initialize() {
    thread_.Post([this] { initialized(); });
}

void DesktopFullscreenAdSdk::Load(FullscreenAdKind kind, const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    Unit& unit = UnitsOf(kind)[adUnitId];
    // A unit holds at most one ad. Loading again while it is loading or ready does nothing and
    // raises no further loaded event.
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    unit.loadLeft = timing_.loadSeconds;
}

void DesktopFullscreenAdSdk::LoadRewardedAd(const std::string& adUnitId) {
    Load(FullscreenAdKind::Rewarded, adUnitId);
}

void DesktopFullscreenAdSdk::LoadInterstitial(const std::string& adUnitId) {
    Load(FullscreenAdKind::Interstitial, adUnitId);
}

bool DesktopFullscreenAdSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const auto found = rewardedUnits_.find(adUnitId);
    return found != rewardedUnits_.end() && found->second.ready.has_value();
}

bool DesktopFullscreenAdSdk::IsInterstitialReady(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const auto found = interstitialUnits_.find(adUnitId);
    return found != interstitialUnits_.end() && found->second.ready.has_value();
}

std::optional<AdInfo> DesktopFullscreenAdSdk::GetAdInfo(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    for (const Units* units : {&rewardedUnits_, &interstitialUnits_}) {
        const auto found = units->find(adUnitId);
        // The info of the last load outlives the show, so it can still be asked for after the ad
        // has closed. Rewarded units are searched first if both kinds use the same id.
        if (found != units->end() && found->second.last) return found->second.last;
    }
    return std::nullopt;
}

void DesktopFullscreenAdSdk::Show(FullscreenAdKind kind, const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    Unit& unit = UnitsOf(kind)[adUnitId];
    FullscreenAdEvents& events = EventsOf(kind);
    // A unit that has never loaded still needs an info for the failure event, so one is made from
    // its id and the network name.
    const AdInfo info = unit.last.value_or(AdInfo{adUnitId, kNetworkName});
    // A missing ad is reported ahead of a busy screen. When the screen is busy, the unit keeps its
    // ready ad and can show it later without another load.
    if (!unit.ready || showing_) {
        const AdErrorInfo error = unit.ready ? AdErrorInfo{kErrorAlreadyShowing, "another ad is on screen"}
                                             : AdErrorInfo{kErrorNotReady, "no ad loaded"};
        thread_.Post([&events, adUnitId, error, info] { events.displayFailed(adUnitId, error, info); });
        return;
    }
    // One load pays for one show; the next show fails until the unit is loaded again.
    unit.ready.reset();
    showing_ =
        Showing{kind, adUnitId,
                kind == FullscreenAdKind::Rewarded ? timing_.rewardedSeconds : timing_.interstitialSeconds};
    showingInfo_ = info;
    // The event group is captured by reference, as it is a member of this object, while the id and
    // info are copied. A single task keeps displayed ahead of revenuePaid.
    thread_.Post([&events, adUnitId, info] {
        events.displayed(adUnitId, info);
        events.revenuePaid(adUnitId, info);
    });
}

void DesktopFullscreenAdSdk::ShowRewardedAd(const std::string& adUnitId) {
    Show(FullscreenAdKind::Rewarded, adUnitId);
}

void DesktopFullscreenAdSdk::ShowInterstitial(const std::string& adUnitId) {
    Show(FullscreenAdKind::Interstitial, adUnitId);
}

void DesktopFullscreenAdSdk::EndShowLocked(bool granted) {
    // Makes a second end harmless, such as a Close after the countdown has already finished the
    // ad.
    if (!showing_) return;
    FullscreenAdEvents& events = EventsOf(showing_->kind);
    // Copied before the reset below, which destroys the string inside showing_. The screen is free
    // again at once, even before the listeners have heard of it.
    const std::string adUnitId = showing_->adUnitId;
    const AdInfo info = showingInfo_;
    showing_.reset();
    thread_.Post([&events, adUnitId, info, granted] {
        // The reward comes before hidden, so a listener that acts on hidden already knows whether
        // it was earned.
        if (granted) events.rewardReceived(adUnitId, info);
        events.hidden(adUnitId, info);
    });
}

void DesktopFullscreenAdSdk::Tick(double unscaledSeconds) {
    // What was raised last frame has reached its listeners before this frame goes on, so a run
    // stepped faster than real time (headless, tests) still sees every event on the next frame.
    thread_.Flush();
    // The mutex is taken after the flush, because a listener may call back into a method that
    // locks it, and both threads would then wait for each other.
    std::lock_guard lock(mutex_);
    for (FullscreenAdKind kind : {FullscreenAdKind::Rewarded, FullscreenAdKind::Interstitial}) {
        for (auto& [adUnitId, unit] : UnitsOf(kind)) {
            if (!unit.loading) continue;
            unit.loadLeft -= unscaledSeconds;
            // With loadSeconds at 1.0 and ticks of 0.25, the fourth tick reaches 0 and completes
            // the load. Units count down independently, also while an ad is on screen.
            if (unit.loadLeft > 0) continue;
            unit.loading = false;
            AdInfo info{adUnitId, kNetworkName};
            info.revenue = 0.001;
            unit.ready = info;
            // Kept apart from ready, which a show clears.
            unit.last = info;
            FullscreenAdEvents& events = EventsOf(kind);
            thread_.Post([&events, id = adUnitId, info] { events.loaded(id, info); });
        }
    }
    if (!showing_) return;
    // With the default interstitialSeconds of 0 an interstitial has no countdown. Without this
    // test its secondsLeft would start at 0 and the first tick would close it.
    const bool counting = showing_->kind == FullscreenAdKind::Rewarded || timing_.interstitialSeconds > 0;
    if (!counting) return;
    showing_->secondsLeft -= unscaledSeconds;
    // Only a rewarded ad that runs its full time grants a reward: 5 seconds in ticks of 0.5 end on
    // the tenth. An interstitial that times out just hides.
    if (showing_->secondsLeft <= 0) EndShowLocked(showing_->kind == FullscreenAdKind::Rewarded);
}

std::optional<DesktopFullscreenAdSdk::Showing> DesktopFullscreenAdSdk::showing() const {
    std::lock_guard lock(mutex_);
    return showing_;
}

void DesktopFullscreenAdSdk::Close() {
    std::lock_guard lock(mutex_);
    EndShowLocked(false);
}

void DesktopFullscreenAdSdk::Click() {
    std::lock_guard lock(mutex_);
    // A tap with no ad on screen raises nothing. The ad itself stays open after a click.
    if (!showing_) return;
    FullscreenAdEvents& events = EventsOf(showing_->kind);
    thread_.Post(
        [&events, adUnitId = showing_->adUnitId, info = showingInfo_] { events.clicked(adUnitId, info); });
}

}  // namespace engine
