/*
 * Builds the HUD as a tree of objects in one top-to-bottom pass. Small helpers each do one step:
 * Place and Stretch create a rectangle, the Paint family and Label put an image or a text on it,
 * and MakeButton combines them. BuildHudCanvas keeps the references the helpers return, hands most
 * of them to one UIController, binds the four press handlers to it and returns the parts other
 * code needs. Siblings are created back to front, so moving a block changes what covers what.
 */
#include "game/HudCanvas.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "ui/UiIcons.h"

namespace Kestrune {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Transform;
using engine::Vector2;

using Icon = UiIcons::Icon;

// Channels run from 0 to 1 with alpha last. An alpha of 0 leaves an image invisible while it can
// still be a raycast target, which is what the input zone relies on.
const Color kClear(0, 0, 0, 0);
const Color kBarBack(1, 1, 1, 0.3f);
const Color kBarFill(1, 1, 1, 1);
const Color kButton(0.18f, 0.72f, 0.45f, 1);
const Color kSkipButton(1, 1, 1, 0.2f);
const Color kWarning(1, 0.3f, 0.25f, 1);
// The end panels: the scene darkened behind a card, so nothing of the tower shows through the texts.
const Color kBackdrop(0.02f, 0.03f, 0.06f, 0.7f);
const Color kCard(0.09f, 0.11f, 0.18f, 0.97f);
const Color kGold(1.0f, 0.8f, 0.22f, 1);
const Color kWinText(0.55f, 0.95f, 0.62f, 1);
const Color kLoseText(1.0f, 0.45f, 0.4f, 1);
// In reference pixels; PaintRounded halves it along with the size, so a card's sprite has corners
// of 28.
constexpr int kCardRadius = 56;

// The cast is unchecked, so it holds only for objects made with GameObject::Create<RectTransform>,
// as Place and Stretch do.
RectTransform& RectOf(GameObject& object) {
    return static_cast<RectTransform&>(object.transform());
}

// A rectangle of `size` whose pivot sits `position` away from the anchor point `anchor`.
RectTransform& Place(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
                     Vector2 size) {
    RectTransform& rect = RectOf(GameObject::Create<RectTransform>(name, &parent));
    // With both anchors on one point the size delta is the rectangle's full size, not a difference
    // from the parent's. PaintRounded depends on this when it reads the size back.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(Vector2(0.5f, 0.5f));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// A rectangle that covers its parent and follows it when the parent's size changes. Its size delta
// is zero, so it must not go to PaintRounded, which would ask for a 0 x 0 sprite; use Paint here.
RectTransform& Stretch(const std::string& name, Transform& parent) {
    RectTransform& rect = RectOf(GameObject::Create<RectTransform>(name, &parent));
    rect.SetAnchorMin(Vector2::zero);
    rect.SetAnchorMax(Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    rect.SetAnchoredPosition(Vector2::zero);
    return rect;
}

// The common base of the image helpers. `raycastTarget` decides whether the image catches presses
// or lets them through to whatever lies behind it.
Image& Paint(RectTransform& rect, const Color& color, bool raycastTarget) {
    Image& image = rect.gameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

// A rounded shape of the rectangle's own size (corners of `radius` reference pixels).
Image& PaintRounded(RectTransform& rect, const Color& color, int radius, bool raycastTarget = false) {
    Image& image = Paint(rect, color, raycastTarget);
    const Vector2 size = rect.sizeDelta();
    // The sprite is made at half the reference size and the image scales it up. A 520 x 150 button
    // with radius 75 asks for a 260 x 75 sprite with radius 37, the integer division dropping the
    // half.
    image.SetSprite(
        &UiIcons::RoundedRect(static_cast<int>(size.x / 2), static_cast<int>(size.y / 2), radius / 2));
    return image;
}

// Icons take no hits, so one laid over a button leaves the press to the button. Preserving the
// aspect keeps the shape undistorted in a rectangle that is not square, such as the 44 x 40 arrow.
Image& PaintIcon(RectTransform& rect, Icon icon, const Color& color) {
    Image& image = Paint(rect, color, false);
    image.SetSprite(&UiIcons::Get(icon));
    image.SetPreserveAspect(true);
    return image;
}

// The text is centred and may overflow both ways, so the rectangle sets where it stands but
// neither wraps nor cuts it. A label takes no hits and leaves them to the image behind.
Text& Label(RectTransform& rect, std::string text, int size, bool bold = false) {
    Text& label = rect.gameObject().AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    label.SetRaycastTarget(false);
    return label;
}

// The background is the one part that takes hits, and it is also the button's target graphic. The
// radius of half the height gives fully round ends. The caption is a child named "Caption"; the
// replay button looks it up by that name to shift it, so the two must stay in step.
engine::Button& MakeButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size,
                           const Color& color, std::string caption) {
    RectTransform& rect = Place(name, parent, Vector2(0.5f, 0.5f), position, size);
    Image& background = PaintRounded(rect, color, static_cast<int>(size.y / 2), true);
    engine::Button& button = rect.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&background);
    Label(Stretch("Caption", rect), std::move(caption), 60, true);
    return button;
}

// Anchors are shares of the parent with y pointing up, so an offset of -140 from kTop means 140
// below the top edge.
const Vector2 kCentre(0.5f, 0.5f);
const Vector2 kTop(0.5f, 1.0f);

}  // namespace

// The objects belong to the scene tree, not to the returned struct: its members are plain
// references, valid only while the HUD's root exists.
HudCanvas BuildHudCanvas(Transform* parent) {
    GameObject& root = GameObject::Create<RectTransform>("HudCanvas", parent);
    // Built inactive so every reference is in place before the first Awake.
    root.SetActive(false);
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    // Drawn with the scene, under the reward layer's views: an overlay canvas would cover them all.
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    engine::CanvasScaler& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(Vector2(HudCanvas::kReferenceWidth, HudCanvas::kReferenceHeight));
    scaler.SetMatchWidthOrHeight(0.5f);
    root.AddComponent<engine::GraphicRaycaster>();
    Transform& top = root.transform();

    RectTransform& inputZone = Stretch("InputZone", top);
    // Invisible, but a raycast target. As the first child it lies behind everything else and gets
    // the presses that nothing in front takes.
    Paint(inputZone, kClear, true);

    // Progress bar: the fill's own rectangle is the arrow's parent, so the arrow rides on it.
    RectTransform& progress =
        Place("LevelProgress", top, kTop, Vector2(0, -140), Vector2(HudCanvas::kProgressBarWidth, 36));
    // One group fades background, fill and arrow together; alpha 0 hides the bar without
    // deactivating it.
    engine::CanvasGroup& progressGroup = progress.gameObject().AddComponent<engine::CanvasGroup>();
    progressGroup.SetAlpha(0.0f);
    progressGroup.SetBlocksRaycasts(false);
    RectTransform& barBack =
        Place("Background", progress, kCentre, Vector2::zero, Vector2(HudCanvas::kProgressBarWidth, 36));
    PaintRounded(barBack, kBarBack, 36);
    RectTransform& fillRect =
        Place("Fill", progress, kCentre, Vector2::zero, Vector2(HudCanvas::kProgressBarWidth, 36));
    Image& fill = PaintRounded(fillRect, kBarFill, 36);
    // A filled image shows only a share of itself while its rectangle keeps the full width. That
    // is why the arrow can use the rectangle as a fixed scale.
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    fill.SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Left));
    fill.SetFillAmount(0.0f);
    // Anchored to the left end of the bar, so its x is the distance along it: 300 is the middle of
    // the 600 wide bar. The bar reaches 18 below its centre and the 40 high arrow is centred 46
    // below, which leaves a gap of 8.
    RectTransform& arrow = Place("Arrow", fillRect, Vector2(0, 0.5f), Vector2(0, -46), Vector2(44, 40));
    PaintIcon(arrow, Icon::Pointer, kBarFill);

    RectTransform& scoreRect = Place("Score", top, kTop, Vector2(0, -280), Vector2(700, 160));
    Text& score = Label(scoreRect, "0", 120, true);

    // An upright bar at the left edge, centred 90 from it, that fills from the bottom up.
    RectTransform& comboRect = Place("Combo", top, Vector2(0, 0.5f), Vector2(90, 0), Vector2(44, 640));
    PaintRounded(comboRect, kBarBack, 44);
    Image& comboFill =
        PaintRounded(Place("Fill", comboRect, kCentre, Vector2::zero, Vector2(44, 640)), kBarFill, 44);
    comboFill.SetType(Image::Type::Filled);
    comboFill.SetFillMethod(Image::FillMethod::Vertical);
    comboFill.SetFillOrigin(static_cast<int>(Image::OriginVertical::Bottom));
    comboFill.SetFillAmount(0.0f);
    RectTransform& warningRect = Place("Warning", comboRect, kTop, Vector2(0, 70), Vector2(90, 90));
    Label(warningRect, "!", 90, true).SetColor(kWarning);
    // Hidden on its own as well as through its parent, so showing the combo bar does not bring up
    // the warning.
    warningRect.gameObject().SetActive(false);
    comboRect.gameObject().SetActive(false);

    // The menu takes no hits: the first press goes through it to the input zone.
    RectTransform& menu = Stretch("MenuPanel", top);
    // Narrow enough to leave the settings column at the right edge clear.
    Label(Place("Title", menu, kCentre, Vector2(0, 420), Vector2(720, 200)), "RINGFALL", 130, true);
    Label(Place("Hint", menu, kCentre, Vector2(0, -520), Vector2(900, 120)), "HOLD TO SMASH", 70);

    RectTransform& win = Stretch("WinPanel", top);
    Paint(win, kBackdrop, true);
    // The trigger sits on the full-screen backdrop, and the card, stars and texts over it take no
    // hits, so a tap anywhere on the panel counts.
    TapTrigger& winTap = win.gameObject().AddComponent<TapTrigger>();
    PaintRounded(Place("Card", win, kCentre, Vector2(0, 250), Vector2(860, 640)), kCard, kCardRadius);
    PaintIcon(Place("StarLeft", win, kCentre, Vector2(-170, 450), Vector2(120, 120)), Icon::Star, kGold);
    PaintIcon(Place("StarMiddle", win, kCentre, Vector2(0, 480), Vector2(160, 160)), Icon::Star, kGold);
    PaintIcon(Place("StarRight", win, kCentre, Vector2(170, 450), Vector2(120, 120)), Icon::Star, kGold);
    // The "1" is only a starting text; the controller gets this label as levelText.
    Text& levelLabel = Label(Place("LevelText", win, kCentre, Vector2(0, 290), Vector2(900, 160)),
                             UIController::kLevelTextPrefix + "1", 110, true);
    Label(Place("Completed", win, kCentre, Vector2(0, 150), Vector2(900, 120)), "COMPLETED", 80)
        .SetColor(kWinText);
    RectTransform& prompt = Place("ClickToNext", win, kCentre, Vector2(0, -420), Vector2(900, 120));
    Label(prompt, "TAP TO CONTINUE", 64);
    win.gameObject().SetActive(false);

    RectTransform& over = Stretch("GameOverPanel", top);
    // The backdrop is on the outer panel, so both variants below share it. Inside, the default
    // variant starts active and the revive one inactive; activating the outer panel alone
    // therefore shows the default one.
    Paint(over, kBackdrop, true);
    RectTransform& plain = Stretch("DefaultGameOverPanel", over);
    // The card spans -210 to 550 around the screen's centre; the replay button, whose top is at
    // -345, stands below it.
    PaintRounded(Place("Card", plain, kCentre, Vector2(0, 170), Vector2(860, 760)), kCard, kCardRadius);
    Label(Place("Title", plain, kCentre, Vector2(0, 440), Vector2(900, 160)), "GAME OVER", 110, true)
        .SetColor(kLoseText);
    Text& result = Label(Place("ResultScore", plain, kCentre, Vector2(0, 180), Vector2(900, 220)),
                         UIController::kResultScoreStartText, 180, true);
    PaintIcon(Place("BestStar", plain, kCentre, Vector2(-115, -10), Vector2(64, 64)), Icon::Star, kGold);
    Label(Place("BestLabel", plain, kCentre, Vector2(20, -10), Vector2(900, 90)), "BEST", 60).SetColor(kGold);
    Text& best = Label(Place("BestScore", plain, kCentre, Vector2(0, -100), Vector2(900, 110)), "0", 90);
    engine::Button& replay =
        MakeButton("ReplayButton", plain, Vector2(0, -420), Vector2(520, 150), kButton, "REPLAY");
    // The caption moves right to make room for the arrow.
    if (Transform* caption = replay.transform().Find("Caption"))
        static_cast<RectTransform*>(caption)->SetAnchoredPosition(Vector2(40, 0));
    PaintIcon(Place("ReplayIcon", replay.transform(), kCentre, Vector2(-150, 0), Vector2(84, 84)),
              Icon::Replay, kBarFill);
    RectTransform& revive = Stretch("ReviveGameOverPanel", over);
    PaintRounded(Place("Card", revive, kCentre, Vector2(0, 100), Vector2(860, 900)), kCard, kCardRadius);
    Label(Place("Title", revive, kCentre, Vector2(0, 440), Vector2(900, 160)), "CONTINUE?", 110, true);
    // Two discs of the same size and place: this faint one is the track, and the coloured one
    // created after it covers it as far as it is filled.
    PaintIcon(Place("ReviveTrack", revive, kCentre, Vector2(0, 120), Vector2(320, 320)), Icon::Disc,
              kBarBack);
    Image& reviveFill = PaintIcon(Place("ReviveFill", revive, kCentre, Vector2(0, 120), Vector2(320, 320)),
                                  Icon::Disc, kButton);
    // Fills round the circle from the top. No amount is set here, so until the controller changes
    // it the disc keeps the Image default.
    reviveFill.SetType(Image::Type::Filled);
    reviveFill.SetFillMethod(Image::FillMethod::Radial360);
    reviveFill.SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    engine::Button& reviveButton =
        MakeButton("ReviveButton", revive, Vector2(0, -250), Vector2(460, 150), kButton, "REVIVE");
    engine::Button& skip = MakeButton("SkipReviveButton", revive, Vector2(0, -460), Vector2(460, 120),
                                      kSkipButton, "NO, THANKS");
    // Hidden separately from its panel, so opening the revive panel does not yet offer the way
    // out; the controller holds the object to show it.
    skip.gameObject().SetActive(false);
    revive.gameObject().SetActive(false);
    over.gameObject().SetActive(false);

    // The combo objects are not wired here: they leave through the returned struct, for the ball
    // to use.
    UIController& ui = root.AddComponent<UIController>();
    ui.levelProgressCanvasGroup = &progressGroup;
    ui.levelProgressImage = &fill;
    ui.levelProgressArrow = &arrow;
    ui.scoreText = &score;
    ui.menuPanel = &menu.gameObject();
    ui.gameOverPanel = &over.gameObject();
    ui.defaultGameOverPanel = &plain.gameObject();
    ui.reviveGameOverPanel = &revive.gameObject();
    ui.resultScoreText = &result;
    ui.bestScoreText = &best;
    ui.winPanel = &win.gameObject();
    ui.levelText = &levelLabel;
    ui.clickToNext = &prompt.gameObject();
    ui.reviveFillBar = &reviveFill;
    ui.skipReviveButton = &skip.gameObject();

    // The handlers capture this reference by value instead of a raw pointer, and test it on every
    // press, so a press does nothing once the controller is gone.
    const engine::Ref<UIController> self(ui);
    winTap.onTap.Add([self] {
        if (UIController* hud = self.get()) hud->NextLevelButton();
    });
    replay.onClick.Add([self] {
        if (UIController* hud = self.get()) hud->ReplayLevelButton();
    });
    reviveButton.onClick.Add([self] {
        if (UIController* hud = self.get()) hud->ReviveAdsButton();
    });
    skip.onClick.Add([self] {
        if (UIController* hud = self.get()) hud->SkipRevive();
    });

    root.SetActive(true);
    // The values follow the member order of HudCanvas. The last three are all buttons, so swapping
    // two of them would still compile and bind the wrong one.
    return HudCanvas{
        ui,     canvas,       inputZone, comboRect.gameObject(), comboFill, warningRect.gameObject(), winTap,
        replay, reviveButton, skip};
}

}  // namespace Kestrune
