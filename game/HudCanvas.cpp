#include "game/HudCanvas.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"

namespace Kestrune {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Transform;
using engine::Vector2;

const Color kClear(0, 0, 0, 0);
const Color kBarBack(1, 1, 1, 0.25f);
const Color kBarFill(1, 1, 1, 1);
const Color kButton(0.18f, 0.72f, 0.45f, 1);
const Color kSkipButton(1, 1, 1, 0.2f);
const Color kWarning(1, 0.3f, 0.25f, 1);

RectTransform& RectOf(GameObject& object) {
    return static_cast<RectTransform&>(object.transform());
}

// A rectangle of `size` whose pivot sits `position` away from the anchor point `anchor`.
RectTransform& Place(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
                     Vector2 size) {
    RectTransform& rect = RectOf(GameObject::Create<RectTransform>(name, &parent));
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(Vector2(0.5f, 0.5f));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Stretch(const std::string& name, Transform& parent) {
    RectTransform& rect = RectOf(GameObject::Create<RectTransform>(name, &parent));
    rect.SetAnchorMin(Vector2::zero);
    rect.SetAnchorMax(Vector2::one);
    rect.SetSizeDelta(Vector2::zero);
    rect.SetAnchoredPosition(Vector2::zero);
    return rect;
}

Image& Paint(RectTransform& rect, const Color& color, bool raycastTarget) {
    Image& image = rect.gameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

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

engine::Button& MakeButton(const std::string& name, Transform& parent, Vector2 position, Vector2 size,
                           const Color& color, std::string caption) {
    RectTransform& rect = Place(name, parent, Vector2(0.5f, 0.5f), position, size);
    Image& background = Paint(rect, color, true);
    engine::Button& button = rect.gameObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&background);
    Label(Stretch("Caption", rect), std::move(caption), 60, true);
    return button;
}

const Vector2 kCentre(0.5f, 0.5f);
const Vector2 kTop(0.5f, 1.0f);

}  // namespace

HudCanvas BuildHudCanvas(Transform* parent) {
    GameObject& root = GameObject::Create<RectTransform>("HudCanvas", parent);
    // Built inactive so every reference is in place before the first Awake.
    root.SetActive(false);
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    engine::CanvasScaler& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(Vector2(HudCanvas::kReferenceWidth, HudCanvas::kReferenceHeight));
    scaler.SetMatchWidthOrHeight(0.5f);
    root.AddComponent<engine::GraphicRaycaster>();
    Transform& top = root.transform();

    RectTransform& inputZone = Stretch("InputZone", top);
    Paint(inputZone, kClear, true);

    // Progress bar: the fill's own rectangle is the arrow's parent, so the arrow rides on it.
    RectTransform& progress =
        Place("LevelProgress", top, kTop, Vector2(0, -140), Vector2(HudCanvas::kProgressBarWidth, 36));
    engine::CanvasGroup& progressGroup = progress.gameObject().AddComponent<engine::CanvasGroup>();
    progressGroup.SetAlpha(0.0f);
    progressGroup.SetBlocksRaycasts(false);
    Paint(Stretch("Background", progress), kBarBack, false);
    RectTransform& fillRect = Stretch("Fill", progress);
    Image& fill = Paint(fillRect, kBarFill, false);
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    fill.SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Left));
    fill.SetFillAmount(0.0f);
    RectTransform& arrow = Place("Arrow", fillRect, Vector2(0, 0.5f), Vector2(0, -44), Vector2(36, 36));
    Paint(arrow, kBarFill, false);

    RectTransform& scoreRect = Place("Score", top, kTop, Vector2(0, -280), Vector2(700, 160));
    Text& score = Label(scoreRect, "0", 120, true);

    RectTransform& comboRect = Place("Combo", top, Vector2(0, 0.5f), Vector2(90, 0), Vector2(44, 640));
    Paint(comboRect, kBarBack, false);
    Image& comboFill = Paint(Stretch("Fill", comboRect), kBarFill, false);
    comboFill.SetType(Image::Type::Filled);
    comboFill.SetFillMethod(Image::FillMethod::Vertical);
    comboFill.SetFillOrigin(static_cast<int>(Image::OriginVertical::Bottom));
    comboFill.SetFillAmount(0.0f);
    RectTransform& warningRect = Place("Warning", comboRect, kTop, Vector2(0, 70), Vector2(90, 90));
    Label(warningRect, "!", 90, true).SetColor(kWarning);
    warningRect.gameObject().SetActive(false);
    comboRect.gameObject().SetActive(false);

    // The menu takes no hits: the first press goes through it to the input zone.
    RectTransform& menu = Stretch("MenuPanel", top);
    Label(Place("Title", menu, kCentre, Vector2(0, 420), Vector2(900, 200)), "RINGFALL", 150, true);
    Label(Place("Hint", menu, kCentre, Vector2(0, -520), Vector2(900, 120)), "HOLD TO SMASH", 70);

    RectTransform& win = Stretch("WinPanel", top);
    Paint(win, Color(0, 0, 0, 0.35f), true);
    TapTrigger& winTap = win.gameObject().AddComponent<TapTrigger>();
    Text& levelLabel = Label(Place("LevelText", win, kCentre, Vector2(0, 300), Vector2(900, 160)),
                             UIController::kLevelTextPrefix + "1", 110, true);
    Label(Place("Completed", win, kCentre, Vector2(0, 160), Vector2(900, 120)), "COMPLETED", 80);
    RectTransform& prompt = Place("ClickToNext", win, kCentre, Vector2(0, -420), Vector2(900, 120));
    Label(prompt, "TAP TO CONTINUE", 64);
    win.gameObject().SetActive(false);

    RectTransform& over = Stretch("GameOverPanel", top);
    Paint(over, Color(0, 0, 0, 0.5f), true);
    RectTransform& plain = Stretch("DefaultGameOverPanel", over);
    Label(Place("Title", plain, kCentre, Vector2(0, 420), Vector2(900, 160)), "GAME OVER", 110, true);
    Text& result = Label(Place("ResultScore", plain, kCentre, Vector2(0, 180), Vector2(900, 220)),
                         UIController::kResultScoreStartText, 180, true);
    Label(Place("BestLabel", plain, kCentre, Vector2(0, -10), Vector2(900, 90)), "BEST", 60);
    Text& best = Label(Place("BestScore", plain, kCentre, Vector2(0, -100), Vector2(900, 110)), "0", 90);
    engine::Button& replay =
        MakeButton("ReplayButton", plain, Vector2(0, -420), Vector2(460, 150), kButton, "REPLAY");
    RectTransform& revive = Stretch("ReviveGameOverPanel", over);
    Label(Place("Title", revive, kCentre, Vector2(0, 420), Vector2(900, 160)), "CONTINUE?", 110, true);
    Image& reviveFill =
        Paint(Place("ReviveFill", revive, kCentre, Vector2(0, 120), Vector2(320, 320)), kBarFill, false);
    reviveFill.SetType(Image::Type::Filled);
    reviveFill.SetFillMethod(Image::FillMethod::Radial360);
    reviveFill.SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    engine::Button& reviveButton =
        MakeButton("ReviveButton", revive, Vector2(0, -250), Vector2(460, 150), kButton, "REVIVE");
    engine::Button& skip = MakeButton("SkipReviveButton", revive, Vector2(0, -460), Vector2(460, 120),
                                      kSkipButton, "NO, THANKS");
    skip.gameObject().SetActive(false);
    revive.gameObject().SetActive(false);
    over.gameObject().SetActive(false);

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
    return HudCanvas{
        ui,     canvas,       inputZone, comboRect.gameObject(), comboFill, warningRect.gameObject(), winTap,
        replay, reviveButton, skip};
}

}  // namespace Kestrune
