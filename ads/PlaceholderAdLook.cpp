/*
 * Builds the placeholder ad screens from boxes, labels and buttons under a transform given by the
 * caller. The interstitial and the rewarded video start from the same titled panel and add their
 * buttons below its text; the banner is a strip of its own. The returned pointers let the caller
 * show, hide or relabel the result. A button does no more than run the callback it was given, so
 * closing the ad is up to the caller.
 */
#include "ads/PlaceholderAdLook.h"

#include "ads/AdsUiBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kestrune {
namespace {

using B = AdsUiBuilder;
using engine::Color;
using engine::TextAnchor;
using engine::Vector2;

const Color kPanelText(0.92f, 0.94f, 1.f, 1.f);
const Color kCloseColor(0.35f, 0.38f, 0.48f, 1.f);

// The title takes 0.6 to 0.75 of the height and the body 0.42 to 0.58, which leaves the part below
// 0.42 free for the callers' buttons.
PlaceholderAdLook::Panel TitledPanel(engine::Transform& screen, const std::string& name, const Color& color,
                                     const std::string& title, const std::string& body) {
    engine::Image& panel = B::Box(name, screen, color);
    engine::Text& titleText =
        B::Label("Title", panel.transform(), title, 72, TextAnchor::MiddleCenter, kPanelText);
    B::Place(titleText.gameObject(), Vector2(0.05f, 0.6f), Vector2(0.95f, 0.75f));
    engine::Text& bodyText =
        B::Label("Body", panel.transform(), body, 40, TextAnchor::UpperCenter, kPanelText);
    B::Place(bodyText.gameObject(), Vector2(0.1f, 0.42f), Vector2(0.9f, 0.58f));
    return {&panel.gameObject(), &titleText, &bodyText};
}

}  // namespace

PlaceholderAdLook::Panel PlaceholderAdLook::BannerStrip(engine::Transform& screen, const std::string& label) {
    engine::Image& banner = B::Box("Banner", screen, Color(0.16f, 0.16f, 0.18f, 0.96f));
    // The cast relies on Box giving its object a RectTransform; it is not checked at run time.
    auto& strip = static_cast<engine::RectTransform&>(banner.transform());
    // With the pivot at the bottom centre the strip's reference point lies on the screen edge and
    // its height extends upwards.
    strip.SetPivot(Vector2(0.5f, 0.f));
    // Both anchors have y = 0, so the strip stretches with the screen's width but gets its height
    // only from the 150.
    B::Place(banner.gameObject(), Vector2(0.f, 0.f), Vector2(1.f, 0.f), Vector2(0.f, 0.f),
             Vector2(0.f, 150.f));
    engine::Text& text =
        B::Label("Text", banner.transform(), label, 44, TextAnchor::MiddleCenter, kPanelText);
    // A banner has no title, so code that handles all kinds of panel must test that pointer before
    // use.
    return {&banner.gameObject(), nullptr, &text};
}

PlaceholderAdLook::Panel PlaceholderAdLook::Interstitial(engine::Transform& screen, const std::string& body,
                                                         std::function<void()> onClose) {
    Panel panel =
        TitledPanel(screen, "Interstitial", Color(0.09f, 0.11f, 0.2f, 1.f), "Test interstitial", body);
    engine::Button& close =
        B::MakeButton("CloseButton", panel.root->transform(), "Close", kCloseColor, std::move(onClose));
    B::Place(close.gameObject(), Vector2(0.3f, 0.2f), Vector2(0.7f, 0.28f));
    return panel;
}

PlaceholderAdLook::Panel PlaceholderAdLook::RewardedVideo(engine::Transform& screen, const std::string& body,
                                                          std::function<void()> onReward,
                                                          std::function<void()> onClose) {
    Panel panel =
        TitledPanel(screen, "RewardedVideo", Color(0.13f, 0.09f, 0.2f, 1.f), "Test rewarded video", body);
    // An empty callback leaves the button out altogether; the close button is built either way.
    if (onReward) {
        engine::Button& reward = B::MakeButton("RewardButton", panel.root->transform(), "Get reward",
                                               Color(0.2f, 0.58f, 0.3f, 1.f), std::move(onReward));
        // This button ends at 0.3 and the close button below it reaches up to 0.26, so the two
        // never overlap.
        B::Place(reward.gameObject(), Vector2(0.3f, 0.3f), Vector2(0.7f, 0.38f));
    }
    engine::Button& skip =
        B::MakeButton("CloseButton", panel.root->transform(), "Close", kCloseColor, std::move(onClose));
    B::Place(skip.gameObject(), Vector2(0.3f, 0.18f), Vector2(0.7f, 0.26f));
    return panel;
}

}  // namespace Kestrune
