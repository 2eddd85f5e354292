/*
 * Drives the placeholder ads: it shows and hides three panels and turns button presses into the
 * results a real ad would give. The template builder creates the canvas, binds the buttons and
 * hands over the panels; AdsManager then instantiates it and calls Init to place the banner strip.
 * A press first queues the result through AdsManager and then hides the panel and raises the
 * hidden event, so listeners of that event run before the caller's callback, which waits for a
 * later frame.
 */
#include "ads/AdsDummyController.h"

#include "ads/AdsData.h"
#include "ads/AdsManager.h"
#include "ads/AdsUiBuilder.h"
#include "ads/PlaceholderAdLook.h"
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

// Looks the strip up early, then keeps the canvas across scene loads, since AdsManager creates it
// only once, at start-up.
void AdsDummyController::Awake() {
    BannerRectTransform();
    DontDestroyOnLoad(&gameObject());
}

// Looks the strip up on first need and keeps it, so Init works whether or not Awake has run. The
// result is null when no banner is set or its transform is not a RectTransform.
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
            // Anchors (0,1) to (1,1) stretch the strip along the whole top edge, and the pivot at
            // its own top centre makes it hang down into the screen. The bottom case mirrors this
            // with y = 0.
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
    // The offset is measured from the anchors, so it is cleared after they are set; zero puts the
    // pivot right on the screen edge.
    strip->SetAnchoredPosition(Vector2(0.f, 0.f));
}

// A panel that was never set or is already gone is skipped without an error.
void AdsDummyController::SetActive(const engine::Ref<GameObject>& object, bool active) {
    if (auto* target = object.get()) target->SetActive(active);
}

void AdsDummyController::ShowBanner() { SetActive(bannerObject, true); }
void AdsDummyController::HideBanner() { SetActive(bannerObject, false); }
void AdsDummyController::ShowInterstitial() { SetActive(interstitialObject, true); }

void AdsDummyController::CloseInterstitial() {
    SetActive(interstitialObject, false);
    // Raised after the panel is hidden. AdsManager listens to it to restart the interstitial
    // delay.
    AdsManager::OnInterstitialHiddenEvent.Invoke();
}

void AdsDummyController::CloseInterstitialButton() {
    // Closing the placeholder counts as a completed interstitial, so the caller is told true.
    AdsManager::ExecuteInterstitialCallback(true);
    CloseInterstitial();
}

void AdsDummyController::ShowRewardedVideo() { SetActive(rewardedVideoObject, true); }

void AdsDummyController::CloseRewardedVideo() {
    SetActive(rewardedVideoObject, false);
    AdsManager::OnRewardedAdHiddenEvent.Invoke();
}

void AdsDummyController::GetRewardButton() {
    // The result goes first because AdsManager accepts only one result per rewarded request;
    // whatever follows for the same request is dropped.
    AdsManager::ExecuteRewardVideoCallback(true);
    CloseRewardedVideo();
}

void AdsDummyController::CloseRewardedVideoButton() {
    // Closing without taking the reward still answers the caller, with false, so no request is
    // left open.
    AdsManager::ExecuteRewardVideoCallback(false);
    CloseRewardedVideo();
}

void AdsDummyController::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE_NAME, [](GameObject& root) {
        using Look = PlaceholderAdLook;
        // Added before the panels because their buttons are bound to this instance's handlers.
        auto& controller = root.AddComponent<AdsDummyController>();
        // Above the game and its HUD, below the consent question and the system canvas.
        engine::Canvas& canvas = AdsUiBuilder::ScreenCanvas(root, "Canvas", 900);
        engine::Transform& screen = canvas.transform();

        // The strip starts at the bottom edge, full width, so it sits well even before Init places it.
        const Look::Panel banner = Look::BannerStrip(screen, "Test banner");
        const Look::Panel interstitial =
            Look::Interstitial(screen, "A placeholder for a full-screen ad. Close it to go on.",
                               AdsUiBuilder::Call(controller, &AdsDummyController::CloseInterstitialButton));
        const Look::Panel rewarded =
            Look::RewardedVideo(screen, "Take the reward, or close the video without it.",
                                AdsUiBuilder::Call(controller, &AdsDummyController::GetRewardButton),
                                AdsUiBuilder::Call(controller, &AdsDummyController::CloseRewardedVideoButton));

        GameObject* panels[] = {banner.root, interstitial.root, rewarded.root};
        // The panels are built active and switched off here, so a fresh canvas covers nothing
        // until a Show call.
        for (GameObject* panel : panels) panel->SetActive(false);
        controller.SetPanels(panels[0], panels[1], panels[2]);
    });
}

}  // namespace Kestrune
