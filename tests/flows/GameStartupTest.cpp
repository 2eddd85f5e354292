// The program's start-up into the game and whole levels played with the pointer, the way the window
// feeds it: Input::SetPointer and a frame step, through the start-up object's event system, the
// HUD's input zone and its panels.
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdsManager.h"
#include "app/AdsTestScene.h"
#include "app/DemoScene.h"
#include "app/GameScene.h"
#include "app/ProjectAssets.h"
#include "core/Initialiser.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/DefaultSounds.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputPointerSource.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "game/AudioServiceBinding.h"
#include "game/GameAudio.h"
#include "game/RewardHooks.h"
#include "tween/Tween.h"
#include "ui/AudioController.h"
#include "ui/FloatingMessage.h"
#include "ui/SceneLoader.h"
#include "ui/SettingsPanel.h"

namespace {

using Kestrune::GameController;
using Prefs = engine::PlayerPrefs;
// The frame counts below are in this unit: 60 frames are one second.
constexpr double kFrame = 1.0 / 60.0;

// Fixture for playing from the start-up scene with nothing but pointer states and frame steps. A
// test calls StartUp first, which fills in the scene member, and then uses the press, tap and hold
// helpers.
class GameStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        Prefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        // Fixes the random numbers so the levels, and with them the outcome of holding the pointer
        // down, repeat from run to run.
        engine::Random::InitState(21);
        // The pointer positions below are screen points, so the size is pinned before any scene
        // lays out its UI.
        engine::Screen::SetSize(540, 960);
        engine::Input::Reset();
        engine::InputPointerSource::Install();
        Ringfall::ForgetProjectSettings();
        Ringfall::RegisterModuleTypes();
        Ringfall::RegisterScenes();
        engine::DefaultSounds::RegisterAll();
    }
    void TearDown() override {
        Clean();
        Ringfall::ForgetProjectSettings();
        // Takes out the source that SetUp installed, so a later test starts without it.
        engine::PointerSource::Install(nullptr);
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::Application::Reset();
        Prefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    }
    // Resets the engine and the static state of the game's services. It leaves the preferences,
    // the pointer source and the scene registrations in place, which lets a test call it halfway
    // through and load another scene straight away.
    static void Clean() {
        Kestrune::AdsManager::ResetStatics();
        engine::Engine::Reset();
        Kestrune::Initialiser::ResetStatics();
        Kestrune::Tween::ResetStatics();
        Kestrune::RewardHooks::ResetHandlers();
        Kestrune::GameAudio::ResetHandlers();
        Kestrune::AudioController::ResetStatics();
        Kestrune::SceneLoader::ResetStatics();
        Kestrune::SettingsPanel::ResetStatics();
        Kestrune::FloatingMessage::ResetStatics();
        // Empties the play log too, which the sound counts below depend on.
        engine::AudioMixer::Reset();
    }
    static void Frames(int n) { engine::Engine::StepFrames(n, kFrame); }

    // Starts the program's way: the start-up scene, whose scene loader fades into the game.
    void StartUp() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(Ringfall::kInitScene));
        ASSERT_TRUE(engine::Engine::StepUntil(
            [] { return engine::SceneManager::GetActiveScene().name() == Ringfall::kGameScene; }, 120, kFrame));
        // Looked up only after the switch, since the game's objects belong to the scene that has
        // just become active.
        scene = Ringfall::FindGameScene();
        ASSERT_TRUE(scene.gameController && scene.mouseDownZone && scene.ui);
        Frames(60);  // The fade is over, the level is loaded and the input zone is ready.
    }

    // Gives the screen point in the middle of a UI object. The object must have a RectTransform,
    // as the cast does not check. Corners 0 and 2 lie diagonally opposite, so their average is the
    // centre: (200, 300) and (340, 360) give (270, 330).
    static engine::Vector2 CentreOf(const engine::GameObject& object) {
        // Brings the layout up to date first; otherwise the corners could still be those from
        // before the last change.
        engine::Canvas::ForceUpdateCanvases();
        engine::Vector3 corners[4];
        static_cast<const engine::RectTransform&>(object.transform()).GetWorldCorners(corners);
        return engine::Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    }
    // The pointer stays down after this returns, through all later frames, until Release is
    // called.
    static void Press(const engine::Vector2& at) {
        engine::Input::SetPointer(at, true);
        Frames(1);
    }
    static void Release(const engine::Vector2& at) {
        engine::Input::SetPointer(at, false);
        Frames(1);
    }
    // Press and release fall in separate frames, so the UI gets to see both states.
    static void Tap(const engine::Vector2& at) {
        Press(at);
        Release(at);
    }

    // Holds the screen until the level is won or lost; true for a win.
    bool HoldUntilTheLevelEnds() {
        Press(kMiddle);
        // The player is disabled at a win as well as at a loss, so this waits for either. The
        // limit is 3600 frames, or one minute of game time.
        const bool ended = engine::Engine::StepUntil([this] { return !scene.playerController->isEnabled; },
                                                     60 * 60, kFrame);
        // Not fatal, so the pointer is still released when the level runs out of time.
        EXPECT_TRUE(ended) << "the level never ended";
        // The finger comes up while the end panel is already showing. That release alone must not
        // dismiss the win panel, which the first-level test expects to see still open.
        Release(kMiddle);
        // A win means no ring is left in the queue; a lost ball still has at least the ring it
        // died on below it.
        return scene.levelController->PlatformsQueueCount() == 0;
    }

    // Halfway across the 540-point width and a little below half the height. The same point serves
    // for holding the ball down and for tapping the win panel away.
    static inline const engine::Vector2 kMiddle{270.0f, 420.0f};
    // Empty until StartUp has run.
    Ringfall::GameScene scene;
};

TEST_F(GameStartupTest, AStartSceneAskedForByNameStays) {
    Ringfall::RegisterDemoScene();
    Ringfall::RegisterAdsTestScene();
    struct Case {
        const char* scene;
        const char* marker;  // an object the scene shows
    };
    const Case cases[] = {{Ringfall::kAdsTestScene, "AdsTestPanel(Clone)"}, {Ringfall::kDemoScene, nullptr}};
    for (const Case& c : cases) {
        // Makes each case start like a fresh run of the program, without what the previous scene
        // set up.
        Clean();
        Ringfall::ForgetProjectSettings();
        // Has to come before the load, so that the start-up code already knows which scene was
        // asked for when it runs.
        Ringfall::StartInScene(c.scene);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(c.scene)) << c.scene;
        // Three seconds, against the two that StartUp allows for the change to the game.
        Frames(180);  // Longer than a first-scene fade.
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.scene) << "the start-up faded elsewhere";
        // The demo scene gives no marker, so only its name is checked.
        if (c.marker) {
            EXPECT_NE(engine::GameObject::Find(c.marker), nullptr) << c.scene;
        }
    }
    // The start-up scene itself still goes on to the game.
    Clean();
    Ringfall::ForgetProjectSettings();
    // Asking for the start-up scene by name must not pin it the way the other two are pinned.
    Ringfall::StartInScene(Ringfall::kInitScene);
    StartUp();
}

TEST_F(GameStartupTest, TheStartUpSceneHandsOverToTheGameInTheMenu) {
    // Begins before the start-up so that errors logged while loading are counted too.
    engine::Debug::Capture capture;
    StartUp();
    engine::GameObject* startUp = Kestrune::Initialiser::InitialiserObject();
    ASSERT_NE(startUp, nullptr) << "the start-up object stays";
    ASSERT_NE(engine::EventSystem::current(), nullptr);
    // The parent shows whose event system is current: it has to sit under the object that survived
    // the scene change.
    EXPECT_EQ(engine::EventSystem::current()->transform().parent(), &startUp->transform())
        << "the game uses the start-up object's event system rather than one of its own";
    EXPECT_TRUE(scene.ui->menuPanel->activeSelf());
    EXPECT_FALSE(scene.playerController->IsGameStarted());
    EXPECT_EQ(GameController::CurrentLevelIndex(), 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    EXPECT_TRUE(Kestrune::AudioServiceBinding::IsInstalled()) << "the game plays through the audio service";
    EXPECT_NE(engine::GameObject::Find("SettingsCanvas"), nullptr) << "the gear shows with the menu";
}

TEST_F(GameStartupTest, HeldPointerWinsTheFirstLevelThenPlaysOnToAGameOverAndAReplay) {
    StartUp();
    // Kept from before play, as the score and sound checks after the win compare against it.
    const int firstRings = scene.levelController->level->PlatformsCount();
    ASSERT_TRUE(HoldUntilTheLevelEnds()) << "the first level has no obstacle parts";
    EXPECT_TRUE(scene.ui->winPanel->activeSelf());
    EXPECT_EQ(Prefs::GetInt(GameController::LAST_LEVEL_PREFS_NAME), 1);
    EXPECT_EQ(Prefs::GetInt(GameController::CURRENT_SCORE_PREFS_NAME), firstRings);
    EXPECT_FALSE(Prefs::HasKey(GameController::BEST_SCORE_PREFS_NAME)) << "a win never saves the best";
    int breaks = 0, wins = 0;
    // Picks clips by name and passes over the rest, so other sounds do not disturb the counts.
    for (const auto& played : engine::AudioMixer::PlayLog()) {
        breaks += played.clip == "platform break" ? 1 : 0;
        wins += played.clip == "win" ? 1 : 0;
    }
    EXPECT_EQ(breaks, firstRings) << "every ring breaks with its sound";
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(engine::GameObject::Find("SettingsCanvas"), nullptr) << "the gear went with the menu";

    // Each win is tapped away; a ball held down the whole way meets an obstacle part sooner or later.
    wins = 1;
    // Adds up the rings of the levels won, one point per ring. Levels of 20 and 24 rings would
    // give 44.
    int savedScore = firstRings;
    for (int level = 1; level < 10; ++level) {
        Tap(kMiddle);
        Frames(3);
        ASSERT_EQ(GameController::CurrentLevelIndex(), wins) << "the tap on the win panel goes on";
        ASSERT_TRUE(scene.ui->menuPanel->activeSelf());
        const int rings = scene.levelController->level->PlatformsCount();
        // A loss leaves the loop before the counters change, so wins and savedScore still describe
        // the last won level, and the checks below need exactly that.
        if (!HoldUntilTheLevelEnds()) break;
        ++wins;
        savedScore += rings;
        EXPECT_EQ(Prefs::GetInt(GameController::CURRENT_SCORE_PREFS_NAME), savedScore);
    }
    // Also fails if the loop ran out with nothing but wins.
    ASSERT_TRUE(scene.ui->gameOverPanel->activeSelf()) << "no game over within ten levels";
    const int score = GameController::Score();
    // Strictly greater, so at least one ring of the lost level must have broken.
    EXPECT_GT(score, savedScore);
    EXPECT_EQ(Prefs::GetInt(GameController::BEST_SCORE_PREFS_NAME), score);
    EXPECT_EQ(Prefs::GetInt(GameController::LAST_LEVEL_PREFS_NAME), wins) << "a game over keeps the level";
    EXPECT_EQ(Prefs::GetInt(GameController::CURRENT_SCORE_PREFS_NAME), savedScore)
        << "points of an unfinished level are not saved";

    // The replay button plays the same level from a score of 0.
    Frames(70);  // The count-up ends.
    // The button's place is worked out at the moment of the tap, from the panel as it then stands.
    Tap(CentreOf(scene.ui->defaultGameOverPanel->transform().Find("ReplayButton")->gameObject()));
    Frames(2);
    EXPECT_FALSE(scene.ui->gameOverPanel->activeSelf());
    EXPECT_TRUE(scene.ui->menuPanel->activeSelf());
    EXPECT_EQ(GameController::CurrentLevelIndex(), wins);
    EXPECT_EQ(Prefs::GetInt(GameController::CURRENT_SCORE_PREFS_NAME), 0);
    EXPECT_EQ(Prefs::GetInt(GameController::BEST_SCORE_PREFS_NAME), score);
    EXPECT_TRUE(scene.playerController->isEnabled);
    // Enabled but not started: the tap on the button must not also count as the press that starts
    // the ball.
    EXPECT_FALSE(scene.playerController->IsGameStarted());
}

}  // namespace
