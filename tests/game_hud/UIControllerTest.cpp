#include "game/UIController.h"

#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/ui/Canvas.h"
#include "game/HudCanvas.h"
#include "game/RewardHooks.h"
#include "reward/base/ModuleBase.h"
#include "tests/game_hud/HudFixture.h"

namespace {

using Kestrune::BuildHudCanvas;
using Kestrune::HudCanvas;
using Kestrune::UIController;

// Stands in for the ball: the two events the HUD listens to, with the shapes the ball gives them.
struct FakePlatform {
    int platformIndex = 0;
};
class FakePlayer : public engine::Behaviour {
public:
    engine::Event<FakePlatform*> onPlayerDestructPlatform;
    engine::Event<> onGameStarted;
};

// Stands in for the game flow: static read-outs and an instance with the three buttons.
struct FakeGame {
    static FakeGame* Instance() { return live; }
    static int Score() { return 11; }
    static int BestScore() { return 22; }
    static int CurrentLevelIndex() { return 3; }
    void NextLevelButton() { ++presses; }
    void ReplayLevelButton() { presses += 10; }
    void ReviveAdsButton() { presses += 100; }
    int presses = 0;
    static inline FakeGame* live = nullptr;
};

class WinListener : public Reward::ModuleBase {
public:
    int heard = 0;
    double heardAt = -1;
};

class UIControllerTest : public hud_test::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        hud = std::make_unique<HudCanvas>(BuildHudCanvas());
        player = &engine::GameObject::Create("Player").AddComponent<FakePlayer>();
        ui().SetPlayerController(*player);
        UIController::GameFlow& flow = ui().gameFlow;
        flow.score = [this] { return score; };
        flow.bestScore = [this] { return bestScore; };
        flow.currentLevelIndex = [this] { return levelIndex; };
        flow.nextLevelButton = [this] { calls.push_back("next"); };
        flow.replayLevelButton = [this] { calls.push_back("replay"); };
        flow.reviveAdsButton = [this] { calls.push_back("revive"); };
    }
    void TearDown() override {
        hud.reset();
        HudFixture::TearDown();
    }

    UIController& ui() { return hud->ui; }
    void Break(int platformIndex) {
        FakePlatform platform{platformIndex};
        player->onPlayerDestructPlatform.Invoke(&platform);
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object.get() && object->activeInHierarchy();
    }
    std::string Result() { return ui().resultScoreText->text(); }
    // A tap at a point of the 1080 x 1920 reference layout (the screen is that size).
    void Tap(float x, float y) {
        engine::Canvas::ForceUpdateCanvases();
        engine::EventSystem* system = engine::EventSystem::current();
        if (!system) system = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        system->ProcessPointer(hud_test::At(x, y, true));
        system->ProcessPointer(hud_test::At(x, y, false));
    }

    std::unique_ptr<HudCanvas> hud;
    FakePlayer* player = nullptr;
    int score = 0;
    int bestScore = 0;
    int levelIndex = 0;
    std::vector<std::string> calls;
};

TEST_F(UIControllerTest, StartsInTheMenuWithTheBarMeasuredAndEmpty) {
    EXPECT_TRUE(Shown(ui().menuPanel));
    EXPECT_FALSE(Shown(ui().winPanel));
    EXPECT_FALSE(Shown(ui().gameOverPanel));
    EXPECT_FLOAT_EQ(ui().levelProgressBarWidth, HudCanvas::kProgressBarWidth);
    EXPECT_FLOAT_EQ(ui().levelProgressCanvasGroup->alpha(), 0.0f);
}

TEST_F(UIControllerTest, BrokenPlatformsMoveTheBarTheArrowAndTheScore) {
    ui().Init(1, 40);
    struct Case {
        int platformIndex;
        float fill;
    };
    const Case cases[] = {{39, 0.025f}, {20, 0.5f}, {0, 1.0f}};
    for (const Case& c : cases) {
        score = 100 - c.platformIndex;
        Break(c.platformIndex);
        EXPECT_NEAR(ui().levelProgressImage->fillAmount(), c.fill, 1e-6f) << "platform " << c.platformIndex;
        EXPECT_NEAR(ui().levelProgressArrow->anchoredPosition().x, HudCanvas::kProgressBarWidth * c.fill,
                    1e-3f)
            << "platform " << c.platformIndex;
        EXPECT_EQ(ui().scoreText->text(), std::to_string(score)) << "platform " << c.platformIndex;
    }
    const float arrowY = ui().levelProgressArrow->anchoredPosition().y;
    ui().Init(2, 12);
    EXPECT_FLOAT_EQ(ui().levelProgressImage->fillAmount(), 0.0f) << "Init empties the bar";
    EXPECT_FLOAT_EQ(ui().levelProgressArrow->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(ui().levelProgressArrow->anchoredPosition().y, arrowY) << "only x follows the value";
}

TEST_F(UIControllerTest, ProgressOutsideTheBarIsClampedAndAnEmptyLevelCountsAsDone) {
    ui().SetProgress(1.5f);
    EXPECT_FLOAT_EQ(ui().levelProgressArrow->anchoredPosition().x, HudCanvas::kProgressBarWidth);
    ui().SetProgress(-0.5f);
    EXPECT_FLOAT_EQ(ui().levelProgressArrow->anchoredPosition().x, 0.0f);
    ui().Init(1, 0);
    Break(0);
    EXPECT_FLOAT_EQ(ui().levelProgressImage->fillAmount(), 1.0f);
}

TEST_F(UIControllerTest, FirstPressHidesTheMenuAndFadesTheBarIn) {
    player->onGameStarted.Invoke();
    EXPECT_FALSE(Shown(ui().menuPanel));
    Frames(2);
    EXPECT_NEAR(ui().levelProgressCanvasGroup->alpha(), 0.5f, 1e-5f) << "halfway through the 0.5 s fade";
    Frames(2);
    EXPECT_FLOAT_EQ(ui().levelProgressCanvasGroup->alpha(), 1.0f);

    ui().ShowMenu();
    EXPECT_TRUE(Shown(ui().menuPanel));
    EXPECT_FALSE(ui().scoreText->gameObject().activeSelf()) << "hiding the bar hides the live score";
    Frames(3);
    EXPECT_FLOAT_EQ(ui().levelProgressCanvasGroup->alpha(), 0.0f) << "faded out within 0.3 s";
}

TEST_F(UIControllerTest, AFadeInRightAfterAFadeOutIsNotUndoneByIt) {
    player->onGameStarted.Invoke();
    Frames(4);
    ui().ShowMenu();
    Frames(1);
    ui().HideMenu();
    Frames(6);
    EXPECT_FLOAT_EQ(ui().levelProgressCanvasGroup->alpha(), 1.0f);
}

TEST_F(UIControllerTest, TheHudListensOnlyWhileEnabled) {
    ui().Init(1, 10);
    ui().SetEnabled(false);
    Break(5);
    player->onGameStarted.Invoke();
    EXPECT_FLOAT_EQ(ui().levelProgressImage->fillAmount(), 0.0f);
    EXPECT_TRUE(Shown(ui().menuPanel));
    ui().SetEnabled(true);
    Break(5);
    EXPECT_FLOAT_EQ(ui().levelProgressImage->fillAmount(), 0.5f);
    EXPECT_EQ(player->onGameStarted.Count(), 1u) << "re-enabling subscribes once";
}

TEST_F(UIControllerTest, GameOverCountsTheScoreUpWithHalvesToEven) {
    // With eighth-second frames the count-up shows value * k / 8 in frame k: 5 * 4 / 8 = 2.5 shows 2,
    // 3 * 4 / 8 = 1.5 shows 2, 7 * 4 / 8 = 3.5 shows 4, 1 * 4 / 8 = 0.5 shows 0.
    struct Case {
        int value;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {7, {"0", "1", "2", "3", "4", "4", "5", "6", "7"}},
        {5, {"0", "1", "1", "2", "2", "3", "4", "4", "5"}},
        {3, {"0", "0", "1", "1", "2", "2", "2", "3", "3"}},
        {1, {"0", "0", "0", "0", "0", "1", "1", "1", "1"}},
    };
    for (const Case& c : cases) {
        score = c.value;
        bestScore = 42;
        ui().ShowGameOverPanel(false);
        EXPECT_TRUE(Shown(ui().defaultGameOverPanel)) << c.value;
        EXPECT_FALSE(Shown(ui().reviveGameOverPanel)) << c.value;
        EXPECT_EQ(ui().bestScoreText->text(), "42") << c.value;
        for (std::size_t k = 0; k < c.frames.size(); ++k) {
            EXPECT_EQ(Result(), c.frames[k]) << "score " << c.value << ", frame " << k;
            Frames(1);
        }
        EXPECT_FALSE(ui().fillRoutine.IsRunning()) << c.value << ": done within one second";
        EXPECT_EQ(Result(), std::to_string(c.value));
        ui().HideGameOverPanel();
        EXPECT_FALSE(Shown(ui().gameOverPanel));
    }
}

TEST_F(UIControllerTest, ReviveOfferLeftAloneEmptiesInFiveSecondsThenShowsThePlainPanel) {
    score = 3;
    ui().ShowGameOverPanel(true);
    EXPECT_TRUE(Shown(ui().reviveGameOverPanel));
    EXPECT_FALSE(Shown(ui().defaultGameOverPanel));
    EXPECT_FALSE(Shown(ui().skipReviveButton));
    EXPECT_FLOAT_EQ(ui().reviveFillBar->fillAmount(), 1.0f);
    Frames(15);  // 1.875 s
    EXPECT_FALSE(Shown(ui().skipReviveButton));
    EXPECT_NEAR(ui().reviveFillBar->fillAmount(), 1.0f - 1.875f / 5.0f, 1e-5f);
    Frames(1);  // 2 s
    EXPECT_TRUE(Shown(ui().skipReviveButton)) << "the skip button shows at two seconds";
    Frames(24);  // 5 s: not yet past the count-down
    EXPECT_TRUE(Shown(ui().reviveGameOverPanel));
    EXPECT_FLOAT_EQ(ui().reviveFillBar->fillAmount(), 0.0f);
    Frames(1);
    EXPECT_FALSE(Shown(ui().reviveGameOverPanel));
    EXPECT_TRUE(Shown(ui().defaultGameOverPanel));
    EXPECT_FALSE(ui().reviveRoutine.IsRunning());
    EXPECT_EQ(Result(), "0") << "the plain panel starts its count-up";
    Frames(8);
    EXPECT_EQ(Result(), "3");
}

TEST_F(UIControllerTest, SkipReviveDuringTheCountUpStartsAFreshOne) {
    score = 8;
    ui().ShowGameOverPanel(false);
    Frames(5);
    EXPECT_EQ(Result(), "5");
    ui().SkipRevive();
    EXPECT_EQ(Result(), "0");
    Frames(4);
    EXPECT_EQ(Result(), "4") << "one count-up, from the start";
    Frames(4);
    EXPECT_EQ(Result(), "8");
}

TEST_F(UIControllerTest, DisableReviveRoutineStopsBothRoutines) {
    ui().ShowGameOverPanel(true);
    Frames(2);
    ui().DisableReviveRoutine();
    ui().DisableGameOverPanel();
    EXPECT_FALSE(ui().reviveRoutine.IsRunning());
    EXPECT_FALSE(Shown(ui().gameOverPanel));
    ui().ShowLevelProgres();
    Frames(60);
    EXPECT_FALSE(Shown(ui().gameOverPanel)) << "a stopped count-down never brings the panel back";
}

TEST_F(UIControllerTest, WinPanelNamesTheLevelAndItsTapContinues) {
    levelIndex = 7;
    ui().ShowWinPanel();
    EXPECT_TRUE(Shown(ui().winPanel));
    EXPECT_TRUE(Shown(ui().clickToNext));
    EXPECT_EQ(ui().levelText->text(), UIController::kLevelTextPrefix + "8");
    Tap(540, 960);
    EXPECT_EQ(calls, std::vector<std::string>{"next"});
    ui().HideWinPanel();
    EXPECT_FALSE(Shown(ui().winPanel));
}

TEST_F(UIControllerTest, WinPanelAtTheLastCountableLevelDoesNotOverflow) {
    // The saved index stops counting at INT_MAX, so the game reaches it by itself.
    levelIndex = INT_MAX;
    ui().ShowWinPanel();
    EXPECT_EQ(ui().levelText->text(), UIController::kLevelTextPrefix + "2147483647");
}

TEST_F(UIControllerTest, EarnModeWinHidesThePromptIgnoresTapsAndRaisesTheWinEventASecondLater) {
    bool earnMode = true;
    Kestrune::RewardHooks::SetEarnModeGate([&earnMode] { return earnMode; });
    WinListener& listener = Reward::AppFacade::RegisterModule<WinListener>();
    listener.Subscribe(UIController::kLevelWinEvent, [&listener](Reward::ArgsPtr) {
        ++listener.heard;
        listener.heardAt = engine::Time::time();
    });
    Frames(1);
    const double shownAt = engine::Time::time();
    levelIndex = 2;
    ui().ShowWinPanel();
    EXPECT_TRUE(Shown(ui().winPanel));
    EXPECT_EQ(ui().levelText->text(), UIController::kLevelTextPrefix + "3");
    EXPECT_FALSE(Shown(ui().clickToNext));
    Tap(540, 960);
    EXPECT_TRUE(calls.empty()) << "the panel ignores taps in earn mode";
    Frames(7);
    EXPECT_EQ(listener.heard, 0) << "not before a second";
    Frames(2);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_NEAR(listener.heardAt - shownAt, 1.0, hud_test::kStep + 1e-9);

    earnMode = false;
    ui().ShowWinPanel();
    EXPECT_TRUE(Shown(ui().clickToNext)) << "outside earn mode the prompt is back";
    Tap(540, 960);
    EXPECT_EQ(calls, std::vector<std::string>{"next"});
}

TEST_F(UIControllerTest, TheWinPanelAsksTheSameEarnGateAsTheGameFlow) {
    struct Case {
        bool gate;
        bool profileEarns;
    };
    // The profile alone decides nothing: the game's one door into the reward layer does.
    const Case cases[] = {{false, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        Kestrune::RewardHooks::SetEarnModeGate([gate = c.gate] { return gate; });
        Reward::DeviceProfile::SetWhiteListed(c.profileEarns);
        ui().ShowWinPanel();
        EXPECT_EQ(Shown(ui().clickToNext), !c.gate)
            << "gate " << c.gate << ", profile " << c.profileEarns << ": the prompt follows the gate";
        EXPECT_EQ(Shown(ui().clickToNext), !Kestrune::RewardHooks::IsEarnMode());
        ui().HideWinPanel();
    }
}

TEST_F(UIControllerTest, GameOverButtonsReachTheGameFlow) {
    ui().ShowGameOverPanel(false);
    Tap(540, 960 - 420);
    EXPECT_EQ(calls, std::vector<std::string>{"replay"});
    calls.clear();

    ui().ShowGameOverPanel(true);
    Tap(540, 960 - 250);
    EXPECT_EQ(calls, std::vector<std::string>{"revive"});
    Tap(540, 960 - 460);
    EXPECT_TRUE(Shown(ui().reviveGameOverPanel)) << "the skip button is hidden for two seconds";
    Frames(16);
    Tap(540, 960 - 460);
    EXPECT_FALSE(Shown(ui().reviveGameOverPanel)) << "skip leads to the plain panel";
    EXPECT_TRUE(Shown(ui().defaultGameOverPanel));
    EXPECT_EQ(calls, std::vector<std::string>{"revive"});
}

TEST_F(UIControllerTest, ButtonsWithoutAGameFlowOnlyLog) {
    ui().gameFlow = {};
    engine::Debug::Capture capture;
    ui().ShowGameOverPanel(false);
    Tap(540, 960 - 420);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("ReplayLevelButton"));
    EXPECT_EQ(Result(), "0") << "no score read-out reads 0";
}

TEST_F(UIControllerTest, GameFlowOfBindsTheStaticReadOutsAndTheInstanceButtons) {
    const UIController::GameFlow flow = UIController::GameFlow::Of<FakeGame>();
    flow.nextLevelButton();  // No instance: nothing happens.
    FakeGame game;
    FakeGame::live = &game;
    EXPECT_EQ(flow.score(), 11);
    EXPECT_EQ(flow.bestScore(), 22);
    EXPECT_EQ(flow.currentLevelIndex(), 3);
    flow.nextLevelButton();
    flow.replayLevelButton();
    flow.reviveAdsButton();
    EXPECT_EQ(game.presses, 111);
    FakeGame::live = nullptr;
}

}  // namespace
