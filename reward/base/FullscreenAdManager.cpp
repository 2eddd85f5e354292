/*
 * Turns ad requests into SDK calls and SDK events into callbacks, counters and hub events.
 * Subscribe puts a main-thread hop in front of each handler, so the callbacks, retry delays and
 * pending flag are plain fields without a lock. The path of a show is: a Show method stores the
 * caller's callbacks and placement, the SDK raises events, and the On... handlers run those
 * callbacks, update the stored counts and load the unit again. Initialize must come first, since
 * the handlers and the first loads hang on it. Load failures set a delay field that Update turns
 * into a waiting routine.
 */
#include "reward/base/FullscreenAdManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Json.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/PrefsStore.h"

namespace Reward {
namespace {

// All-time counters outlive the process under these keys. Renaming one makes its getter fall back
// to the default, so the old count is no longer read.
const std::string kAdCountKey = "ads.rewardsEarned";
const std::string kRewardedShowKey = "ads.rewardedShows";
const std::string kInterShowKey = "ads.interstitialShows";
const std::string kInterIntervalKey = "ads.interstitialInterval";
// The ad unit id is appended, so each unit has its own JSON object of network name to count.
const std::string kNetworkCountsPrefix = "ads.networks.";
// Who the revenue records are reported for.
const std::string kAttributionPlatform = "attribution";

// A function-local static is built on first use, so the order in which translation units
// initialise their globals does not matter.
engine::Ref<FullscreenAdManager>& Stored() {
    static engine::Ref<FullscreenAdManager> instance;
    return instance;
}

void Log(const std::string& text) {
    CommUtil::Log("FullscreenAdManager: " + text);
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char may hold for non-ASCII bytes.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Runs `call` once and lets it go, so a later event cannot run it again.
template <class F, class... A>
void RunOnce(F& callback, A&&... args) {
    // The field is emptied before the call, not after. A callback may ask for the next show, which
    // stores a new callback in the same field; clearing afterwards would wipe that one out. The
    // explicit nullptr is needed because a moved-from std::function is left in an unspecified
    // state.
    F taken = std::move(callback);
    callback = nullptr;
    if (taken) taken(std::forward<A>(args)...);
}

}  // namespace

FullscreenAdManager* FullscreenAdManager::Instance() {
    return Stored().get();
}

// The first manager to wake becomes the shared instance; a later one removes itself. Calling Awake
// again on the stored manager passes the check, as existing equals this.
void FullscreenAdManager::Awake() {
    if (FullscreenAdManager* existing = Stored().get(); existing && existing != this) {
        // A second copy on the first one's object (the hub's) must not take the hub with it.
        if (&existing->gameObject() == &gameObject())
            Destroy(this);
        else
            Destroy(&gameObject());
        // Leaving here keeps the stored reference on the first manager. The duplicate has no
        // subscriptions of its own, so its OnDestroy removes nothing.
        return;
    }
    Stored() = this;
    DontDestroyOnLoad(&gameObject());
}

void FullscreenAdManager::OnDestroy() {
    Unsubscribe();
}

// Takes effect once per manager: a second call returns at once, even with another key. The key is
// set before the SDK is started, and the start event is subscribed before both.
void FullscreenAdManager::Initialize(const std::string& sdkKey) {
    if (initialised_) return;
    engine::IFullscreenAdSdk& sdk = engine::FullscreenAdSdk::Get();
    engine::Ref<FullscreenAdManager> self = this;
    // The lambda holds a Ref instead of a raw this, and looks it up again on the main thread,
    // because the manager may be destroyed between the SDK's event and the queued work.
    const auto token = sdk.initialized.Add([self] {
        AppFacade::RunOnMainThread([self] {
            if (FullscreenAdManager* manager = self.get()) manager->OnSdkStarted();
        });
    });
    sdk_ = &sdk;
    unsubscribe_.push_back([&sdk, token] { sdk.initialized.Remove(token); });
    // Every handler is in place before the SDK's thread can raise anything, so no subscription
    // ever races an event.
    Subscribe(sdk);
    sdk.SetSdkKey(sdkKey);
    sdk.Initialize();
    initialised_ = true;
}

void FullscreenAdManager::Unsubscribe() {
    // Only while the SDK we subscribed to is still the installed one.
    if (sdk_ && sdk_ == engine::FullscreenAdSdk::Peek()) {
        // Each remover holds a reference to an event inside the SDK object, so it may run only
        // while that object is still there. When another SDK is installed, the removers are
        // dropped without being run.
        for (auto& remove : unsubscribe_) remove();
    }
    unsubscribe_.clear();
    sdk_ = nullptr;
}

void FullscreenAdManager::OnSdkStarted() {
    Log("SDK started");
    // The start event waited in the main-thread queue, and the installed SDK may have been
    // replaced meanwhile. The loads below go to whichever SDK Get returns, so a stale start event
    // must not trigger them.
    if (sdk_ != engine::FullscreenAdSdk::Peek()) return;
    LoadRewarded(AdPlacements::RewardedUnit1);
    LoadRewarded(AdPlacements::RewardedUnit2);
    LoadInterstitial(AdPlacements::InterstitialUnit1);
    LoadInterstitial(AdPlacements::InterstitialUnit2);
}

void FullscreenAdManager::Subscribe(engine::IFullscreenAdSdk& sdk) {
    using engine::AdErrorInfo;
    using engine::AdInfo;
    engine::Ref<FullscreenAdManager> self = this;
    // Every handler hands its event to the main thread first.
    auto onMain = [self](auto work) {
        AppFacade::RunOnMainThread([self, work = std::move(work)] {
            if (FullscreenAdManager* manager = self.get()) work(*manager);
        });
    };
    // Pairs each subscription with its remover, so an event added through this helper is also
    // released by Unsubscribe. It is generic because the events have different handler signatures.
    auto add = [this](auto& event, auto handler) {
        const auto token = event.Add(std::move(handler));
        unsubscribe_.push_back([&event, token] { event.Remove(token); });
    };
    // These three events are handled alike for both formats. The first two carry the rewarded flag
    // along, to pick the matching failure count and delay; revenue needs no such flag.
    for (bool rewarded : {false, true}) {
        engine::FullscreenAdEvents& events = rewarded ? sdk.rewarded : sdk.interstitial;
        add(events.loaded, [onMain, rewarded](const std::string&, const AdInfo& info) {
            // The info is captured by value, as are units and errors in the other handlers: the
            // work runs later, when the SDK's references may no longer be valid.
            onMain([rewarded, info](FullscreenAdManager& m) { m.OnLoaded(rewarded, info); });
        });
        add(events.loadFailed, [onMain, rewarded](const std::string& unit, const AdErrorInfo& error) {
            onMain(
                [rewarded, unit, error](FullscreenAdManager& m) { m.OnLoadFailed(rewarded, unit, error); });
        });
        add(events.revenuePaid, [onMain](const std::string&, const AdInfo& info) {
            onMain([info](FullscreenAdManager& m) { m.OnRevenuePaid(info); });
        });
    }
    add(sdk.interstitial.displayFailed,
        [onMain](const std::string& unit, const AdErrorInfo& error, const AdInfo&) {
            onMain([unit, error](FullscreenAdManager& m) { m.OnInterstitialDisplayFailed(unit, error); });
        });
    add(sdk.interstitial.hidden, [onMain](const std::string& unit, const AdInfo&) {
        onMain([unit](FullscreenAdManager& m) { m.OnInterstitialHidden(unit); });
    });
    add(sdk.interstitial.clicked, [onMain](const std::string& unit, const AdInfo&) {
        onMain([unit](FullscreenAdManager& m) { m.OnInterstitialClicked(unit); });
    });
    add(sdk.interstitial.displayed, [onMain](const std::string& unit, const AdInfo& info) {
        onMain([unit, info](FullscreenAdManager& m) { m.OnInterstitialDisplayed(unit, info); });
    });
    add(sdk.rewarded.displayFailed,
        [onMain](const std::string& unit, const AdErrorInfo& error, const AdInfo&) {
            onMain([unit, error](FullscreenAdManager& m) { m.OnRewardedDisplayFailed(unit, error); });
        });
    add(sdk.rewarded.displayed, [onMain](const std::string& unit, const AdInfo& info) {
        onMain([unit, info](FullscreenAdManager& m) { m.OnRewardedDisplayed(unit, info); });
    });
    add(sdk.rewarded.clicked, [onMain](const std::string& unit, const AdInfo&) {
        onMain([unit](FullscreenAdManager& m) { m.OnRewardedClicked(unit); });
    });
    add(sdk.rewarded.hidden, [onMain](const std::string& unit, const AdInfo&) {
        onMain([unit](FullscreenAdManager& m) { m.OnRewardedHidden(unit); });
    });
    add(sdk.rewarded.rewardReceived, [onMain](const std::string& unit, const AdInfo& info) {
        onMain([unit, info](FullscreenAdManager& m) { m.OnRewardReceived(unit, info); });
    });
}

void FullscreenAdManager::LoadRewarded(const std::string& adUnitId) {
    engine::IFullscreenAdSdk& sdk = engine::FullscreenAdSdk::Get();
    // A unit that is already ready is left alone, so callers may ask for both units without
    // knowing which one is missing.
    if (!sdk.IsRewardedAdReady(adUnitId)) sdk.LoadRewardedAd(adUnitId);
}

void FullscreenAdManager::LoadInterstitial(const std::string& adUnitId) {
    engine::IFullscreenAdSdk& sdk = engine::FullscreenAdSdk::Get();
    if (!sdk.IsInterstitialReady(adUnitId)) sdk.LoadInterstitial(adUnitId);
}

void FullscreenAdManager::OnLoaded(bool rewarded, const engine::AdInfo& info) {
    Log(std::string(rewarded ? "rewarded" : "interstitial") + " loaded: " + info.ToString());
    // Keyed by the unit id inside the info. The entry stays until the unit is shown, and a newer
    // load replaces it.
    loadedAds_[info.adUnitId] = info;
    (rewarded ? rewardedFailures_ : interstitialFailures_) = 0;
}

// Both units of a format share one failure count and one delay. The delay doubles: failure 1 waits
// 2 s, failure 2 waits 4 s, and failure 9 waits 512 s. From failure 10 on no retry is set, until a
// successful load of either unit resets the count to 0. A show attempt on a unit that is not ready
// still asks for a load.
void FullscreenAdManager::OnLoadFailed(bool rewarded, const std::string& adUnitId,
                                       const engine::AdErrorInfo& error) {
    Log(std::string(rewarded ? "rewarded" : "interstitial") + " load failed: " + adUnitId + " code " +
        std::to_string(error.code));
    int& failures = rewarded ? rewardedFailures_ : interstitialFailures_;
    failures += 1;
    if (failures < kRetryLimit)
        (rewarded ? rewardedRetryDelay_ : interstitialRetryDelay_) = std::ldexp(1.f, failures);
}

// A delay above zero means a retry is due to be scheduled. It is set back to 0 at once, since
// otherwise every frame would start another routine. Two failures handled before the same Update
// leave one routine, with the later and longer delay.
void FullscreenAdManager::Update() {
    if (interstitialRetryDelay_ > 0) {
        StartRoutine(LoadInterstitialAdDelay(interstitialRetryDelay_));
        interstitialRetryDelay_ = 0;
    }
    if (rewardedRetryDelay_ > 0) {
        StartRoutine(LoadRewardAdDelay(rewardedRetryDelay_));
        rewardedRetryDelay_ = 0;
    }
}

// The delay is taken by value because the routine outlives the call and the field it came from is
// reset right after. Both units are tried, as the delay does not say which one failed.
engine::Routine FullscreenAdManager::LoadInterstitialAdDelay(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Log("reloading the interstitials after " + std::to_string(seconds) + " s");
    LoadInterstitial(AdPlacements::InterstitialUnit1);
    LoadInterstitial(AdPlacements::InterstitialUnit2);
}

engine::Routine FullscreenAdManager::LoadRewardAdDelay(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Log("reloading the rewarded ads after " + std::to_string(seconds) + " s");
    LoadRewarded(AdPlacements::RewardedUnit1);
    LoadRewarded(AdPlacements::RewardedUnit2);
}

// Outcomes differ by path. A busy request gets only its own failed callback and leaves the pending
// show as it was; with SkipAd only earned runs; a unit that is not ready gets failed with code 0;
// otherwise the callbacks are stored for the event handlers.
void FullscreenAdManager::ShowRewarded(const std::string& placement, const std::string& adUnitId,
                                       UnitCallback displayed, UnitCallback clicked, UnitCallback closed,
                                       UnitCallback earned, FailedCallback failed) {
    // Real time is compared, not game time. A request 59 s after the pending one is refused; at 60
    // s or more the old show is given up.
    if (rewardedPending_) {
        // An SDK that went silent must not block rewarded ads for good.
        if (engine::Time::realtimeSinceStartup() - rewardedPendingSince_ < kPendingTimeoutSeconds) {
            Log("a rewarded ad is still on screen; refused " + adUnitId);
            if (failed) failed(adUnitId, kBusyCode);
            return;
        }
        Log("the pending rewarded ad never reported back; letting it go");
        // The pending flag and the old callbacks are cleared before the failure callback runs, so
        // that callback already sees no pending show.
        rewardedPending_ = false;
        rewarded_ = {};
        RunOnce(rewardedFailed_, adUnitId, kBusyCode);
    }
    // Comes after the busy check, so a refused request does not begin a new show in the recorder
    // while the earlier one is pending.
    EventRecorder::Instance().BeginShow(adUnitId);
    if (SkipAd) {
        if (earned) earned(adUnitId);
        return;
    }
    // Stored before the ready check because both branches use it: the first keeps it for a display
    // failure, the second runs it at once.
    rewardedFailed_ = std::move(failed);
    engine::IFullscreenAdSdk& sdk = engine::FullscreenAdSdk::Get();
    if (sdk.IsRewardedAdReady(adUnitId)) {
        // Callbacks, pending flag and placement are all in place before the SDK is asked to show,
        // so the events that follow find them.
        rewarded_ =
            RewardedCallbacks{std::move(displayed), std::move(clicked), std::move(closed), std::move(earned)};
        rewardedPending_ = true;
        rewardedPendingSince_ = engine::Time::realtimeSinceStartup();
        currentPlacement_ = placement;
        sdk.ShowRewardedAd(adUnitId);
        // The shown ad is used up, so GetLoadedAdInfo has nothing for this unit until its next
        // load.
        loadedAds_.erase(adUnitId);
    } else {
        LoadRewarded(adUnitId);
        // Code 0 tells the caller that no ad was ready and a load was requested, as opposed to
        // kBusyCode for a refusal.
        RunOnce(rewardedFailed_, adUnitId, 0);
    }
}

// When the unit is not ready, false is the whole answer: neither callback runs, and those of an
// earlier interstitial stay untouched. After true, the result comes through the callbacks.
bool FullscreenAdManager::ShowInterstitial(const std::string& placement, const std::string& adUnitId,
                                           UnitCallback closed, FailedCallback failed) {
    Log("interstitial asked for: " + adUnitId + " at " + placement);
    EventRecorder::Instance().BeginShow(adUnitId);
    engine::IFullscreenAdSdk& sdk = engine::FullscreenAdSdk::Get();
    if (!sdk.IsInterstitialReady(adUnitId)) {
        LoadInterstitial(adUnitId);
        return false;
    }
    currentPlacement_ = placement;
    interstitialClosed_ = std::move(closed);
    interstitialFailed_ = std::move(failed);
    sdk.ShowInterstitial(adUnitId);
    loadedAds_.erase(adUnitId);
    Log("interstitial shown: " + adUnitId);
    return true;
}

void FullscreenAdManager::OnRewardedDisplayed(const std::string& adUnitId, const engine::AdInfo& info) {
    Log("rewarded displayed: " + adUnitId);
    rewardedPending_ = false;
    EventRecorder::Instance().RecordImpression(adUnitId, EventRecorder::kRewardedKind, currentPlacement_,
                                               info.networkName);
    // The callback runs before the counter goes up. With 4 shows stored, it reads 4 from
    // RewardedShowCount; 5 is stored only after it returns.
    RunOnce(rewarded_.displayed, adUnitId);
    SetRewardedShowCount(RewardedShowCount() + 1);
}

void FullscreenAdManager::OnRewardedClicked(const std::string& adUnitId) {
    Log("rewarded clicked: " + adUnitId);
    EventRecorder::Instance().RecordClick(adUnitId, EventRecorder::kRewardedKind, currentPlacement_);
    EventRecorder::Instance().AddRewardedClick(currentPlacement_);
    // Called directly instead of through RunOnce, so it stays in place and runs for each click
    // event of the show.
    if (rewarded_.clicked) rewarded_.clicked(adUnitId);
}

void FullscreenAdManager::OnRewardReceived(const std::string& adUnitId, const engine::AdInfo& info) {
    // A rewarded ad counts for its network when the reward arrives, so one closed early adds
    // nothing. An interstitial counts as soon as it is displayed.
    CountNetworkShow(info.adUnitId, info.networkName);
    Log("reward received: " + adUnitId);
    RunOnce(rewarded_.earned, adUnitId);
    EventRecorder::Instance().AddReward(currentPlacement_);
    SetAdCount(AdCount() + 1);
    ArgsPtr args = Args::New();
    // The totals are stored before the event goes out, so listeners that read AdCount see this
    // reward. The value sent here is the number of rewarded shows, not the number of rewards.
    args->Set(kCountKey, RewardedShowCount());
    args->Set(kPlacementKey, currentPlacement_);
    AppFacade::Emit(BaseEventNames::RewardEarned, args);
}

void FullscreenAdManager::OnRewardedHidden(const std::string& adUnitId) {
    Log("rewarded closed: " + adUnitId);
    RunOnce(rewarded_.closed, adUnitId);
    // The show is over: nothing kept may run again.
    rewarded_ = {};
    rewardedFailed_ = nullptr;
    LoadRewarded(adUnitId);
    rewardedPending_ = false;
}

void FullscreenAdManager::OnRewardedDisplayFailed(const std::string& adUnitId,
                                                  const engine::AdErrorInfo& error) {
    Log("rewarded display failed: " + adUnitId + " code " + std::to_string(error.code));
    RunOnce(rewardedFailed_, adUnitId, error.code);
    rewarded_ = {};
    LoadRewarded(adUnitId);
    rewardedPending_ = false;
    EventRecorder::Instance().MarkShowFailed(adUnitId);
}

void FullscreenAdManager::OnInterstitialDisplayed(const std::string& adUnitId, const engine::AdInfo& info) {
    Log("interstitial displayed: " + adUnitId);
    CountNetworkShow(info.adUnitId, info.networkName);
    EventRecorder::Instance().RecordImpression(adUnitId, EventRecorder::kInterstitialKind, currentPlacement_,
                                               info.networkName);
    EventRecorder::Instance().AddInterShow(currentPlacement_);
    SetInterShowCount(InterShowCount() + 1);
    ArgsPtr args = Args::New();
    // Read back after the increment, so the first interstitial ever is announced with count 1.
    args->Set(kInterCountKey, InterShowCount());
    args->Set(kPlacementKey, currentPlacement_);
    AppFacade::Emit(BaseEventNames::InterstitialShown, args);
}

void FullscreenAdManager::OnInterstitialClicked(const std::string& adUnitId) {
    Log("interstitial clicked: " + adUnitId);
    EventRecorder::Instance().RecordClick(adUnitId, EventRecorder::kInterstitialKind, currentPlacement_);
    EventRecorder::Instance().AddInterClick(currentPlacement_);
}

void FullscreenAdManager::OnInterstitialHidden(const std::string& adUnitId) {
    Log("interstitial closed: " + adUnitId);
    // A closed ad can no longer fail to display, so the failure callback is dropped before the
    // closing one runs.
    interstitialFailed_ = nullptr;
    RunOnce(interstitialClosed_, adUnitId);
    LoadInterstitial(adUnitId);
}

void FullscreenAdManager::OnInterstitialDisplayFailed(const std::string& adUnitId,
                                                      const engine::AdErrorInfo& error) {
    Log("interstitial display failed: " + adUnitId + " code " + std::to_string(error.code));
    LoadInterstitial(adUnitId);
    EventRecorder::Instance().MarkShowFailed(adUnitId);
    // The caller's flow goes on from its callback, so it must hear of the failure.
    if (interstitialFailed_) {
        // Only one of the two callbacks may answer a show. Dropping this one keeps a later hidden
        // event from running it after the failure was reported.
        interstitialClosed_ = nullptr;
        RunOnce(interstitialFailed_, adUnitId, error.code);
    } else {
        RunOnce(interstitialClosed_, adUnitId);
    }
}

void FullscreenAdManager::OnRevenuePaid(const engine::AdInfo& info) {
    Log("revenue for " + kAttributionPlatform + " user " + DeviceProfile::Gaid() + ": " + info.ToString() +
        ", " + std::to_string(info.revenue));
}

// Answers only for ads whose network is of interest; another loaded ad gives nullopt just like an
// unloaded unit. A network named "Facebook Network" is lowered to "facebook network" and matches
// the watched "facebook".
std::optional<engine::AdInfo> FullscreenAdManager::GetLoadedAdInfo(const std::string& adUnitId) const {
    const auto found = loadedAds_.find(adUnitId);
    if (found == loadedAds_.end()) return std::nullopt;
    const std::string network = Lower(found->second.networkName);
    const std::string source = DeviceProfile::AdSrc();
    // The empty check matters because find with an empty text succeeds at position 0, which would
    // make every network match.
    if (DeviceProfile::AdLimitBoard() && !source.empty() && network.find(source) != std::string::npos)
        return found->second;
    for (const std::string& watched : kWatchedNetworks) {
        if (network.find(watched) != std::string::npos) return found->second;
    }
    return std::nullopt;
}

std::string FullscreenAdManager::DescribeUnit(const std::string& adUnitId) const {
    engine::IFullscreenAdSdk& sdk = engine::FullscreenAdSdk::Get();
    // A unit other than the two rewarded ones is asked about as an interstitial.
    const bool rewardedUnit =
        adUnitId == AdPlacements::RewardedUnit1 || adUnitId == AdPlacements::RewardedUnit2;
    const bool ready = rewardedUnit ? sdk.IsRewardedAdReady(adUnitId) : sdk.IsInterstitialReady(adUnitId);
    const std::string readyText = ready ? "True" : "False";
    const auto found = loadedAds_.find(adUnitId);
    if (found != loadedAds_.end()) return found->second.networkName + " | " + readyText;
    return "not loaded | " + readyText;
}

// Returns the stored text unparsed, so unlike NetworkCounts it also passes on text that is not a
// JSON object.
std::string FullscreenAdManager::DescribeAd(const std::string& adUnitId) const {
    return PrefsStore::GetString(kNetworkCountsPrefix + adUnitId, kNetworkCountsDefault);
}

std::map<std::string, int> FullscreenAdManager::NetworkCounts(const std::string& adUnitId) {
    std::map<std::string, int> counts;
    const std::string text = PrefsStore::GetString(kNetworkCountsPrefix + adUnitId, kNetworkCountsDefault);
    // The last argument turns parse exceptions off; malformed text then yields a value that is not
    // an object and is caught by the next check.
    const engine::Json parsed = engine::Json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        Log("stored network counts of " + adUnitId + " are not a JSON object; counting from empty");
        return counts;
    }
    for (const auto& [network, count] : parsed.items()) {
        // Entries that are not whole numbers are skipped: {"a":2,"b":"x"} reads as a = 2 only. The
        // next CountNetworkShow writes the map back without them.
        if (count.is_number_integer()) counts[network] = count.get<int>();
    }
    return counts;
}

void FullscreenAdManager::CountNetworkShow(const std::string& adUnitId, const std::string& network) {
    std::map<std::string, int> counts = NetworkCounts(adUnitId);
    // A network not seen before starts from 0, so {"meta":2} becomes {"meta":3} for meta and
    // {"meta":2,"x":1} for x. Unreadable stored text is replaced by a fresh object holding just
    // this show.
    counts[network] += 1;
    PrefsStore::SetString(kNetworkCountsPrefix + adUnitId, engine::Json(counts).dump());
}

int FullscreenAdManager::AdCount() {
    return PrefsStore::GetInt(kAdCountKey, 0);
}
void FullscreenAdManager::SetAdCount(int count) {
    PrefsStore::SetInt(kAdCountKey, count);
}
// A running total, not a cap: 3 rewards and 5 interstitial shows give 8. It is worked out on each
// call, so it follows both counters without being stored.
int FullscreenAdManager::AdCountLimit() {
    return AdCount() + InterShowCount();
}
int FullscreenAdManager::RewardedShowCount() {
    return PrefsStore::GetInt(kRewardedShowKey, 0);
}
void FullscreenAdManager::SetRewardedShowCount(int count) {
    PrefsStore::SetInt(kRewardedShowKey, count);
}
int FullscreenAdManager::InterShowCount() {
    return PrefsStore::GetInt(kInterShowKey, 0);
}
void FullscreenAdManager::SetInterShowCount(int count) {
    PrefsStore::SetInt(kInterShowKey, count);
}
// Reads 100 until SetInterInterval has stored a value.
int FullscreenAdManager::InterInterval() {
    return PrefsStore::GetInt(kInterIntervalKey, 100);
}
void FullscreenAdManager::SetInterInterval(int interval) {
    PrefsStore::SetInt(kInterIntervalKey, interval);
}

}  // namespace Reward
