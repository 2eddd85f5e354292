#pragma once
// The conductor of the game scene: loads the saved level, and runs every transition of play (win,
// game over, replay, next level, revive, jump), keeping the level, the score and the best score.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/CameraFollow.h"
#include "game/LevelController.h"
#include "game/LevelDatabase.h"
#include "game/PlayerController.h"
#include "game/PresentationBase.h"
#include "game/ProjectData.h"
#include "game/UIControllerBase.h"

namespace engine {
class Material;
}

namespace Kestrune {

class GameController : public engine::Behaviour {
public:
    static constexpr const char* LAST_LEVEL_PREFS_NAME = "lastLevel";
    static constexpr const char* CURRENT_SCORE_PREFS_NAME = "playerScore";
    static constexpr const char* BEST_SCORE_PREFS_NAME = "playerBestScore";
    static constexpr int PLATFORMS_ON_START = 20;
    static constexpr const char* kPlatformPoolName = "Platforms";

    engine::Ref<PlayerController> playerController;
    engine::Ref<PlayerHitParticleBase> playerHitParticle;
    engine::Ref<LevelController> levelController;
    engine::Ref<CameraFollow> cameraFollow;
    engine::Ref<GradientBackgroundBase> gradientBackground;
    engine::Ref<UIControllerBase> uiController;
    std::shared_ptr<const ProjectData> projectData;
    std::shared_ptr<LevelDatabase> levelDatabase;
    const engine::Material* defaultPlatformMaterial = nullptr;
    const engine::Material* obstaclePlatformMaterial = nullptr;
    // Played at a win; any object with a particle effect, or none.
    engine::Ref<engine::GameObject> winParticle;

    bool revived = false;
    int score = 0;
    int bestScore = 0;
    int currentLevelIndex = 0;
    int failCnt = 0;

    static GameController* Instance();
    static int Score();
    // Writes the score of the run without saving it (the ball's landings).
    static void SetScoreUnsaved(int score);
    static int BestScore();
    static int CurrentLevelIndex();
    static const engine::Material* DefaultPlatformMaterial();
    static const engine::Material* ObstaclePlatformMaterial();
    // Sets the score and saves it under "playerScore".
    static void SetScore(int score);
    static void WinGame();
    static void GameOver();
    static void Revive();
    static void ShowMenu();

    void NextLevelButton();
    void ReplayLevelButton();
    void ReviveAdsButton();
    // Loads the 1-based level; anything below 1 loads level 1.
    void JumpLevel(int level);

    // A button continuation is waiting for the reward layer's answer.
    bool IsNextLevelPending() const { return nextLevelPending_; }
    bool IsReplayPending() const { return replayPending_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadLevel(int levelIndex);
    void ReplayLevel();
    void ShowInterstitial();
    void _NextLevelButton();
    void _ReplayLevelButton();
    void LoadSavedLevel();

    bool nextLevelPending_ = false;
    bool replayPending_ = false;
};

}  // namespace Kestrune
