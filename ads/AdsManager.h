#pragma once
// The framework's static ad facade. It delegates each ad kind to the module the ads settings choose,
// loads the first ads with retries, paces interstitials, and hands every show result to its caller
// through a main-thread queue that a small per-frame component drains: a caller always receives its
// result on a later frame, never inside its own call.
//
// Callbacks are kept until their result is delivered: capture handles (engine::Ref), not raw `this`.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsData.h"
#include "ads/AdvertisingHandler.h"
#include "ads/AdvertisingModules.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// A parameterless callback queued for the main thread.
using SimpleCallback = std::function<void()>;

namespace engine {
struct Template;
}

namespace Kestrune {

class AdsManagerInitModule;

// Conditions that must all hold before an ad of one kind is shown; asked in the order added,
// stopping at the first that answers false.
class AdsReadyConditions {
public:
    using Token = int;
    Token Add(std::function<bool()> condition);
    void Remove(Token token);
    bool Check() const;
    void Clear() { conditions.clear(); }
    std::size_t Count() const { return conditions.size(); }

private:
    std::vector<std::pair<Token, std::function<bool()>>> conditions;
    Token lastToken = 0;
};

class AdsManager {
public:
    AdsManager() = delete;

    static constexpr int INIT_ATTEMPTS_AMOUNT = 30;
    static inline const std::string GDPR_PREF_NAME = "GDPR_STATE";

    using InterstitialCallback = AdvertisingHandler::InterstitialCallback;
    using RewardedVideoCallback = AdvertisingHandler::RewardedVideoCallback;
    using IsAdsReadyCallback = std::function<bool()>;
    using OnAdsCallback = std::function<void()>;
    using OnAdsModuleInitializedCallback = std::function<void(AdvertisingModules advertisingModules)>;

    using ReadyConditions = AdsReadyConditions;

    // One queued result: the callback, bound when it was queued, and the frame it was queued in.
    class MainThreadEvent {
    public:
        MainThreadEvent(SimpleCallback callback, long frame) : callback(std::move(callback)), frame(frame) {}
        const SimpleCallback& Callback() const { return callback; }
        long Frame() const { return frame; }

    private:
        SimpleCallback callback;
        long frame;
    };

    // Drains the queue each frame and runs the first-load routine; lives under the start-up object.
    class AdEventExecutor : public engine::Behaviour {
    protected:
        void Update() override;
    };

    // Start-up, from AdsManagerInitModule::CreateComponent. A second call only logs.
    static void Init(AdsManagerInitModule& adsManagerInitModule, bool loadOnStart);
    // Starts the first-load retry routine unless one is running; does nothing before Init.
    static void TryToLoadFirstAds();

    static void ShowBanner();
    static void ShowBanner(AdvertisingModules module);
    static void HideBanner();
    static void HideBanner(AdvertisingModules module);
    static void DestroyBanner();
    static void DestroyBanner(AdvertisingModules module);

    static void RequestInterstitial();
    static void RequestInterstitial(AdvertisingModules module);
    static bool IsInterstitialLoaded();
    static bool IsInterstitialLoaded(AdvertisingModules module);
    // Paced: shows only while the interstitial gate is open and every extra condition holds.
    static void ShowInterstitial(InterstitialCallback callback);
    static void ShowInterstitial(AdvertisingModules module, InterstitialCallback callback);

    static void RequestRewardBasedVideo();
    static void RequestRewardBasedVideo(AdvertisingModules module);
    static bool IsRewardBasedVideoLoaded();
    static bool IsRewardBasedVideoLoaded(AdvertisingModules module);
    // Not paced; the callback receives one result.
    static void ShowRewardBasedVideo(RewardedVideoCallback callback, bool showErrorMessage);
    static void ShowRewardBasedVideo(AdvertisingModules module, RewardedVideoCallback callback, bool showErrorMessage);

    // Called by modules: queue the result for the callback of the latest request of that kind.
    static void ExecuteInterstitialCallback(bool result);
    // Once per show request; later results for the same request are dropped.
    static void ExecuteRewardVideoCallback(bool result);
    // Queues a callback for the next frame's drain; a null callback is ignored.
    static void CallEventInMainThread(SimpleCallback callback);

    static void ResetInterstitialDelayTime();
    static bool CheckExtraInterstitialCondition();
    static bool CheckExtraBannerCondition();

    static void SetGDPR(bool state);
    static bool GetGDPRState();
    static bool IsGDPRStateExist();
    static bool IsIDFADetermined() { return true; }

    static bool IsModuleEnabled(AdvertisingModules module);
    static bool IsModuleActive(AdvertisingModules module);
    static bool IsModuleInititalized(AdvertisingModules module);
    static void ShowErrorMessage();

    // The settings given to Init; before Init, or when none were given, settings with every kind Disable.
    static const AdsData& Settings();
    static bool HasSettings() { return hasSettings; }
    // The placeholder canvas template given to Init (null when none).
    static const engine::Template* DummyCanvasTemplate() { return dummyCanvasTemplate; }

    // Events raised by the modules.
    static inline engine::Event<AdvertisingModules> OnAdsModuleInitializedEvent;
    static inline engine::Event<> OnBannerAdLoadedEvent;
    static inline engine::Event<> OnBannerAdLoadFailedEvent;
    static inline engine::Event<> OnBannerAdClickedEvent;
    static inline engine::Event<> OnInterstitialLoadedEvent;
    static inline engine::Event<> OnInterstitialLoadFailedEvent;
    static inline engine::Event<> OnInterstitialHiddenEvent;
    static inline engine::Event<> OnInterstitialDisplayedEvent;
    static inline engine::Event<> OnInterstitialClickedEvent;
    static inline engine::Event<> OnRewardedAdLoadedEvent;
    static inline engine::Event<> OnRewardedAdLoadFailedEvent;
    static inline engine::Event<> OnRewardedAdDisplayedEvent;
    static inline engine::Event<> OnRewardedAdHiddenEvent;
    static inline engine::Event<> OnRewardedAdClickedEvent;
    static inline engine::Event<> OnRewardedAdReceivedRewardEvent;

    static inline ReadyConditions ExtraInterstitialReadyConditions;
    static inline ReadyConditions ExtraBannerReadyConditions;

    // Adds a module for a network; call before Init. The placeholder module is always present.
    static void AddModule(std::unique_ptr<AdvertisingHandler> module);
    // The module of that type the manager contains, active or not (null when none).
    static AdvertisingHandler* GetModule(AdvertisingModules module);

    // The wall clock of the pacing gate, in Unix seconds; tests replace it.
    static std::function<double()>& Clock();
    // Shows the no-ad notice (message, time multiplier); wired to the toast service, logs until then.

    // State for diagnostics and tests.
    static bool IsFirstAdLoaded() { return isFirstAdLoaded; }
    static int InitAttempsCount() { return initAttemps; }
    static bool IsRetryRoutineRunning() { return retryRoutine.IsRunning(); }
    static double LastInterstitialTime() { return lastInterstitialTime; }
    static std::size_t PendingEventsCount() { return mainThreadEvents.size(); }
    static AdEventExecutor* Executor() { return executor.get(); }

    // Back to the state at process start (tests): forgets settings, modules, queue and subscribers.
    static void ResetStatics();

private:
    static void CreateExecutor();
    static void InitDummy();
    static void InitModules();
    static void InitModule(AdvertisingModules module);
    static bool LoadFirstAds();
    static engine::Routine TryToLoadAdsRoutine();
    static bool CheckInterstitialTime();
    static AdvertisingHandler* ActiveModule(AdvertisingModules module);
    static std::vector<std::unique_ptr<AdvertisingHandler>>& AdvertisingModulesList();
    static void Pump();
    static void LogSystem(const std::string& line);

    static inline bool isModuleInitialized = false;
    static inline bool hasSettings = false;
    static inline std::shared_ptr<const AdsData> settings;
    static inline const engine::Template* dummyCanvasTemplate = nullptr;
    static inline std::vector<std::pair<AdvertisingModules, AdvertisingHandler*>> advertisingActiveModules;
    static inline double lastInterstitialTime = 0;
    static inline InterstitialCallback interstitalCallback;
    static inline RewardedVideoCallback rewardedVideoCallback;
    static inline bool waitingForRewardVideoCallback = false;
    static inline std::vector<MainThreadEvent> mainThreadEvents;
    static inline std::vector<MainThreadEvent> drainingEvents;
    static inline bool isFirstAdLoaded = false;
    static inline int initAttemps = 0;
    static inline engine::Ref<AdEventExecutor> executor;
    static inline engine::RoutineHandle retryRoutine;
};

}  // namespace Kestrune
