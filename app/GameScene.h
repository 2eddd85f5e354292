#pragma once
// The "Game" scene: the camera with its follower, the spinning tower with its level controller, the
// ball, the input zone and the game flow. The HUD, the background and the hit particles attach
// through the seams of the game flow (UIControllerBase, GradientBackgroundBase, PlayerHitParticleBase).
#include <memory>

#include "engine/core/Object.h"
#include "game/CameraFollow.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/LevelDatabase.h"
#include "game/MouseDownZone.h"
#include "game/PlayerController.h"
#include "game/ProjectData.h"

namespace Ringfall {

inline constexpr const char* kGameScene = "Game";

struct GameSceneConfig {
    std::shared_ptr<Kestrune::LevelDatabase> levelDatabase;
    std::shared_ptr<const Kestrune::ProjectData> projectData;
};

// The scene's main components, for the caller that built it.
struct GameScene {
    engine::Ref<Kestrune::GameController> gameController;
    engine::Ref<Kestrune::PlayerController> playerController;
    engine::Ref<Kestrune::LevelController> levelController;
    engine::Ref<Kestrune::MouseDownZone> mouseDownZone;
    engine::Ref<Kestrune::CameraFollow> cameraFollow;
    engine::Ref<engine::Transform> ball;
};

// Builds the scene into the current one (templates registered first; a tween scheduler is added when
// none runs). The level is loaded at the scene's first frame.
GameScene BuildGameScene(const GameSceneConfig& config);

// The assets the registered scene uses: assets/levels.json and assets/project_data.json, read once.
// Throws engine::AssetError for a malformed asset.
GameSceneConfig LoadGameSceneConfig();

// Registers the templates and the "Game" scene (built from LoadGameSceneConfig).
void RegisterGameScene();

}  // namespace Ringfall
