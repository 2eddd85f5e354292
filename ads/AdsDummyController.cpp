#include "ads/AdsDummyController.h"

#include "ads/AdsData.h"
#include "ads/AdsManager.h"
#include "ads/AdsUiBuilder.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrune {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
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
        using B = AdsUiBuilder;
        const Color panelText(0.92f, 0.94f, 1.f, 1.f);
        auto& controller = root.AddComponent<AdsDummyController>();
        // Above the game and its HUD, below the consent question and the system canvas.
        engine::Canvas& canvas = B::ScreenCanvas(root, "Canvas", 900);
        engine::Transform& screen = canvas.transform();

        // The strip starts at the bottom edge, full width, so it sits well even before Init places it.
        engine::Image& banner = B::Box("Banner", screen, Color(0.16f, 0.16f, 0.18f, 0.96f));
        auto& strip = static_cast<RectTransform&>(banner.transform());
        strip.SetPivot(Vector2(0.5f, 0.f));
        B::Place(banner.gameObject(), Vector2(0.f, 0.f), Vector2(1.f, 0.f), Vector2(0.f, 0.f),
                 Vector2(0.f, 150.f));
        B::Label("Text", banner.transform(), "Test banner", 44, TextAnchor::MiddleCenter, panelText);

        // Full-screen and opaque: taps meant for the game behind it land on the ad, as with a real one.
        engine::Image& interstitial = B::Box("Interstitial", screen, Color(0.09f, 0.11f, 0.2f, 1.f));
        engine::Text& interstitialTitle = B::Label("Title", interstitial.transform(), "Test interstitial", 72,
                                                   TextAnchor::MiddleCenter, panelText);
        B::Place(interstitialTitle.gameObject(), Vector2(0.05f, 0.6f), Vector2(0.95f, 0.75f));
        engine::Text& interstitialBody = B::Label("Body", interstitial.transform(),
                                                  "A placeholder for a full-screen ad. Close it to go on.",
                                                  40, TextAnchor::UpperCenter, panelText);
        B::Place(interstitialBody.gameObject(), Vector2(0.1f, 0.42f), Vector2(0.9f, 0.58f));
        engine::Button& close =
            B::MakeButton("CloseButton", interstitial.transform(), "Close", Color(0.35f, 0.38f, 0.48f, 1.f),
                          B::Call(controller, &AdsDummyController::CloseInterstitialButton));
        B::Place(close.gameObject(), Vector2(0.3f, 0.2f), Vector2(0.7f, 0.28f));

        engine::Image& rewarded = B::Box("RewardedVideo", screen, Color(0.13f, 0.09f, 0.2f, 1.f));
        engine::Text& rewardedTitle = B::Label("Title", rewarded.transform(), "Test rewarded video", 72,
                                               TextAnchor::MiddleCenter, panelText);
        B::Place(rewardedTitle.gameObject(), Vector2(0.05f, 0.6f), Vector2(0.95f, 0.75f));
        engine::Text& rewardedBody =
            B::Label("Body", rewarded.transform(), "Take the reward, or close the video without it.", 40,
                     TextAnchor::UpperCenter, panelText);
        B::Place(rewardedBody.gameObject(), Vector2(0.1f, 0.42f), Vector2(0.9f, 0.58f));
        engine::Button& reward =
            B::MakeButton("RewardButton", rewarded.transform(), "Get reward", Color(0.2f, 0.58f, 0.3f, 1.f),
                          B::Call(controller, &AdsDummyController::GetRewardButton));
        B::Place(reward.gameObject(), Vector2(0.3f, 0.3f), Vector2(0.7f, 0.38f));
        engine::Button& skip =
            B::MakeButton("CloseButton", rewarded.transform(), "Close", Color(0.35f, 0.38f, 0.48f, 1.f),
                          B::Call(controller, &AdsDummyController::CloseRewardedVideoButton));
        B::Place(skip.gameObject(), Vector2(0.3f, 0.18f), Vector2(0.7f, 0.26f));

        GameObject* panels[] = {&banner.gameObject(), &interstitial.gameObject(), &rewarded.gameObject()};
        for (GameObject* panel : panels) panel->SetActive(false);
        controller.SetPanels(panels[0], panels[1], panels[2]);
    });
}

}  // namespace Kestrune
