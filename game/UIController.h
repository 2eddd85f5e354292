#pragma once
// The game screen's HUD: the start menu, the level progress bar with its arrow, the live score, the
// win panel and the game-over panel (the plain result with its count-up, or the revive offer with its
// count-down). The game flow drives the panels; the ball drives the bar, the score and the menu
// through its events.
//
// The HUD does not include the game flow or the ball: the flow's read-outs and buttons come in
// through `gameFlow` (GameFlow::Of<GameController>() fills it), and the ball's events through
// SetPlayerController, a template that only needs the ball's `onPlayerDestructPlatform` (an event
// of a platform pointer with a `platformIndex`) and `onGameStarted`.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UIControllerBase.h"
#include "tween/TweenCase.h"

namespace Kestrune {

class TapTrigger;

class UIController : public UIControllerBase {
public:
    static constexpr float REVIVE_TIME = 5.0f;
    // The skip button shows this long into the revive count-down.
    static constexpr float kSkipButtonDelay = 2.0f;
    // The hub event raised one second after an earn-mode win (the reward layer's CmdNames::LevelWin).
    inline static const std::string kLevelWinEvent = "reward.levelWin";
    static constexpr float kLevelWinEventDelay = 1.0f;
    inline static const std::string kLevelTextPrefix = "LEVEL ";
    inline static const std::string kResultScoreStartText = "0";
    static constexpr float kProgressFadeOutTime = 0.3f;
    static constexpr float kProgressFadeInTime = 0.5f;
    static constexpr float kScoreCountUpTime = 1.0f;

    // What the HUD reads from and calls on the game flow. An empty member reads 0 or does nothing.
    struct GameFlow {
        std::function<int()> score;
        std::function<int()> bestScore;
        std::function<int()> currentLevelIndex;
        std::function<void()> nextLevelButton;
        std::function<void()> replayLevelButton;
        std::function<void()> reviveAdsButton;

        // Bound to the static read-outs and the instance's buttons of a GameController-like type.
        template <class TGameController>
        static GameFlow Of();
    };
    GameFlow gameFlow;

    engine::Ref<engine::CanvasGroup> levelProgressCanvasGroup;
    engine::Ref<engine::Image> levelProgressImage;
    engine::Ref<engine::RectTransform> levelProgressArrow;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::GameObject> menuPanel;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<engine::GameObject> defaultGameOverPanel;
    engine::Ref<engine::GameObject> reviveGameOverPanel;
    engine::Ref<engine::Text> resultScoreText;
    engine::Ref<engine::Text> bestScoreText;
    // Carries the TapTrigger whose tap continues to the next level.
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> clickToNext;
    engine::Ref<engine::Image> reviveFillBar;
    engine::Ref<engine::GameObject> skipReviveButton;

    int totalPlatformsCount = 0;
    float levelProgressBarWidth = 0.0f;
    engine::RoutineHandle reviveRoutine;
    engine::RoutineHandle fillRoutine;

    // Listens to this ball while enabled (replacing any earlier one).
    template <class TPlayer>
    void SetPlayerController(TPlayer& player);

    void Init(int levelID, int totalPlatforms) override;
    void SetProgress(float value) override;
    void SetScoreText(int score) override;
    void ShowMenu() override;
    void HideMenu() override;
    void ShowLevelProgres() override;
    void HideLevelProgress() override;
    void ShowWinPanel() override;
    void HideWinPanel() override;
    void ShowGameOverPanel(bool showRevive) override;
    void HideGameOverPanel() override;
    void DisableGameOverPanel() override;
    void SkipRevive() override;
    void DisableReviveRoutine() override;

    // The button targets the HUD canvas binds: each forwards to the game flow.
    void NextLevelButton();
    void ReplayLevelButton();
    void ReviveAdsButton();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerDestructPlatform(int platformIndex);
    void OnGameStarted();
    engine::Routine ShowRevivePanel();
    engine::Routine FillTextSmooth(int value, float time);

    void MeasureBar();
    void FadeProgress(float from, float to, float time);
    TapTrigger* WinTrigger() const;
    void SubscribePlayer();
    void UnsubscribePlayer();
    static int Read(const std::function<int()>& readOut) { return readOut ? readOut() : 0; }
    static void Call(const std::function<void()>& action, const char* what);

    // Subscribes this HUD to the ball and returns the matching unsubscribe.
    std::function<std::function<void()>(UIController&)> subscribePlayer_;
    std::function<void()> unsubscribePlayer_;
    std::shared_ptr<TweenCase> progressFade_;
};

template <class TGameController>
UIController::GameFlow UIController::GameFlow::Of() {
    GameFlow flow;
    flow.score = [] { return TGameController::Score(); };
    flow.bestScore = [] { return TGameController::BestScore(); };
    flow.currentLevelIndex = [] { return TGameController::CurrentLevelIndex(); };
    flow.nextLevelButton = [] {
        if (auto* game = TGameController::Instance()) game->NextLevelButton();
    };
    flow.replayLevelButton = [] {
        if (auto* game = TGameController::Instance()) game->ReplayLevelButton();
    };
    flow.reviveAdsButton = [] {
        if (auto* game = TGameController::Instance()) game->ReviveAdsButton();
    };
    return flow;
}

template <class TPlayer>
void UIController::SetPlayerController(TPlayer& player) {
    UnsubscribePlayer();
    subscribePlayer_ = [player = engine::Ref<TPlayer>(player)](UIController& hud) -> std::function<void()> {
        TPlayer* source = player.get();
        if (!source) return {};
        engine::Ref<UIController> self(hud);
        const auto destructToken = source->onPlayerDestructPlatform.Add([self](auto* platform) {
            if (UIController* ui = self.get())
                ui->OnPlayerDestructPlatform(platform ? platform->platformIndex : 0);
        });
        const auto startedToken = source->onGameStarted.Add([self] {
            if (UIController* ui = self.get()) ui->OnGameStarted();
        });
        return [player, destructToken, startedToken] {
            if (TPlayer* p = player.get()) {
                p->onPlayerDestructPlatform.Remove(destructToken);
                p->onGameStarted.Remove(startedToken);
            }
        };
    };
    if (isActiveAndEnabled()) SubscribePlayer();
}

}  // namespace Kestrune
