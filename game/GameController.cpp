/*
 * Loads levels and moves the game scene between menu, play, win and game over. A level index comes
 * from the preferences, LoadLevel turns it into a configured tower, and the player, UI, background
 * and camera are then reset around it. Static methods act on the one current instance, while the
 * buttons are instance methods that may first wait for an ad. Scene references are checked before
 * use, so a scene may lack some of them. Level, score and best score live in fields and reach the
 * preferences only at certain transitions.
 */
#include "game/GameController.h"

#include "ads/AdsManager.h"
#include "core/PoolSimple.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/LevelRules.h"
#include "game/ParticlePlayer.h"
#include "game/RewardHooks.h"
#include "tween/Tween.h"
#include "ui/AudioController.h"

namespace Kestrune {
namespace {

// Built at first use, so it does not depend on the order in which static objects are initialised.
engine::Ref<GameController>& InstanceRef() {
    static engine::Ref<GameController> ref;
    return ref;
}

template <class T>
T* Get(const engine::Ref<T>& ref) {
    return ref.get();
}

}  // namespace

GameController* GameController::Instance() {
    return InstanceRef().get();
}

// The static readers answer 0 or null when there is no controller, so callers need no check of
// their own.
int GameController::Score() {
    GameController* game = Instance();
    return game ? game->score : 0;
}
void GameController::SetScoreUnsaved(int value) {
    if (GameController* game = Instance()) game->score = value;
}
int GameController::BestScore() {
    GameController* game = Instance();
    return game ? game->bestScore : 0;
}
int GameController::CurrentLevelIndex() {
    GameController* game = Instance();
    return game ? game->currentLevelIndex : 0;
}
const engine::Material* GameController::DefaultPlatformMaterial() {
    GameController* game = Instance();
    return game ? game->defaultPlatformMaterial : nullptr;
}
const engine::Material* GameController::ObstaclePlatformMaterial() {
    GameController* game = Instance();
    return game ? game->obstaclePlatformMaterial : nullptr;
}

// The preference is written even without a controller; the next one to wake then picks the value
// up.
void GameController::SetScore(int value) {
    if (GameController* game = Instance()) game->score = value;
    engine::PlayerPrefs::SetInt(CURRENT_SCORE_PREFS_NAME, value);
}

// The newest controller wins. Scores are read here because Start already loads a level and passes
// the score to the UI.
void GameController::Awake() {
    if (Instance() && Instance() != this)
        engine::Debug::LogWarning(
            "GameController: a second game controller replaces the first as the instance");
    InstanceRef() = this;
    score = engine::PlayerPrefs::GetInt(CURRENT_SCORE_PREFS_NAME, 0);
    bestScore = engine::PlayerPrefs::GetInt(BEST_SCORE_PREFS_NAME, 0);
}

void GameController::OnDestroy() {
    // A replaced controller must not clear its successor: if B took over from A, destroying A
    // finds B in place and leaves it.
    if (Instance() == this) InstanceRef() = nullptr;
}

void GameController::Start() {
    if (CameraFollow* follow = Get(cameraFollow)) RewardHooks::HandOverCamera(follow->gameObject());
    if (projectData && projectData->isOrthographicCamera) {
        if (engine::Camera* camera = engine::Camera::main()) camera->SetOrthographic(true);
    }
    LoadSavedLevel();
}

void GameController::LoadSavedLevel() {
    // With nothing saved the index is 0, the first level.
    LoadLevel(engine::PlayerPrefs::GetInt(LAST_LEVEL_PREFS_NAME, 0));
}

// Prepares a level from its zero-based index, in a fixed order: index and wallet, tower, player,
// UI, background, camera. Loading over a level in play needs UnloadLevel first, as the next-level
// and jump paths do.
void GameController::LoadLevel(int levelIndex) {
    revived = false;
    if (levelIndex < 0 && levelDatabase && !levelDatabase->levels.empty()) {
        // No level has a negative index (a damaged store): a random one is played, under its own
        // number, so the HUD, the wallet and the next save carry a real level.
        const int drawn = engine::Random::Range(0, static_cast<int>(levelDatabase->levels.size()));
        engine::Debug::LogWarning("GameController: saved level index ", levelIndex,
                                  " is negative; playing level ", LevelRules::LevelNumber(drawn), " instead");
        levelIndex = drawn;
    }
    currentLevelIndex = levelIndex;
    RewardHooks::SetWalletLevel(LevelRules::LevelNumber(levelIndex));

    LevelController* tower = Get(levelController);
    Level* level = levelDatabase ? levelDatabase->GetLevelOrRandom(currentLevelIndex) : nullptr;
    // The index and the wallet level are already set at this point, but the tower, player and UI
    // are left as they were. When both parts are missing, the message names the database.
    if (!level || !tower) {
        engine::Debug::LogError("GameController: level ", levelIndex, " cannot be loaded (",
                                level ? "no level controller" : "no level in the database", ")");
        return;
    }

    const engine::Template* platformTemplate = engine::Templates::Find(level->levelPlatformType.template_);
    if (!platformTemplate)
        engine::Debug::LogError("GameController: no platform template named '",
                                level->levelPlatformType.template_, "'");
    // ResetLevel and SpawnPlatforms are not passed the materials, pool or level, so these are set
    // on the tower first; otherwise the platforms would be built from the previous level's data.
    tower->defaultPlatformMaterial = defaultPlatformMaterial;
    tower->obstaclePlatformMaterial = obstaclePlatformMaterial;
    tower->platformPool =
        std::make_unique<PoolSimple>(kPlatformPoolName, platformTemplate, PLATFORMS_ON_START, true, nullptr);
    tower->level = level;
    tower->ResetLevel();
    tower->SpawnPlatforms(PLATFORMS_ON_START);

    if (PlayerController* player = Get(playerController)) player->Init();
    if (UIControllerBase* ui = Get(uiController)) {
        ui->Init(LevelRules::LevelNumber(currentLevelIndex), level->PlatformsCount());
        ui->SetScoreText(score);
    }
    if (GradientBackgroundBase* background = Get(gradientBackground))
        background->SetColor(level->levelColorPreset.cameraStartColor,
                             level->levelColorPreset.cameraEndColor);
    if (engine::Camera* camera = engine::Camera::main())
        camera->SetBackgroundColor(level->levelColorPreset.cameraStartColor);
    if (CameraFollow* follow = Get(cameraFollow)) follow->Init();
}

// Saves the progress at once, before any button is pressed, so quitting on the win panel loses
// nothing.
void GameController::WinGame() {
    GameController* game = Instance();
    if (!game) return;
    AudioController::PlaySound(AudioController::Sounds().gameWinAudioClip, 1.0f, 1.0f);
    engine::PlayerPrefs::SetInt(CURRENT_SCORE_PREFS_NAME, game->score);
    // The one-based number of this level is the zero-based index of the next: winning index 4
    // stores 5, and LoadSavedLevel then loads index 5. The current index stays at 4 until that
    // load.
    engine::PlayerPrefs::SetInt(LAST_LEVEL_PREFS_NAME, LevelRules::LevelNumber(game->currentLevelIndex));
    ParticlePlayer::Play(game->winParticle.get());
    if (UIControllerBase* ui = Get(game->uiController)) ui->ShowWinPanel();
}

void GameController::GameOver() {
    GameController* game = Instance();
    if (!game) return;
    // The best score is compared and saved only here, so a win alone does not update it. An equal
    // score writes nothing.
    if (game->score > game->bestScore) {
        game->bestScore = game->score;
        engine::PlayerPrefs::SetInt(BEST_SCORE_PREFS_NAME, game->bestScore);
    }
    if (UIControllerBase* ui = Get(game->uiController)) ui->ShowGameOverPanel(false);
}

// Earn mode goes on directly; otherwise the rest waits for the ad's answer, whatever that answer
// is.
void GameController::NextLevelButton() {
    if (RewardHooks::IsEarnMode()) {
        _NextLevelButton();
        return;
    }
    // One answer per press: taps while the ad is pending must not load the level twice.
    if (nextLevelPending_) return;
    // Set before the request, because the answer may come inside the call; set afterwards, the
    // flag would stay true and block later presses.
    nextLevelPending_ = true;
    // The answer may arrive after this object is destroyed, so the callback holds a Ref and checks
    // it instead of capturing this.
    engine::Ref<GameController> self(this);
    RewardHooks::ShowInterstitial(RewardHooks::kNextLevelPlacement, [self](bool) {
        GameController* game = self.get();
        // Clearing the flag on the first answer makes a repeated one do nothing.
        if (!game || !game->nextLevelPending_) return;
        game->nextLevelPending_ = false;
        game->_NextLevelButton();
    });
}

void GameController::_NextLevelButton() {
    ShowInterstitial();
    if (UIControllerBase* ui = Get(uiController)) {
        ui->HideWinPanel();
        ui->ShowMenu();
    }
    // Hit marks are parented to platforms, so they go back to their pool before the tower is
    // unloaded.
    if (PlayerHitParticleBase* particles = Get(playerHitParticle)) particles->ReturnParticlesToPool();
    if (LevelController* tower = Get(levelController)) tower->UnloadLevel();
    // Reads the index that WinGame stored, which is what moves the game on by a level.
    LoadSavedLevel();
}

// Every third replay asks for an ad first: counts 3, 6 and 9 do, the others replay at once. Taps
// during a pending ad return before the count and so do not shift the rhythm.
void GameController::ReplayLevelButton() {
    if (replayPending_) return;
    failCnt += 1;
    if (failCnt % 3 == 0) {
        replayPending_ = true;
        engine::Ref<GameController> self(this);
        RewardHooks::ShowInterstitial(RewardHooks::kReplayPlacement, [self](bool) {
            GameController* game = self.get();
            if (!game || !game->replayPending_) return;
            game->replayPending_ = false;
            game->_ReplayLevelButton();
        });
        return;
    }
    _ReplayLevelButton();
}

void GameController::_ReplayLevelButton() {
    ShowInterstitial();
    if (UIControllerBase* ui = Get(uiController)) {
        ui->HideGameOverPanel();
        ui->ShowMenu();
    }
    ReplayLevel();
}

// Restarts the same level on the tower's existing pool and level data, so unlike LoadLevel it
// needs no unloading or database lookup.
void GameController::ReplayLevel() {
    revived = false;
    if (LevelController* tower = Get(levelController)) {
        tower->ResetLevel();
        tower->SpawnPlatforms(PLATFORMS_ON_START);
    }
    if (PlayerController* player = Get(playerController)) player->Init();
    if (UIControllerBase* ui = Get(uiController)) {
        ui->SetProgress(0.0f);
        ui->SetScoreText(0);
    }
    // Also saved, so a restart of the program does not bring back the lost run's score.
    SetScore(0);
    if (CameraFollow* follow = Get(cameraFollow)) follow->Init();
}

void GameController::ShowInterstitial() {
    // One callback for every request; the result does not matter to the game.
    static const AdsManager::InterstitialCallback callback = [](bool) {};
    AdsManager::ShowInterstitial(callback);
}

void GameController::ReviveAdsButton() {
    engine::Ref<GameController> self(this);
    // The flag passed to this callback means failure: true skips the revive, false revives the
    // player.
    RewardHooks::ShowRewarded(RewardHooks::kRevivePlacement, [self](bool failed) {
        GameController* game = self.get();
        if (!game) return;
        if (failed) {
            // The UI is told one frame later, and the controller is looked up again because it may
            // be gone by then.
            Tween::NextFrame([self] {
                if (GameController* later = self.get())
                    if (UIControllerBase* ui = later->uiController.get()) ui->SkipRevive();
            });
            return;
        }
        if (PlayerController* player = game->playerController.get()) player->Revive();
        if (UIControllerBase* ui = game->uiController.get()) ui->ShowLevelProgres();
    });
}

// Closes the game-over UI and marks the run as revived; the mark lasts until the next load or
// replay.
void GameController::Revive() {
    GameController* game = Instance();
    if (!game) return;
    if (UIControllerBase* ui = Get(game->uiController)) {
        ui->DisableReviveRoutine();
        ui->DisableGameOverPanel();
    }
    game->revived = true;
}

void GameController::ShowMenu() {
    GameController* game = Instance();
    if (!game) return;
    if (UIControllerBase* ui = Get(game->uiController)) ui->ShowMenu();
}

// Takes a one-based number and stores the zero-based index: 7 gives index 6, while 0 and -3 both
// give index 0.
void GameController::JumpLevel(int level) {
    // Below 1 would save a negative index (and INT_MIN - 1 would wrap).
    const int number = level < 1 ? 1 : level;
    currentLevelIndex = number - 1;
    RewardHooks::SetWalletLevel(number);
    // Stores the index of the level jumped to, where WinGame stores the one after, so a restart
    // returns to this level.
    engine::PlayerPrefs::SetInt(LAST_LEVEL_PREFS_NAME, currentLevelIndex);
    if (UIControllerBase* ui = Get(uiController)) {
        ui->HideWinPanel();
        ui->ShowMenu();
    }
    if (PlayerHitParticleBase* particles = Get(playerHitParticle)) particles->ReturnParticlesToPool();
    if (LevelController* tower = Get(levelController)) tower->UnloadLevel();
    LoadLevel(currentLevelIndex);
}

}  // namespace Kestrune
