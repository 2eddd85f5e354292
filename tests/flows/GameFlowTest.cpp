// Whole levels of the shipped game, played headless through the input zone by a scripted finger.
#include <gtest/gtest.h>

#include <climits>

#include "ads/AdsManager.h"
#include "app/GameAutoplay.h"
#include "app/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/PointerSource.h"
#include "game/Platform.h"
#include "game/RewardHooks.h"
#include "tween/Tween.h"
#include "ui/AudioController.h"

namespace {

using Kestrune::GameController;
using Prefs = engine::PlayerPrefs;
// At this step 60 frames are one second of game time, which is how the frame limits below convert.
constexpr double kFrame = 1.0 / 60.0;

// Loads the real game scene for each test with a fixed random seed and preferences held in memory,
// so a run repeats and starts with nothing saved.
class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first, so statics left behind by an earlier test cannot reach the scene about to
        // load.
        Clean();
        Prefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Random::InitState(11);
        Ringfall::RegisterGameScene();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(Ringfall::kGameScene));
        auto* flow = engine::GameObject::Find("GameController");
        // A fatal failure in SetUp makes gtest skip the test body, so the accessors below are not
        // used on an unfilled scene.
        ASSERT_NE(flow, nullptr);
        scene.gameController = flow->GetComponent<GameController>();
        scene.playerController = scene.gameController->playerController;
        scene.levelController = scene.gameController->levelController;
        scene.mouseDownZone =
            engine::GameObject::Find("MouseDownZone")->GetComponent<Kestrune::MouseDownZone>();
        Frames(40);  // The level loads and the input zone becomes ready.
    }
    void TearDown() override {
        Clean();
        // A new empty store drops the levels and scores this test saved.
        Prefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    }
    // Resets the engine together with the game's own statics, which Engine::Reset is not relied on
    // to cover. Preferences are not touched here, so SetUp and TearDown replace the store
    // themselves.
    static void Clean() {
        engine::Engine::Reset();
        Kestrune::Tween::ResetStatics();
        Kestrune::AdsManager::ResetStatics();
        Kestrune::RewardHooks::ResetHandlers();
        Kestrune::AudioController::ResetStatics();
    }
    static void Frames(int n) { engine::Engine::StepFrames(n, kFrame); }

    Kestrune::PlayerController& player() { return *scene.playerController; }
    Kestrune::LevelController& tower() { return *scene.levelController; }
    Kestrune::MouseDownZone& zone() { return *scene.mouseDownZone; }

    // True if at least one part of the ring carries the obstacle tag, wherever that part is turned
    // at the moment. Whether the ball is above such a part is asked separately with
    // CheckPlatformGround.
    static bool HasObstacle(const Kestrune::Platform& platform) {
        for (const auto& part : platform.platformParts)
            if (part->gameObject().CompareTag(Kestrune::Platform::kObstacleTag)) return true;
        return false;
    }

    // Plays the current level with the bot until it ends.
    Ringfall::GameBot::Outcome PlayWithBot(Ringfall::GameBot& bot) {
        // 60 * 120 is 7200 frames, or 120 seconds of game time. A level that takes longer comes
        // back as None, which callers treat as a stall.
        for (int frame = 0; frame < 60 * 120; ++frame) {
            // The frame runs before the bot looks, so the bot judges the state that frame
            // produced.
            Frames(1);
            const auto outcome = bot.Step();
            if (outcome != Ringfall::GameBot::Outcome::None) return outcome;
        }
        return Ringfall::GameBot::Outcome::None;
    }

    // Holds the finger down until the ring after the next one has an obstacle part, lets go so the
    // ball stops on that ring, waits until the obstacle part turns under the ball and presses.
    bool DieOnAnObstacle() {
        // Tracks the scripted finger, so that presses and releases alternate while the ball
        // travels down.
        bool down = false;
        for (int frame = 0; frame < 60 * 120 && player().isEnabled; ++frame) {
            Kestrune::Platform* next = tower().NextPlatform();
            // With no ring left there is nothing to die on, so the attempt has failed.
            if (!next) return false;
            // The ball counts as resting only when it has stopped falling and the finger is up;
            // until both hold, a new press has to wait.
            const bool resting = !player().IsFalling() && !down;
            if (resting && HasObstacle(*next)) {
                // Pressing waits for the frame in which the turning ring has an obstacle part
                // under the ball. Until then the loop only lets frames pass.
                if (player().CheckPlatformGround(*next)) zone().OnPointerDown();
            } else if (!down && !player().IsFalling()) {
                // The next ring has no obstacle part, so it can be broken at once to get further
                // down.
                zone().OnPointerDown();
                down = true;
            } else if (down && tower().PlatformsQueueCount() > 1 && HasObstacle(*tower().platformsQueue[1])) {
                zone().OnPointerUp();
                down = false;
            } else if (down && player().CheckPlatformGround(*next)) {
                zone().OnPointerUp();  // An obstacle turned up under the ball mid-press: stop here.
                down = false;
            }
            Frames(1);
        }
        // The loop also ends on its frame limit, with the player still enabled, and that gives
        // false.
        return !player().isEnabled;
    }

    // Filled in by SetUp from the loaded scene; the accessors above dereference its members
    // without a check.
    Ringfall::GameScene scene;
};

TEST_F(GameFlowTest, FirstLevelToAWinThenTheSecondToAGameOver) {
    EXPECT_EQ(GameController::CurrentLevelIndex(), 0);
    // Read before playing, because the bot asks for the next level as soon as it wins.
    const int firstLevelRings = tower().level->PlatformsCount();
    Ringfall::GameBot bot(scene);
    ASSERT_EQ(PlayWithBot(bot), Ringfall::GameBot::Outcome::Win);
    // The saved level is a zero-based index, so winning level 0 stores 1.
    EXPECT_EQ(Prefs::GetInt(GameController::LAST_LEVEL_PREFS_NAME), 1);
    EXPECT_EQ(Prefs::GetInt(GameController::CURRENT_SCORE_PREFS_NAME), firstLevelRings);
    // The default of -1 tells a key that was never written from a saved best of 0.
    EXPECT_EQ(Prefs::GetInt(GameController::BEST_SCORE_PREFS_NAME, -1), -1) << "a win never saves the best";

    // The bot asked for the next level; without an ad handler it comes a frame later.
    Frames(3);
    ASSERT_EQ(GameController::CurrentLevelIndex(), 1);
    ASSERT_TRUE(player().isEnabled);
    ASSERT_TRUE(DieOnAnObstacle());
    const int score = GameController::Score();
    // The score carries over between levels, so a strictly greater value also shows that at least
    // one ring broke in the second level before the ball died.
    EXPECT_GT(score, firstLevelRings);
    EXPECT_EQ(Prefs::GetInt(GameController::BEST_SCORE_PREFS_NAME), score);
    EXPECT_EQ(Prefs::GetInt(GameController::LAST_LEVEL_PREFS_NAME), 1) << "a game over keeps the level";
    EXPECT_EQ(Prefs::GetInt(GameController::CURRENT_SCORE_PREFS_NAME), firstLevelRings)
        << "in-level points are not saved";

    // Replay: the same level again from a score of 0.
    scene.gameController->ReplayLevelButton();
    // No frame is stepped after the button call, so the replay has to take effect within the call
    // itself.
    EXPECT_EQ(Prefs::GetInt(GameController::CURRENT_SCORE_PREFS_NAME), 0);
    EXPECT_EQ(GameController::CurrentLevelIndex(), 1);
    EXPECT_TRUE(player().isEnabled);
    EXPECT_EQ(Prefs::GetInt(GameController::BEST_SCORE_PREFS_NAME), score);
}

// Allows one lost level in four. A win moves the saved level up by one and a loss leaves it, so
// win, win, loss, win ends with 3 wins and a saved level of 3.
TEST_F(GameFlowTest, BotPlaysSeveralLevelsInARow) {
    Ringfall::GameBot bot(scene);
    int wins = 0;
    for (int level = 0; level < 4; ++level) {
        const auto outcome = PlayWithBot(bot);
        ASSERT_NE(outcome, Ringfall::GameBot::Outcome::None) << "level " << level + 1 << " stalled";
        wins += outcome == Ringfall::GameBot::Outcome::Win ? 1 : 0;
        // Gives the level the bot asked for time to load before the next round of play.
        Frames(3);
    }
    EXPECT_GE(wins, 3);
    EXPECT_EQ(Prefs::GetInt(GameController::LAST_LEVEL_PREFS_NAME), wins);
}

}  // namespace

namespace {

TEST_F(GameFlowTest, AutoplayPrintsOneLinePerLevelAndIsRepeatable) {
    auto run = [](unsigned seed) {
        // Every run starts from a reset engine and an empty store; otherwise the second run would
        // continue from the level the first one reached.
        engine::Engine::Reset();
        Kestrune::Tween::ResetStatics();
        Prefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        std::FILE* out = std::tmpfile();
        const int code = Ringfall::RunAutoplay(3, seed, out);
        std::rewind(out);
        std::string text;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
        std::fclose(out);
        // EXPECT is used because gtest's ASSERT macros return without a value, which a lambda
        // returning a string does not allow.
        EXPECT_EQ(code, 0);
        return text;
    };
    const std::string first = run(5);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(first.rfind("level 1: win (score ", 0), 0u) << first;
    int lines = 0;
    for (char c : first) lines += c == '\n' ? 1 : 0;
    EXPECT_EQ(lines, 3) << first;
    // The same seed must give the same text, character for character.
    EXPECT_EQ(run(5), first);
}

TEST_F(GameFlowTest, AutoplayAtTheLastCountableLevelDoesNotOverflow) {
    engine::Engine::Reset();
    Kestrune::Tween::ResetStatics();
    Prefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    // Set after the new store is installed, since replacing the store would lose the value. The
    // printed number is normally the index plus one, as index 0 prints as level 1; for INT_MAX
    // that sum does not fit in an int, so the line is expected to stay at 2147483647.
    Prefs::SetInt(GameController::LAST_LEVEL_PREFS_NAME, INT_MAX);
    std::FILE* out = std::tmpfile();
    EXPECT_EQ(Ringfall::RunAutoplay(2, 5, out), 0);
    std::rewind(out);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    std::fclose(out);
    EXPECT_EQ(text.rfind("level 2147483647: ", 0), 0u) << text;
    // A number that wrapped round would print with a minus sign, in the first line or the second.
    EXPECT_EQ(text.find("level -"), std::string::npos) << text;
}

}  // namespace

namespace {

// Goes through the pointer source instead of calling the input zone directly, so the way from the
// screen to the ball is covered as well. The first press also starts the game.
TEST_F(GameFlowTest, PointerOnTheScreenPressesAndReleasesTheBall) {
    engine::PointerSource::manual().Press(engine::Vector2(120.0f, 200.0f));
    Frames(1);
    EXPECT_TRUE(player().mouseDown);
    EXPECT_TRUE(player().IsGameStarted());
    engine::PointerSource::manual().Release();
    Frames(1);
    EXPECT_FALSE(player().mouseDown);
    engine::PointerSource::manual().Lift();
}

}  // namespace
