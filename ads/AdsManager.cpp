/*
 * Routes each ad request to the handler of the module chosen for that ad kind and returns results
 * through a queue stamped with frame numbers. Modules are added before Init, which picks the
 * enabled ones, creates the pump, arms the pacing and starts the handlers unless a consent answer
 * is still awaited. Show calls store the caller's callback, Execute calls queue it with a result,
 * and Pump runs it on a later frame. All of this state is static, so ResetStatics must run before
 * a second Init can take effect.
 */
#include "ads/AdsManager.h"

#include <chrono>

#include "ads/AdsDummyController.h"
#include "ads/AdsManagerInitModule.h"
#include "ads/DummyHandler.h"
#include "core/Initialiser.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "ui/FloatingMessage.h"

namespace Kestrune {

using engine::Debug;

namespace {
// One shared instance, built on first use, so Settings() can return a reference that stays valid
// even before Init.
const std::shared_ptr<const AdsData>& DisabledSettings() {
    static const auto disabled = std::make_shared<const AdsData>(AdsData::Disabled());
    return disabled;
}

double WallClockSeconds() {
    using namespace std::chrono;
    // Kept as double because seconds since the epoch are around 1.7 billion, where a float can
    // only step by 128 and would swallow a 30 second delay.
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

// Ready conditions

AdsReadyConditions::Token AdsReadyConditions::Add(std::function<bool()> condition) {
    // Tokens only count upwards and are not reused after a removal, so an old token cannot remove
    // somebody else's condition.
    const Token token = ++lastToken;
    conditions.emplace_back(token, std::move(condition));
    return token;
}

void AdsReadyConditions::Remove(Token token) {
    for (auto it = conditions.begin(); it != conditions.end(); ++it) {
        if (it->first == token) {
            conditions.erase(it);
            // Erasing invalidates the iterator, so the loop has to end here. An unknown token
            // changes nothing.
            return;
        }
    }
}

bool AdsReadyConditions::Check() const {
    // A condition may add or remove conditions; ask a snapshot.
    const auto snapshot = conditions;
    // Stops at the first condition that says no, so later ones may not be asked. An empty function
    // is skipped, and with no conditions at all the answer is true.
    for (const auto& entry : snapshot)
        if (entry.second && !entry.second()) return false;
    return true;
}

// Queued results move only through this per-frame call, so they stay in the queue for as long as
// no executor exists.
void AdsManager::AdEventExecutor::Update() { AdsManager::Pump(); }

// Module list

std::vector<std::unique_ptr<AdvertisingHandler>>& AdsManager::AdvertisingModulesList() {
    static std::vector<std::unique_ptr<AdvertisingHandler>> modules;
    // The placeholder handler is created on first access, so it stands first in the list, and it
    // comes back by itself after ResetStatics empties the list.
    if (modules.empty()) modules.push_back(std::make_unique<DummyHandler>(AdvertisingModules::Dummy));
    return modules;
}

void AdsManager::AddModule(std::unique_ptr<AdvertisingHandler> module) {
    if (!module) return;
    // Init chooses the active handlers once, so a later module could never be reached. It is
    // destroyed when this call returns.
    if (isModuleInitialized) {
        Debug::LogWarning("AdsManager: a module added after start-up is not used: ", ToString(module->ModuleType()));
        return;
    }
    AdvertisingModulesList().push_back(std::move(module));
}

AdvertisingHandler* AdsManager::GetModule(AdvertisingModules module) {
    // With two handlers of the same type, the one added first is returned.
    for (auto& handler : AdvertisingModulesList())
        if (handler->ModuleType() == module) return handler.get();
    return nullptr;
}

// Looks only among the handlers Init picked. Null covers a disabled kind, a module that was not
// added and any call before Init, and callers treat it as "no ad".
AdvertisingHandler* AdsManager::ActiveModule(AdvertisingModules module) {
    for (auto& [type, handler] : advertisingActiveModules)
        if (type == module) return handler;
    return nullptr;
}

// Returns a changeable reference, so the time source can be replaced. ResetStatics leaves a
// replaced clock in place.
std::function<double()>& AdsManager::Clock() {
    static std::function<double()> clock = WallClockSeconds;
    return clock;
}

const AdsData& AdsManager::Settings() { return settings ? *settings : *DisabledSettings(); }

void AdsManager::LogSystem(const std::string& line) {
    if (Settings().SystemLogs()) Debug::Log(line);
}

// Start-up

void AdsManager::Init(AdsManagerInitModule& adsManagerInitModule, bool loadOnStart) {
    // A second run would subscribe the pacing handlers again and rebuild the active list under
    // running modules.
    if (isModuleInitialized) {
        Debug::LogWarning("AdsManager: already started; the second start is ignored");
        return;
    }
    isModuleInitialized = true;
    isFirstAdLoaded = false;
    initAttemps = 0;
    hasSettings = adsManagerInitModule.settings != nullptr;
    // Never null from here on, so handlers always receive a settings object, if need be one with
    // every kind disabled.
    settings = hasSettings ? adsManagerInitModule.settings : DisabledSettings();
    dummyCanvasTemplate = adsManagerInitModule.dummyCanvasTemplate;

    // The pump comes first: even without settings, results must still reach their callers.
    CreateExecutor();
    if (!hasSettings) Debug::LogError("AdsManager: no ads settings are set; every ad kind is switched off");

    advertisingActiveModules.clear();
    // Stores plain pointers to handlers owned by the module list. They stay valid because that
    // list is not changed after start-up until ResetStatics.
    for (auto& handler : AdvertisingModulesList())
        if (IsModuleEnabled(handler->ModuleType())) advertisingActiveModules.emplace_back(handler->ModuleType(), handler.get());

    if (Settings().SystemLogs()) {
        for (AdvertisingModules kind : {Settings().BannerType(), Settings().InterstitialType(), Settings().RewardedVideoType()}) {
            // A network named in the asset without a matching added handler is not an error: its
            // requests are ignored or answered with false. This warning shows why.
            if (kind != AdvertisingModules::Disable && !IsModuleActive(kind))
                Debug::LogWarning("AdsManager: the module ", ToString(kind), " is not available in this build");
        }
    }

    // Comes before InitModules so the placeholder handler already has its canvas when it is
    // started.
    if (IsModuleEnabled(AdvertisingModules::Dummy)) InitDummy();

    // The first interstitial waits the start delay, so none interrupts the very first play.
    lastInterstitialTime = Clock()() + Settings().InsterstitialFirstDelay();

    // Each of these events sets a new earliest time rather than adding to the old one. With a
    // delay of 30, an interstitial displayed at 1000 blocks until 1030; hidden at 1020, it blocks
    // until 1050.
    OnInterstitialDisplayedEvent.Add([] { ResetInterstitialDelayTime(); });
    OnInterstitialHiddenEvent.Add([] { ResetInterstitialDelayTime(); });
    OnRewardedAdHiddenEvent.Add([] { ResetInterstitialDelayTime(); });
    OnRewardedAdReceivedRewardEvent.Add([] { ResetInterstitialDelayTime(); });
    // Pacing is an ordinary ready condition, so it holds back ShowInterstitial but does not affect
    // requesting or the loaded query.
    ExtraInterstitialReadyConditions.Add(&CheckInterstitialTime);

    // With consent enabled and no stored answer, no handler is started here; SetGDPR starts them
    // once the answer arrives.
    if (!Settings().IsGDPREnabled() || IsGDPRStateExist()) InitModules();

    // May run before the modules are ready, since the routine keeps checking and retrying.
    if (loadOnStart) TryToLoadFirstAds();
}

void AdsManager::CreateExecutor() {
    // Keeps a single pump. It is a scene component, so it also serves as the host for the retry
    // routine.
    if (executor) return;
    engine::GameObject* parent = Initialiser::InitialiserObject();
    engine::GameObject& object =
        engine::GameObject::Create("AdEventExecutor", parent ? &parent->transform() : nullptr);
    // Without a start-up object the pump still has to outlive scene loads.
    if (!parent) engine::Object::DontDestroyOnLoad(object);
    executor = &object.AddComponent<AdEventExecutor>();
}

void AdsManager::InitDummy() {
    if (!Settings().IsDummyEnabled()) return;
    // The cast gives null if another handler type was registered as Dummy; the canvas is then
    // still created but not attached to it.
    auto* dummy = dynamic_cast<DummyHandler*>(GetModule(AdvertisingModules::Dummy));
    if (!dummyCanvasTemplate) {
        Debug::LogError("AdsManager: no placeholder canvas template is set; placeholder ads answer false");
        return;
    }
    // The instance is put at the origin with unit scale and no rotation, so leftovers of the
    // template's own placement have no effect.
    engine::GameObject& instance = engine::Instantiate(*dummyCanvasTemplate);
    instance.transform().SetPosition(engine::Vector3::zero);
    instance.transform().SetLocalScale(engine::Vector3::one);
    instance.transform().SetRotation(engine::Quaternion::identity);
    auto* controller = instance.GetComponent<AdsDummyController>();
    if (!controller) {
        Debug::LogError("AdsManager: the placeholder canvas template has no AdsDummyController; placeholder ads answer false");
        return;
    }
    controller->Init(Settings());
    if (dummy) dummy->SetDummyController(controller);
}

void AdsManager::InitModules() {
    // Iterates over a copy, so a handler that changes the active list while starting cannot break
    // the loop.
    const auto active = advertisingActiveModules;
    for (const auto& entry : active) InitModule(entry.first);
}

void AdsManager::InitModule(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveModule(module);
    if (!handler) {
        if (Settings().SystemLogs()) Debug::LogWarning("AdsManager: module ", ToString(module), " is not active");
        return;
    }
    LogSystem("AdsManager: starting module " + ToString(module));
    handler->Init(settings);
}

// First load

void AdsManager::TryToLoadFirstAds() {
    // The routine runs on the executor, so it cannot start before Init has created one.
    if (!isModuleInitialized || !executor) {
        Debug::LogWarning("AdsManager: first ads asked for before start-up; nothing is loaded");
        return;
    }
    // One routine at a time keeps the retry schedule; a second request joins the running one.
    if (retryRoutine.IsRunning()) return;
    // Starting resumes the schedule at the current attempt count; only Init and ResetStatics set
    // that count back to zero.
    retryRoutine = executor->StartRoutine(TryToLoadAdsRoutine());
}

engine::Routine AdsManager::TryToLoadAdsRoutine() {
    // From a count of zero, tries fall 1, 2, 4 and 7 seconds after the start, because the wait
    // after each failure is the attempt count plus one. The loop allows INIT_ATTEMPTS_AMOUNT + 1
    // tries.
    co_await engine::WaitForSeconds(1.f);
    while (!isFirstAdLoaded && initAttemps <= INIT_ATTEMPTS_AMOUNT) {
        if (LoadFirstAds()) co_return;
        co_await engine::WaitForSeconds(static_cast<float>(initAttemps + 1));
        ++initAttemps;
    }
}

// All or nothing: it returns false without requesting anything until consent, the tracking
// permission and every needed module are ready. Once it has succeeded, further calls return true
// and do no work.
bool AdsManager::LoadFirstAds() {
    if (isFirstAdLoaded) return true;
    const AdsData& data = Settings();
    if (data.IsGDPREnabled() && !IsGDPRStateExist()) return false;
    if (data.IsIDFAEnabled() && !IsIDFADetermined()) return false;
    for (AdvertisingModules kind : {data.RewardedVideoType(), data.InterstitialType(), data.BannerType()}) {
        // One module that has not started holds back the other kinds too. Disabled kinds are left
        // out, so with everything disabled the load counts as done at once.
        if (kind != AdvertisingModules::Disable && !IsModuleInititalized(kind)) return false;
    }
    if (data.RewardedVideoType() != AdvertisingModules::Disable) RequestRewardBasedVideo();
    if (data.InterstitialType() != AdvertisingModules::Disable) RequestInterstitial();
    if (data.BannerType() != AdvertisingModules::Disable) ShowBanner();
    isFirstAdLoaded = true;
    LogSystem("AdsManager: first ads loaded");
    return true;
}

// Banner

void AdsManager::ShowBanner() { ShowBanner(Settings().BannerType()); }
void AdsManager::ShowBanner(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveModule(module);
    // A failed banner condition is silent; nothing retries the call, so the caller has to ask
    // again.
    if (handler && CheckExtraBannerCondition()) handler->ShowBanner();
}
void AdsManager::HideBanner() { HideBanner(Settings().BannerType()); }
void AdsManager::HideBanner(AdvertisingModules module) {
    if (AdvertisingHandler* handler = ActiveModule(module)) handler->HideBanner();
}
void AdsManager::DestroyBanner() { DestroyBanner(Settings().BannerType()); }
void AdsManager::DestroyBanner(AdvertisingModules module) {
    if (AdvertisingHandler* handler = ActiveModule(module)) handler->DestroyBanner();
}

// Interstitial

void AdsManager::RequestInterstitial() { RequestInterstitial(Settings().InterstitialType()); }
void AdsManager::RequestInterstitial(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveModule(module);
    // Asks the network only when nothing is loaded, so repeated calls do not replace an ad that is
    // ready.
    if (handler && !handler->IsInterstitialLoaded()) handler->RequestInterstitial();
}
bool AdsManager::IsInterstitialLoaded() { return IsInterstitialLoaded(Settings().InterstitialType()); }
bool AdsManager::IsInterstitialLoaded(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveModule(module);
    return handler && handler->IsInterstitialLoaded();
}
void AdsManager::ShowInterstitial(InterstitialCallback callback) {
    ShowInterstitial(Settings().InterstitialType(), std::move(callback));
}
void AdsManager::ShowInterstitial(AdvertisingModules module, InterstitialCallback callback) {
    // Stored before any check, so that the refusal path below can answer the same callback.
    interstitalCallback = std::move(callback);
    AdvertisingHandler* handler = ActiveModule(module);
    // Module, ready conditions and loaded state must all agree. An interstitial that is loaded but
    // too early therefore answers false and stays loaded for a later call.
    if (handler && CheckExtraInterstitialCondition() && handler->IsInterstitialLoaded()) {
        handler->ShowInterstitial(interstitalCallback);
        return;
    }
    ExecuteInterstitialCallback(false);
}

// Rewarded video

void AdsManager::RequestRewardBasedVideo() { RequestRewardBasedVideo(Settings().RewardedVideoType()); }
void AdsManager::RequestRewardBasedVideo(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveModule(module);
    if (handler && !handler->IsRewardedVideoLoaded()) handler->RequestRewardedVideo();
}
bool AdsManager::IsRewardBasedVideoLoaded() { return IsRewardBasedVideoLoaded(Settings().RewardedVideoType()); }
bool AdsManager::IsRewardBasedVideoLoaded(AdvertisingModules module) {
    AdvertisingHandler* handler = ActiveModule(module);
    return handler && handler->IsRewardedVideoLoaded();
}
void AdsManager::ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage) {
    ShowRewardBasedVideo(Settings().RewardedVideoType(), std::move(callback), showErrorMessage);
}
void AdsManager::ShowRewardBasedVideo(AdvertisingModules module, RewardedVideoCallback callback,
                                      bool showErrorMessage) {
    rewardedVideoCallback = std::move(callback);
    // Opens the request for exactly one result. ExecuteRewardVideoCallback closes it, so a late
    // second result cannot reward the player twice.
    waitingForRewardVideoCallback = true;
    AdvertisingHandler* handler = ActiveModule(module);
    // No pacing or extra condition applies here, since a rewarded video is something the player
    // asks for.
    if (handler && handler->IsRewardedVideoLoaded()) {
        handler->ShowRewardedVideo(rewardedVideoCallback);
        return;
    }
    ExecuteRewardVideoCallback(false);
    // The message appears at once, while the false result reaches the callback on a later frame.
    if (showErrorMessage) ShowErrorMessage();
}

// Result queue

void AdsManager::ExecuteInterstitialCallback(bool result) {
    if (!interstitalCallback) return;
    // Bound now: a later request with another callback must not receive this result.
    CallEventInMainThread([callback = interstitalCallback, result] { callback(result); });
}

void AdsManager::ExecuteRewardVideoCallback(bool result) {
    if (!waitingForRewardVideoCallback) return;
    // Cleared even when the callback is empty, so a request without a callback is also finished by
    // its first result.
    waitingForRewardVideoCallback = false;
    if (!rewardedVideoCallback) return;
    CallEventInMainThread([callback = rewardedVideoCallback, result] { callback(result); });
}

void AdsManager::CallEventInMainThread(SimpleCallback callback) {
    if (!callback) return;
    // Results are appended with the current frame, so the frame numbers in the queue never
    // decrease. Pump relies on that order.
    mainThreadEvents.emplace_back(std::move(callback), engine::Time::frameCount());
}

void AdsManager::Pump() {
    if (mainThreadEvents.empty()) return;
    // Only results queued on an earlier frame run, so no caller is answered in the frame it asked;
    // what a drained callback queues waits for the next frame, so a re-request cannot loop here.
    const long frame = engine::Time::frameCount();
    // Counts the leading entries from earlier frames. If the queue holds frames 10, 10 and 11 and
    // the current frame is 11, count is 2 and the last entry waits.
    std::size_t count = 0;
    while (count < mainThreadEvents.size() && mainThreadEvents[count].Frame() < frame) ++count;
    if (count == 0) return;
    // Moved out first: a drained callback may queue more, or reset the manager, while this runs.
    std::vector<MainThreadEvent> draining;
    // Takes over the storage left by the previous drain, so this loop works on a local list that
    // ResetStatics cannot empty under it.
    draining.swap(drainingEvents);
    draining.clear();
    for (std::size_t i = 0; i < count; ++i) draining.push_back(std::move(mainThreadEvents[i]));
    // Removed before any callback runs, so an entry cannot run twice, and new results simply join
    // the end of the queue.
    mainThreadEvents.erase(mainThreadEvents.begin(), mainThreadEvents.begin() + static_cast<std::ptrdiff_t>(count));
    for (const auto& event : draining)
        if (event.Callback()) event.Callback()();
    // Hand the storage back so the next drain does not allocate.
    draining.clear();
    drainingEvents.swap(draining);
}

// Pacing

void AdsManager::ResetInterstitialDelayTime() {
    lastInterstitialTime = Clock()() + Settings().InterstitialShowingDelay();
}

// Despite its name, lastInterstitialTime holds the earliest allowed time. The comparison is
// strict: started at 1000 with a delay of 40, the answer is still false at 1040 and true just
// after.
bool AdsManager::CheckInterstitialTime() { return lastInterstitialTime < Clock()(); }

bool AdsManager::CheckExtraInterstitialCondition() { return ExtraInterstitialReadyConditions.Check(); }
bool AdsManager::CheckExtraBannerCondition() { return ExtraBannerReadyConditions.Check(); }

// Consent

void AdsManager::SetGDPR(bool state) {
    // Stored first, so the answer can already be read by the modules started below.
    engine::PlayerPrefs::SetInt(GDPR_PREF_NAME, state ? 1 : 0);
    const auto active = advertisingActiveModules;
    for (const auto& [type, handler] : active) {
        // A running module is told the new answer, while one held back for consent is started now.
        // Changing the answer later therefore restarts nothing.
        if (handler->IsInitialized())
            handler->SetGDPR(state);
        else
            InitModule(type);
    }
}

// False means either a refusal or no answer yet. Use IsGDPRStateExist to tell them apart: a stored
// 0 exists but gives false here.
bool AdsManager::GetGDPRState() { return engine::PlayerPrefs::GetInt(GDPR_PREF_NAME, 0) == 1; }
bool AdsManager::IsGDPRStateExist() { return engine::PlayerPrefs::HasKey(GDPR_PREF_NAME); }

// Module queries

bool AdsManager::IsModuleEnabled(AdvertisingModules module) {
    // Without this check, a kind set to Disable would match and Disable itself would count as an
    // enabled module.
    if (module == AdvertisingModules::Disable) return false;
    const AdsData& data = Settings();
    return data.BannerType() == module || data.InterstitialType() == module || data.RewardedVideoType() == module;
}

bool AdsManager::IsModuleActive(AdvertisingModules module) { return ActiveModule(module) != nullptr; }

bool AdsManager::IsModuleInititalized(AdvertisingModules module) {
    // An inactive module reports false, the same as one that is still starting.
    AdvertisingHandler* handler = ActiveModule(module);
    return handler && handler->IsInitialized();
}

void AdsManager::ShowErrorMessage() {
    FloatingMessage::ShowMessage("No video is available right now. Try again later.", 1.f);
}

void AdsManager::ResetStatics() {
    // The routine runs on the pump, so it is stopped before that object is destroyed.
    retryRoutine.Stop();
    retryRoutine = {};
    if (auto* pump = executor.get()) engine::Object::Destroy(&pump->gameObject());
    executor.reset();
    isModuleInitialized = false;
    hasSettings = false;
    settings.reset();
    dummyCanvasTemplate = nullptr;
    // The plain handler pointers are dropped before the list that owns the handlers is emptied.
    advertisingActiveModules.clear();
    AdvertisingModulesList().clear();
    lastInterstitialTime = 0;
    interstitalCallback = nullptr;
    rewardedVideoCallback = nullptr;
    waitingForRewardVideoCallback = false;
    mainThreadEvents.clear();
    drainingEvents.clear();
    isFirstAdLoaded = false;
    initAttemps = 0;
    for (auto* event : {&OnBannerAdLoadedEvent, &OnBannerAdLoadFailedEvent, &OnBannerAdClickedEvent,
                        &OnInterstitialLoadedEvent, &OnInterstitialLoadFailedEvent, &OnInterstitialHiddenEvent,
                        &OnInterstitialDisplayedEvent, &OnInterstitialClickedEvent, &OnRewardedAdLoadedEvent,
                        &OnRewardedAdLoadFailedEvent, &OnRewardedAdDisplayedEvent, &OnRewardedAdHiddenEvent,
                        &OnRewardedAdClickedEvent, &OnRewardedAdReceivedRewardEvent})
        event->Clear();
    // Clearing events and conditions also removes what Init subscribed, so the next Init adds each
    // pacing hook once. The stored consent answer is not touched and survives the reset.
    OnAdsModuleInitializedEvent.Clear();
    ExtraInterstitialReadyConditions.Clear();
    ExtraBannerReadyConditions.Clear();
}

}  // namespace Kestrune
