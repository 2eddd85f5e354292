/*
 * Drives the HUD from two sides: the game flow calls the panel methods, and the subscribed ball
 * reports destroyed platforms and the start of play. Scores and level index are pulled through
 * gameFlow when they are needed, while button presses go back out through it. Two routines write
 * over time, the revive count-down and the score count-up, and their handles let a new panel state
 * stop an old one. When the count-down runs out or is skipped, control returns to
 * ShowGameOverPanel(false), which starts the count-up.
 */
#include "game/UIController.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/LevelRules.h"
#include "game/RewardHooks.h"
#include "game/TapTrigger.h"
#include "reward/base/AppFacade.h"
#include "tween/TweenExtensions.h"

namespace Kestrune {

namespace {

// A reference that yields no object is skipped, so a HUD with some parts left unassigned still
// runs.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get()) go->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* label = text.get()) label->SetText(std::move(value));
}

}  // namespace

void UIController::Awake() {
    MeasureBar();
}

void UIController::OnEnable() {
    SubscribePlayer();
}

void UIController::OnDisable() {
    UnsubscribePlayer();
}

void UIController::SubscribePlayer() {
    // Subscribing twice would make each ball event arrive twice, so a held unsubscribe function
    // blocks a second one. If the ball is gone, the subscriber returns an empty function and the
    // next OnEnable tries again.
    if (unsubscribePlayer_ || !subscribePlayer_) return;
    unsubscribePlayer_ = subscribePlayer_(*this);
}

void UIController::UnsubscribePlayer() {
    if (!unsubscribePlayer_) return;
    auto unsubscribe = std::move(unsubscribePlayer_);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly. Doing this
    // before the call also means a nested UnsubscribePlayer finds nothing left to do.
    unsubscribePlayer_ = nullptr;
    unsubscribe();
}

void UIController::MeasureBar() {
    engine::RectTransform* arrow = levelProgressArrow.get();
    if (!arrow) return;
    // The bar is the arrow's parent; with any other kind of parent the stored width stays as it
    // was.
    if (auto* bar = dynamic_cast<engine::RectTransform*>(arrow->parent()))
        levelProgressBarWidth = bar->rect().width;
}

void UIController::Init(int /*levelID*/, int totalPlatforms) {
    totalPlatformsCount = totalPlatforms;
    SetProgress(0.0f);
}

void UIController::SetProgress(float value) {
    // The fill takes the raw value, while the arrow's is clamped to 0..1 so it stays on the bar:
    // with a width of 400, 0.25 puts it at x 100 and 1.2 at x 400.
    if (engine::Image* bar = levelProgressImage.get()) bar->SetFillAmount(value);
    if (engine::RectTransform* arrow = levelProgressArrow.get()) {
        // A bar laid out after creation (stretched to the screen) is measured on first use.
        if (levelProgressBarWidth <= 0.0f) MeasureBar();
        engine::Vector2 position = arrow->anchoredPosition();
        position.x = levelProgressBarWidth * engine::Mathf::Clamp01(value);
        arrow->SetAnchoredPosition(position);
    }
}

void UIController::SetScoreText(int score) {
    SetText(scoreText, std::to_string(score));
}

void UIController::OnGameStarted() {
    HideMenu();
}

// Progress rises as the index falls: with 20 platforms, index 15 gives 1 - 15/20 = 0.25 and index
// 0 gives 1. A null platform in the event arrives here as index 0, so it also fills the bar.
void UIController::OnPlayerDestructPlatform(int platformIndex) {
    // A level of no platforms would divide by zero: it counts as done.
    const float done = totalPlatformsCount > 0 ? 1.0f - static_cast<float>(platformIndex) /
                                                            static_cast<float>(totalPlatformsCount)
                                               : 1.0f;
    SetProgress(done);
    SetScoreText(Read(gameFlow.score));
}

void UIController::ShowMenu() {
    SetActive(menuPanel, true);
    HideLevelProgress();
}

void UIController::HideMenu() {
    SetActive(menuPanel, false);
    ShowLevelProgres();
}

void UIController::FadeProgress(float from, float to, float time) {
    engine::CanvasGroup* group = levelProgressCanvasGroup.get();
    if (!group) return;
    // One fade at a time: a fade-out still running would fight a new fade-in on the same group.
    if (progressFade_ && !progressFade_->isCompleted) progressFade_->Kill();
    // A negative start means "fade from the current alpha", which keeps a fade-out from jumping
    // when it interrupts a fade-in.
    if (from >= 0.0f) group->SetAlpha(from);
    progressFade_ = TweenExtensions::DOFade(*group, to, time);
}

void UIController::HideLevelProgress() {
    if (engine::Text* score = scoreText.get()) score->gameObject().SetActive(false);
    FadeProgress(-1.0f, 0.0f, kProgressFadeOutTime);
}

void UIController::ShowLevelProgres() {
    FadeProgress(0.0f, 1.0f, kProgressFadeInTime);
}

TapTrigger* UIController::WinTrigger() const {
    engine::GameObject* panel = winPanel.get();
    return panel ? panel->GetComponent<TapTrigger>() : nullptr;
}

void UIController::ShowWinPanel() {
    HideLevelProgress();
    SetActive(winPanel, true);
    SetText(levelText,
            kLevelTextPrefix + std::to_string(LevelRules::LevelNumber(Read(gameFlow.currentLevelIndex))));
    TapTrigger* trigger = WinTrigger();
    // Both branches set the trigger and the hint, because the panel is reused and would otherwise
    // keep the state of the previous win. In earn mode the tap is off and the delayed hub event is
    // sent instead.
    if (RewardHooks::IsEarnMode()) {
        if (trigger) trigger->SetEnabled(false);
        SetActive(clickToNext, false);
        Reward::AppFacade::EmitDelayed(kLevelWinEvent, nullptr, kLevelWinEventDelay);
    } else {
        if (trigger) trigger->SetEnabled(true);
        SetActive(clickToNext, true);
    }
}

void UIController::HideWinPanel() {
    SetActive(winPanel, false);
}

void UIController::ShowGameOverPanel(bool showRevive) {
    HideLevelProgress();
    SetActive(gameOverPanel, true);
    // Everything inside the panel is switched off first, so each branch only turns on its own part
    // and the skip button starts hidden on every offer.
    SetActive(reviveGameOverPanel, false);
    SetActive(defaultGameOverPanel, false);
    SetActive(skipReviveButton, false);
    // A second call must not leave an earlier count-up (or count-down) writing the same labels. The
    // revive routine itself ends right after it calls this for the plain panel.
    if (fillRoutine) StopRoutine(fillRoutine);
    if (showRevive) {
        // Only this branch stops an old count-down. The plain branch can be running inside that
        // very routine, when the time runs out.
        if (reviveRoutine) StopRoutine(reviveRoutine);
        SetActive(reviveGameOverPanel, true);
        reviveRoutine = StartRoutine(ShowRevivePanel());
    } else {
        SetActive(defaultGameOverPanel, true);
        SetText(resultScoreText, kResultScoreStartText);
        SetText(bestScoreText, std::to_string(Read(gameFlow.bestScore)));
        fillRoutine = StartRoutine(FillTextSmooth(Read(gameFlow.score), kScoreCountUpTime));
    }
}

void UIController::HideGameOverPanel() {
    // Hides the panel but stops no routine. When a revive is accepted, DisableReviveRoutine must
    // be called too, or the count-down runs out later and opens the panel again.
    SetActive(gameOverPanel, false);
}

void UIController::DisableGameOverPanel() {
    SetActive(gameOverPanel, false);
}

engine::Routine UIController::ShowRevivePanel() {
    if (engine::Image* fill = reviveFillBar.get()) fill->SetFillAmount(1.0f);
    float elapsed = 0.0f;
    // Yields before the first deltaTime is added, so the frame that opened the panel does not
    // count against the offer.
    co_await nullptr;
    while (true) {
        elapsed += engine::Time::deltaTime();
        if (elapsed > REVIVE_TIME) {
            SetActive(reviveGameOverPanel, false);
            ShowGameOverPanel(false);
            co_return;
        }
        // With a limit of 5 seconds, the skip button appears at 2 seconds, when the bar stands at
        // 1 - 2/5 = 0.6. Setting it active again on later frames changes nothing.
        if (elapsed >= kSkipButtonDelay) SetActive(skipReviveButton, true);
        if (engine::Image* fill = reviveFillBar.get())
            fill->SetFillAmount(1.0f - engine::Mathf::Clamp01(elapsed / REVIVE_TIME));
        co_await nullptr;
    }
}

engine::Routine UIController::FillTextSmooth(int value, float time) {
    // No duration: the end value at once rather than a division by zero.
    float progress = time > 0.0f ? 0.0f : 1.0f;
    while (progress < 1.0f) {
        // nearbyint rounds in the default mode, halves to the even integer.
        const double shown = std::nearbyint(static_cast<double>(value) * static_cast<double>(progress));
        SetText(resultScoreText, std::to_string(static_cast<long long>(shown)));
        co_await nullptr;
        progress += engine::Time::deltaTime() / time;
    }
    // The last step usually jumps past 1 without drawing, so the exact value is written here.
    SetText(resultScoreText, std::to_string(value));
}

void UIController::SkipRevive() {
    // The count-down has to stop first: left running, it would time out later and restart the
    // result panel and its count-up.
    DisableReviveRoutine();
    SetActive(reviveGameOverPanel, false);
    ShowGameOverPanel(false);
}

void UIController::DisableReviveRoutine() {
    if (reviveRoutine) StopRoutine(reviveRoutine);
    // A count-up stopped here leaves its label at the last number drawn.
    if (fillRoutine) StopRoutine(fillRoutine);
}

void UIController::Call(const std::function<void()>& action, const char* what) {
    if (action) {
        action();
        return;
    }
    // Warns only when no function is bound. A function made by GameFlow::Of that finds no game
    // instance does nothing silently.
    engine::Debug::LogWarning("UIController: no game flow bound for ", what);
}

void UIController::NextLevelButton() {
    Call(gameFlow.nextLevelButton, "NextLevelButton");
}

void UIController::ReplayLevelButton() {
    Call(gameFlow.replayLevelButton, "ReplayLevelButton");
}

void UIController::ReviveAdsButton() {
    Call(gameFlow.reviveAdsButton, "ReviveAdsButton");
}

}  // namespace Kestrune
