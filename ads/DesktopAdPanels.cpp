/*
 * Mirrors the desktop ad SDKs on screen by polling them. Install sets up one lasting object; its
 * Awake records the component and builds the two full-screen panels hidden, while banner strips
 * are made on demand. LateUpdate then reads both SDKs and switches panels and strips to match.
 * Clicks travel the other way, to the SDK alone, and the picture follows when a later LateUpdate
 * sees the new state.
 */
#include "ads/DesktopAdPanels.h"

#include <cmath>

#include "ads/AdsUiBuilder.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/BannerAdSdk.h"
#include "engine/platform/DesktopBannerAdSdk.h"
#include "engine/platform/DesktopFullscreenAdSdk.h"
#include "engine/platform/FullscreenAdSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kestrune {
namespace {

// The static is created on first use, so it does not depend on start-up order between files. It
// holds a Ref, so a destroyed component reads as null and Install can make a new one.
engine::Ref<DesktopAdPanels>& Stored() {
    static engine::Ref<DesktopAdPanels> panels;
    return panels;
}

// The cast gives null both when no SDK exists and when it is of another kind, so callers have to
// test the result. BannerSdk works the same way.
engine::DesktopFullscreenAdSdk* FullscreenSdk() {
    return dynamic_cast<engine::DesktopFullscreenAdSdk*>(engine::FullscreenAdSdk::Peek());
}

engine::DesktopBannerAdSdk* BannerSdk() {
    return dynamic_cast<engine::DesktopBannerAdSdk*>(engine::BannerAdSdk::Peek());
}

// Leaves an object alone when it is already in the wanted state, since ShowFullscreen calls this
// each frame.
void SetActive(engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

DesktopAdPanels& DesktopAdPanels::Install() {
    if (DesktopAdPanels* existing = Existing()) return *existing;
    engine::GameObject& object = engine::GameObject::Create(kObjectName);
    engine::Object::DontDestroyOnLoad(object);
    return object.AddComponent<DesktopAdPanels>();
}

DesktopAdPanels* DesktopAdPanels::Existing() {
    return Stored().get();
}

void DesktopAdPanels::Awake() {
    Stored() = this;
    Build();
}

void DesktopAdPanels::Build() {
    engine::Canvas& canvas = AdsUiBuilder::ScreenCanvas(gameObject(), "Canvas", kSortingOrder);
    canvas_ = &canvas;
    engine::Transform& screen = canvas.transform();
    // First, so a full-screen ad covers the banners as a real one does.
    banners_ = &AdsUiBuilder::Group("Banners", screen).transform();
    // The handlers hold a Ref instead of a bare pointer, so a click arriving after this component
    // is gone does nothing.
    engine::Ref<DesktopAdPanels> self = this;
    auto call = [self](void (DesktopAdPanels::*method)()) {
        return [self, method] {
            if (DesktopAdPanels* panels = self.get()) (panels->*method)();
        };
    };
    interstitial_ =
        PlaceholderAdLook::Interstitial(screen, "A placeholder for a full-screen ad. Close it to go on.",
                                        call(&DesktopAdPanels::CloseFullscreen));
    // The body text starts empty because ShowFullscreen writes the count-down into it.
    rewarded_ = PlaceholderAdLook::RewardedVideo(screen, "", {}, call(&DesktopAdPanels::CloseFullscreen));
    // A tap on the ad itself is the ad's click; the close button, in front, takes its own taps.
    for (engine::GameObject* panel : {interstitial_.root, rewarded_.root}) {
        auto& tap = panel->AddComponent<engine::Button>();
        tap.onClick.Add(call(&DesktopAdPanels::ClickFullscreen));
        panel->SetActive(false);
    }
}

void DesktopAdPanels::LateUpdate() {
    ShowFullscreen();
    ShowBanners();
}

void DesktopAdPanels::ShowFullscreen() {
    engine::DesktopFullscreenAdSdk* sdk = FullscreenSdk();
    // Without an SDK this is empty, and both panels are switched off below.
    const auto showing = sdk ? sdk->showing() : std::nullopt;
    const bool rewarded = showing && showing->kind == engine::FullscreenAdKind::Rewarded;
    SetActive(rewarded_.root, rewarded);
    SetActive(interstitial_.root, showing && !rewarded);
    // Rounding up shows 3 for 2.1 seconds left and 0 only once the time has run out. The value -1
    // means no rewarded ad is showing; it never equals a real count, so the next rewarded ad sets
    // its text in its first frame.
    const int seconds = rewarded ? static_cast<int>(std::ceil(std::max(0.0, showing->secondsLeft))) : -1;
    if (seconds != shownSeconds_ && rewarded)
        rewarded_.body->SetText("Reward in " + std::to_string(seconds) + " s. Closing now gives no reward.");
    shownSeconds_ = seconds;
}

void DesktopAdPanels::ShowBanners() {
    engine::DesktopBannerAdSdk* sdk = BannerSdk();
    engine::Canvas* canvas = canvas_.get();
    engine::Transform* group = banners_.get();
    if (!canvas || !group) return;
    // Positions are divided by the scale further down, so a scale of zero or less is replaced by
    // 1.
    const float scale = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.f;
    const int changes = sdk ? sdk->changes() : -1;
    // The scale is compared too, because a resized window moves the strips even when the SDK
    // reports no change. The stored scale starts at 0, which no valid scale equals, so the first
    // pass always draws.
    if (sdk == bannerSdk_ && changes == bannerChanges_ && scale == bannerScale_) return;
    bannerSdk_ = sdk;
    bannerChanges_ = changes;
    bannerScale_ = scale;
    const auto visible = sdk ? sdk->visible() : std::vector<engine::DesktopBannerAdSdk::VisibleBanner>{};
    // Strips are reused by index: the i-th visible banner takes strip i, and a new one is made
    // only when i reaches the end. With two strips and three banners, only i = 2 creates one.
    for (std::size_t i = 0; i < visible.size(); ++i) {
        if (i == strips_.size()) {
            Strip strip{PlaceholderAdLook::BannerStrip(*group, "Test banner"), ""};
            auto& tap = strip.panel.root->AddComponent<engine::Button>();
            engine::Ref<DesktopAdPanels> self = this;
            // The handler keeps the index and looks the strip up at click time, since a strip may
            // be given another placement later and the vector may move its elements as it grows.
            tap.onClick.Add([self, index = i] {
                engine::DesktopBannerAdSdk* banners = BannerSdk();
                DesktopAdPanels* panels = self.get();
                if (banners && panels && index < panels->strips_.size())
                    banners->Click(panels->strips_[index].placement);
            });
            strips_.push_back(std::move(strip));
        }
        // This reference is taken after the push_back, which could have invalidated an earlier
        // one.
        Strip& strip = strips_[i];
        strip.placement = visible[i].placement;
        auto& rect = static_cast<engine::RectTransform&>(strip.panel.root->transform());
        // Pixels with the origin at the bottom left, in the canvas's units.
        rect.SetAnchorMin(engine::Vector2(0.f, 0.f));
        // With both anchors and the pivot in the same corner, the anchored position is the strip's
        // lower left corner and the size delta its full size. At scale 0.5, a banner 100 pixels
        // wide becomes 200 canvas units.
        rect.SetAnchorMax(engine::Vector2(0.f, 0.f));
        rect.SetPivot(engine::Vector2(0.f, 0.f));
        rect.SetAnchoredPosition(engine::Vector2(visible[i].rect.x / scale, visible[i].rect.y / scale));
        rect.SetSizeDelta(engine::Vector2(visible[i].rect.width / scale, visible[i].rect.height / scale));
        strip.panel.body->SetText("Test banner: " + strip.placement);
        SetActive(strip.panel.root, true);
    }
    // Surplus strips are hidden and kept for later banners; with no visible banner this hides them
    // all.
    for (std::size_t i = visible.size(); i < strips_.size(); ++i) SetActive(strips_[i].panel.root, false);
}

void DesktopAdPanels::CloseFullscreen() {
    if (engine::DesktopFullscreenAdSdk* sdk = FullscreenSdk()) sdk->Close();
}

void DesktopAdPanels::ClickFullscreen() {
    if (engine::DesktopFullscreenAdSdk* sdk = FullscreenSdk()) sdk->Click();
}

std::string DesktopAdPanels::RewardedText() const {
    // The body is null until Build has run, which gives an empty text.
    return rewarded_.body ? rewarded_.body->text() : "";
}

std::vector<engine::GameObject*> DesktopAdPanels::BannerStrips() const {
    std::vector<engine::GameObject*> shown;
    for (const Strip& strip : strips_) {
        // Hidden strips are spares from an earlier, longer list of banners.
        if (strip.panel.root->activeSelf()) shown.push_back(strip.panel.root);
    }
    return shown;
}

}  // namespace Kestrune
