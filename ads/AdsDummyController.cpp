#include "ads/AdsDummyController.h"

#include "ads/AdsData.h"
#include "ads/AdsManager.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"

namespace Kestrune {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

void AdsDummyController::SetPanels(GameObject* banner, GameObject* interstitial, GameObject* rewardedVideo) {
    bannerObject = banner;
    interstitialObject = interstitial;
    rewardedVideoObject = rewardedVideo;
}

void AdsDummyController::Awake() {
    BannerRectTransform();
    DontDestroyOnLoad(&gameObject());
}

RectTransform* AdsDummyController::BannerRectTransform() {
    if (!bannerRectTransform) {
        if (auto* banner = bannerObject.get()) bannerRectTransform = dynamic_cast<RectTransform*>(&banner->transform());
    }
    return bannerRectTransform.get();
}

void AdsDummyController::Init(const AdsData& settings) {
    RectTransform* strip = BannerRectTransform();
    if (!strip) return;
    switch (settings.DummySettings().bannerPosition) {
        case BannerPosition::Top:
            strip->SetPivot(Vector2(0.5f, 1.f));
            strip->SetAnchorMin(Vector2(0.f, 1.f));
            strip->SetAnchorMax(Vector2(1.f, 1.f));
            break;
        case BannerPosition::Bottom:
            strip->SetPivot(Vector2(0.5f, 0.f));
            strip->SetAnchorMin(Vector2(0.f, 0.f));
            strip->SetAnchorMax(Vector2(1.f, 0.f));
            break;
        default: return;  // Any other value keeps the strip as the template placed it
    }
    strip->SetAnchoredPosition(Vector2(0.f, 0.f));
}

void AdsDummyController::SetActive(const engine::Ref<GameObject>& object, bool active) {
    if (auto* target = object.get()) target->SetActive(active);
}

void AdsDummyController::ShowBanner() { SetActive(bannerObject, true); }
void AdsDummyController::HideBanner() { SetActive(bannerObject, false); }
void AdsDummyController::ShowInterstitial() { SetActive(interstitialObject, true); }

void AdsDummyController::CloseInterstitial() {
    SetActive(interstitialObject, false);
    AdsManager::OnInterstitialHiddenEvent.Invoke();
}

void AdsDummyController::CloseInterstitialButton() {
    AdsManager::ExecuteInterstitialCallback(true);
    CloseInterstitial();
}

void AdsDummyController::ShowRewardedVideo() { SetActive(rewardedVideoObject, true); }

void AdsDummyController::CloseRewardedVideo() {
    SetActive(rewardedVideoObject, false);
    AdsManager::OnRewardedAdHiddenEvent.Invoke();
}

void AdsDummyController::GetRewardButton() {
    AdsManager::ExecuteRewardVideoCallback(true);
    CloseRewardedVideo();
}

void AdsDummyController::CloseRewardedVideoButton() {
    AdsManager::ExecuteRewardVideoCallback(false);
    CloseRewardedVideo();
}

void AdsDummyController::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE_NAME, [](GameObject& root) {
        auto& canvas = root.AddComponent<engine::Canvas>();
        // Above the game and its HUD.
        canvas.SetSortingOrder(900);
        auto stretch = [](GameObject& object) {
            auto& rect = static_cast<RectTransform&>(object.transform());
            rect.SetAnchorMin(Vector2(0.f, 0.f));
            rect.SetAnchorMax(Vector2(1.f, 1.f));
            rect.SetSizeDelta(Vector2(0.f, 0.f));
        };
        GameObject& banner = GameObject::Create<RectTransform>("Banner", &root.transform());
        static_cast<RectTransform&>(banner.transform()).SetSizeDelta(Vector2(0.f, 150.f));
        GameObject& interstitial = GameObject::Create<RectTransform>("Interstitial", &root.transform());
        stretch(interstitial);
        GameObject& rewarded = GameObject::Create<RectTransform>("RewardedVideo", &root.transform());
        stretch(rewarded);
        for (GameObject* panel : {&banner, &interstitial, &rewarded}) panel->SetActive(false);
        root.AddComponent<AdsDummyController>().SetPanels(&banner, &interstitial, &rewarded);
    });
}

}  // namespace Kestrune
