/*
 * Runs the Game scene frame by frame with a recording HUD and checks what wins, deaths, replays,
 * next-level taps, jumps and revives do to the stored preferences, the score and the tower. A
 * typical test seeds preferences and reward handlers, calls Start, presses the ball and steps
 * frames until the HUD or the player shows the outcome, then taps a button. Preferences must be
 * seeded before Start, because the level and score are loaded there. Ad requests can be parked in
 * the fixture by HoldAds and released by Answer, which lets a test look at the state in between.
 * Loops that need an untouched engine and store run Clean and SetUp again on each pass.
 */
#include "game/GameController.h"

#include <climits>

#include "GameTestSupport.h"

namespace game_test {
namespace {

using Prefs = engine::PlayerPrefs;
using Kestrune::GameController;

class GameControllerTest : public GameFixture {
protected:
    // The base SetUp goes through Clean, which resets the reward handlers, so the wallet handler
    // has to be registered after it.
    void SetUp() override {
        GameFixture::SetUp();
        Kestrune::RewardHooks::SetWalletLevelHandler([this](int level) { walletLevels.push_back(level); });
    }
    // Builds the scene with a recording HUD and runs its first frame.
    void Start(const std::vector<std::string>& levels) {
        // BuildScene only builds; the level loads on the first frame. The HUD is therefore
        // attached before Frames(1), or the opening "Init" call would not be recorded.
        BuildScene(levels);
        auto& uiObject = engine::GameObject::Create("HUD");
        ui = &uiObject.AddComponent<RecordingUI>();
        game().uiController = ui;
        Frames(1);
    }
    // Holds an ad request until the test answers it.
    void HoldAds() {
        // The callback is moved into pending and not called, so the game stays waiting for as long
        // as the test likes. Call this after SetUp, whose Clean would drop the handler.
        Kestrune::RewardHooks::SetInterstitialHandler(
            [this](const std::string& placement, Kestrune::RewardHooks::AdCallback callback) {
                placements.push_back(placement);
                pending.push_back(std::move(callback));
            });
    }
    // Needs at least one pending request, since front() on an empty vector is undefined. The
    // callback leaves the list before it runs, so a new request made from inside it is appended to
    // a consistent list. Requests are answered oldest first.
    void Answer(bool failed = false) {
        auto callback = std::move(pending.front());
        pending.erase(pending.begin());
        callback(failed);
    }
    // Presses and waits up to 200 frames, 4 seconds at 50 per second. isEnabled also drops after a
    // win, so the level needs an obstacle ring in the ball's way. A failed ASSERT leaves only this
    // helper; the calling test carries on.
    void Die() {
        player().MouseDown();
        ASSERT_TRUE(Until([&] { return !player().isEnabled; }, 200));
    }

    // Borrowed from the HUD object, and set again by each Start; do not read it between Clean and
    // the next Start.
    RecordingUI* ui = nullptr;
    std::vector<int> walletLevels;
    std::vector<std::string> placements;
    std::vector<Kestrune::RewardHooks::AdCallback> pending;
};

TEST_F(GameControllerTest, FreshInstallStartsTheFirstLevel) {
    Start({"....", "......"});
    EXPECT_EQ(GameController::CurrentLevelIndex(), 0);
    EXPECT_EQ(GameController::Score(), 0);
    EXPECT_EQ(GameController::BestScore(), 0);
    // The wallet counts levels from one, so index 0 is reported as 1.
    EXPECT_EQ(walletLevels, std::vector<int>{1});
    EXPECT_EQ(tower().PlatformsQueueCount(), 4);
    EXPECT_EQ(ui->calls.front(), "Init 1 4");
}

TEST_F(GameControllerTest, WinStoresTheNextIndexAndTheScoreButNotTheBest) {
    Prefs::SetInt(GameController::LAST_LEVEL_PREFS_NAME, 7);
    Prefs::SetInt(GameController::CURRENT_SCORE_PREFS_NAME, 5);
    Prefs::SetInt(GameController::BEST_SCORE_PREFS_NAME, 4);
    // Eight levels make saved index 7 the last one. Its three rings take the score from 5 to 8,
    // and the win stores index 7 + 1 = 8. The best score stays at 4 although 8 beats it.
    Start(std::vector<std::string>(8, "..."));
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return ui->Count("ShowWinPanel") == 1; }, 100));
    EXPECT_EQ(Prefs::GetInt(GameController::LAST_LEVEL_PREFS_NAME), 8);
    EXPECT_EQ(Prefs::GetInt(GameController::CURRENT_SCORE_PREFS_NAME), 8);
    EXPECT_EQ(Prefs::GetInt(GameController::BEST_SCORE_PREFS_NAME), 4);
    EXPECT_EQ(GameController::CurrentLevelIndex(), 7) << "the win panel names the level just won";
}

TEST_F(GameControllerTest, GameOverSavesOnlyABetterBestScore) {
    struct Case {
        int score;
        int best;
        int stored;
    };
    // A score of 12 against a best of 10 stores 12; 9 against 10 leaves 10.
    for (const Case& c : {Case{12, 10, 12}, Case{9, 10, 10}}) {
        Clean();
        SetUp();
        Prefs::SetInt(GameController::BEST_SCORE_PREFS_NAME, c.best);
        Start({"#.."});
        // Set after Start, which would load the stored score over it. The top ring is an obstacle,
        // so no ring breaks and the score at death is exactly this value.
        GameController::SetScoreUnsaved(c.score);
        Die();
        EXPECT_EQ(Prefs::GetInt(GameController::BEST_SCORE_PREFS_NAME), c.stored) << "score " << c.score;
        EXPECT_EQ(GameController::BestScore(), c.stored);
        EXPECT_EQ(ui->Count("ShowGameOverPanel"), 1);
    }
}

TEST_F(GameControllerTest, EveryThirdReplayAsksForAnAdFirst) {
    HoldAds();
    Start({"#..."});
    // Presses 3 and 6 ask for an ad; the others replay within the button call.
    const bool asks[] = {false, false, true, false, false, true};
    int replays = 0;
    for (int press = 0; press < 6; ++press) {
        SCOPED_TRACE("press " + std::to_string(press + 1));
        Die();
        game().ReplayLevelButton();
        if (asks[press]) {
            // replays still holds the count from before this press, so equality means the panel
            // has not been hidden yet. On press 3 that is 2, and it becomes 3 only after Answer.
            EXPECT_EQ(ui->Count("HideGameOverPanel"), replays) << "waits for the ad";
            ASSERT_EQ(placements.size(), 1u);
            EXPECT_EQ(placements[0], Kestrune::RewardHooks::kReplayPlacement);
            game().ReplayLevelButton();  // A tap while the ad is pending does nothing.
            EXPECT_EQ(pending.size(), 1u);
            Answer();
            // Emptied so that the next asking press again finds exactly one placement.
            placements.clear();
        } else {
            EXPECT_TRUE(placements.empty());
        }
        EXPECT_EQ(ui->Count("HideGameOverPanel"), ++replays);
        EXPECT_TRUE(player().isEnabled);
    }
    // Six deaths give 6; the extra taps on presses 3 and 6 are not counted.
    EXPECT_EQ(game().failCnt, 6);
}

TEST_F(GameControllerTest, ReplayRestartsTheScoreAtZero) {
    Prefs::SetInt(GameController::CURRENT_SCORE_PREFS_NAME, 30);
    Start({"..#."});
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return !player().isEnabled; }, 100));
    // Two normal rings break above the obstacle: 30 + 2 = 32.
    EXPECT_EQ(GameController::Score(), 32);
    game().ReplayLevelButton();
    EXPECT_EQ(GameController::Score(), 0);
    EXPECT_EQ(Prefs::GetInt(GameController::CURRENT_SCORE_PREFS_NAME), 0);
    EXPECT_EQ(tower().PlatformsQueueCount(), 4);
    EXPECT_FALSE(player().IsGameStarted());
}

TEST_F(GameControllerTest, NextLevelWaitsForOneAnswerHoweverOftenTapped) {
    HoldAds();
    Start({"..", "...."});
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return ui->Count("ShowWinPanel") == 1; }, 100));
    for (int tap = 0; tap < 3; ++tap) game().NextLevelButton();
    // Three taps leave one request, and the level index moves only once that request is answered.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(placements[0], Kestrune::RewardHooks::kNextLevelPlacement);
    EXPECT_EQ(GameController::CurrentLevelIndex(), 0);
    Answer();
    EXPECT_EQ(GameController::CurrentLevelIndex(), 1);
    EXPECT_EQ(tower().PlatformsQueueCount(), 4);
    EXPECT_EQ(ui->Count("HideWinPanel"), 1);
    EXPECT_EQ(walletLevels, (std::vector<int>{1, 2}));
}

TEST_F(GameControllerTest, NextLevelInEarnModeGoesOnAtOnce) {
    HoldAds();
    // HoldAds would park any request for good, so reaching index 1 without an Answer shows that
    // the gate skips the ad.
    Kestrune::RewardHooks::SetEarnModeGate([] { return true; });
    Start({"..", "...."});
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return ui->Count("ShowWinPanel") == 1; }, 100));
    game().NextLevelButton();
    EXPECT_TRUE(placements.empty());
    EXPECT_EQ(GameController::CurrentLevelIndex(), 1);
}

TEST_F(GameControllerTest, WithoutAnAdHandlerTheAnswerComesNextFrame) {
    Start({"..", "...."});
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return ui->Count("ShowWinPanel") == 1; }, 100));
    game().NextLevelButton();
    EXPECT_EQ(GameController::CurrentLevelIndex(), 0) << "never inside the press";
    EXPECT_TRUE(game().IsNextLevelPending());
    ASSERT_TRUE(Until([&] { return GameController::CurrentLevelIndex() == 1; }, 3));
    EXPECT_FALSE(game().IsNextLevelPending());
}

TEST_F(GameControllerTest, SavedIndicesOutsideTheDatabase) {
    struct Case {
        int saved;
        int wallet;
        int platforms;  // 0: any level
    };
    // The database has two levels, yet the saved index is kept as it is. Wallet levels are index +
    // 1, except that INT_MAX stays INT_MAX because adding one would overflow. INT_MAX is odd, so a
    // plain remainder by 2 would pick the six-ring level, not the four-ring one expected here.
    const Case cases[] = {{50, 51, 4}, {1000, 1001, 4}, {INT_MAX, INT_MAX, 4}};
    for (const Case& c : cases) {
        Clean();
        SetUp();
        // The vector belongs to the fixture and survives Clean, so levels from the previous pass
        // must be removed by hand.
        walletLevels.clear();
        Prefs::SetInt(GameController::LAST_LEVEL_PREFS_NAME, c.saved);
        Start({"....", "......"});
        SCOPED_TRACE("saved " + std::to_string(c.saved));
        EXPECT_EQ(GameController::CurrentLevelIndex(), c.saved);
        EXPECT_EQ(walletLevels, std::vector<int>{c.wallet});
        if (c.platforms) {
            EXPECT_EQ(tower().PlatformsQueueCount(), c.platforms);
        }
        EXPECT_GT(tower().PlatformsQueueCount(), 0);
    }
}

TEST_F(GameControllerTest, ANegativeSavedIndexPlaysARandomLevelUnderItsOwnNumber) {
    for (int saved : {-1, -3, INT_MIN}) {
        Clean();
        SetUp();
        walletLevels.clear();
        Prefs::SetInt(GameController::LAST_LEVEL_PREFS_NAME, saved);
        Start({"....", "......"});
        SCOPED_TRACE("saved " + std::to_string(saved));
        // The index is picked at random, so the test reads it back and requires the wallet and the
        // ring count to agree with it: index 0 means wallet 1 and 4 rings, index 1 means wallet 2
        // and 6 rings.
        const int index = GameController::CurrentLevelIndex();
        EXPECT_TRUE(index == 0 || index == 1) << "index " << index << " is not a level of the database";
        EXPECT_EQ(walletLevels, std::vector<int>{index + 1});
        EXPECT_EQ(tower().PlatformsQueueCount(), index == 0 ? 4 : 6) << "the tower is not the level played";
    }
}

TEST_F(GameControllerTest, WinAtTheTopOfTheRangeDoesNotWrap) {
    Prefs::SetInt(GameController::LAST_LEVEL_PREFS_NAME, INT_MAX);
    Start({".."});
    player().MouseDown();
    ASSERT_TRUE(Until([&] { return ui->Count("ShowWinPanel") == 1; }, 100));
    // INT_MAX + 1 would overflow a signed int, so the stored index stays at the top.
    EXPECT_EQ(Prefs::GetInt(GameController::LAST_LEVEL_PREFS_NAME), INT_MAX);
}

TEST_F(GameControllerTest, JumpLevelStoresTheZeroBasedIndex) {
    Start({"..", "...", "...."});
    // The stored value is level - 1, never below 0. Level 12 gives 11 although only three levels
    // exist, and INT_MIN must be caught before the subtraction, which would overflow. Keep {3, 2}
    // last: the ring count after the loop is that of the third level.
    const std::pair<int, int> cases[] = {{1, 0}, {12, 11}, {0, 0}, {-5, 0}, {INT_MIN, 0}, {3, 2}};
    for (const auto& [level, stored] : cases) {
        game().JumpLevel(level);
        EXPECT_EQ(Prefs::GetInt(GameController::LAST_LEVEL_PREFS_NAME), stored)
            << "JumpLevel(" << level << ")";
        EXPECT_EQ(GameController::CurrentLevelIndex(), stored);
        Frames(1);
    }
    EXPECT_EQ(tower().PlatformsQueueCount(), 4);
}

TEST_F(GameControllerTest, JumpDuringAFallLeavesTheOldTowerAlone) {
    Start({std::string(10, '.'), "......"});
    player().MouseDown();
    Frames(2);  // Mid-drop.
    game().JumpLevel(2);
    const int score = GameController::Score();
    Frames(20);
    EXPECT_EQ(GameController::Score(), score) << "the killed drop never lands";
    EXPECT_FALSE(player().IsFalling());
    EXPECT_EQ(tower().PlatformsQueueCount(), 6);
    // The new tower has six rings 0.5 apart, so the top one, index 5, lies at 2.5 and the ball
    // rests playerOffset above it.
    EXPECT_NEAR(scene.ball->position().y, 5 * 0.5f + player().playerOffset, 1e-5f);
}

TEST_F(GameControllerTest, ReviveFailureShowsThePlainPanelOneFrameLater) {
    Kestrune::RewardHooks::SetRewardedHandler(
        [](const std::string&, Kestrune::RewardHooks::AdCallback callback) { callback(true); });
    Start({"#.."});
    Die();
    game().ReviveAdsButton();
    // The handler reports failure inside the button call, but the HUD must not hear of it until
    // the next frame.
    EXPECT_EQ(ui->Count("SkipRevive"), 0);
    Frames(1);
    EXPECT_EQ(ui->Count("SkipRevive"), 1);
    EXPECT_FALSE(player().isEnabled);
}

TEST_F(GameControllerTest, ReviveWithoutAHandlerFailsToo) {
    Start({"#.."});
    Die();
    game().ReviveAdsButton();
    ASSERT_TRUE(Until([&] { return ui->Count("SkipRevive") == 1; }, 4));
}

TEST_F(GameControllerTest, ReviveSuccessBringsTheBallBack) {
    std::string placement;
    Kestrune::RewardHooks::SetRewardedHandler(
        [&](const std::string& name, Kestrune::RewardHooks::AdCallback callback) {
            placement = name;
            callback(false);
        });
    Start({"#.."});
    Die();
    game().ReviveAdsButton();
    EXPECT_EQ(placement, Kestrune::RewardHooks::kRevivePlacement);
    // No frame is stepped after the button: unlike a failure, a success takes effect within the
    // call.
    EXPECT_TRUE(player().isEnabled);
    EXPECT_TRUE(game().revived);
    EXPECT_EQ(ui->Count("DisableReviveRoutine"), 1);
    EXPECT_EQ(ui->Count("DisableGameOverPanel"), 1);
    EXPECT_EQ(ui->Count("ShowLevelProgres"), 1);
}

TEST_F(GameControllerTest, CameraIsHandedOverAtTheFirstFrame) {
    engine::GameObject* handed = nullptr;
    // Registered before Start, as the handover happens in the first frame that Start runs.
    Kestrune::RewardHooks::SetCameraHandler([&](engine::GameObject& camera) { handed = &camera; });
    Start({".."});
    EXPECT_EQ(handed, &scene.cameraFollow->gameObject());
}

}  // namespace
}  // namespace game_test
