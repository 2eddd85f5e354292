/*
 * Stands in for a network by answering load requests at once: they succeed exactly when the canvas
 * controller is alive. Shows are passed on to that controller, and events and failed results go
 * out through AdsManager's static members, so the callbacks given to the show methods stay unused.
 */
#include "ads/DummyHandler.h"

#include "ads/AdsDummyController.h"
#include "ads/AdsManager.h"
#include "engine/core/Debug.h"

namespace Kestrune {

void DummyHandler::Init(std::shared_ptr<const AdsData> settings) {
    adsSettings = std::move(settings);
    // Set before the event is raised, so a listener that asks IsInitialized gets true. Null
    // settings are accepted and only silence the log.
    isInitialized = true;
    if (adsSettings && adsSettings->SystemLogs())
        engine::Debug::Log("DummyHandler: module ", ToString(ModuleType()), " is ready");
    AdsManager::OnAdsModuleInitializedEvent.Invoke(ModuleType());
}

void DummyHandler::RequestInterstitial() {
    if (!HasCanvas()) {
        AdsManager::OnInterstitialLoadFailedEvent.Invoke();
        return;
    }
    // The flag precedes the event, so a listener may check IsInterstitialLoaded or show the ad
    // straight away.
    isInterstitialLoaded = true;
    AdsManager::OnInterstitialLoadedEvent.Invoke();
}

void DummyHandler::RequestRewardedVideo() {
    if (!HasCanvas()) {
        AdsManager::OnRewardedAdLoadFailedEvent.Invoke();
        return;
    }
    isRewardVideoLoaded = true;
    AdsManager::OnRewardedAdLoadedEvent.Invoke();
}

void DummyHandler::ShowBanner() {
    if (auto* controller = dummyController.get()) controller->ShowBanner();
}

void DummyHandler::HideBanner() {
    if (auto* controller = dummyController.get()) controller->HideBanner();
}

// The strip is hidden, not destroyed, so a later ShowBanner brings it back.
void DummyHandler::DestroyBanner() { HideBanner(); }

void DummyHandler::ShowInterstitial(InterstitialCallback /*callback*/) {
    auto* controller = dummyController.get();
    // A show without a canvas still reports false, so that the caller gets an answer.
    if (!controller) {
        AdsManager::ExecuteInterstitialCallback(false);
        return;
    }
    controller->ShowInterstitial();
    AdsManager::OnInterstitialDisplayedEvent.Invoke();
}

void DummyHandler::ShowRewardedVideo(RewardedVideoCallback /*callback*/) {
    auto* controller = dummyController.get();
    if (!controller) {
        AdsManager::ExecuteRewardVideoCallback(false);
        return;
    }
    controller->ShowRewardedVideo();
    AdsManager::OnRewardedAdDisplayedEvent.Invoke();
}

// Kept as a Ref: once the controller is destroyed, HasCanvas turns false and loads fail again.
void DummyHandler::SetDummyController(AdsDummyController* controller) { dummyController = controller; }

}  // namespace Kestrune
