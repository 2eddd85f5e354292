#pragma once
// The "Game" scene: the light, the camera with its follower and gradient background, the spinning
// tower with its level controller, the ball with its bounce, trail and hit particles, the HUD canvas
// (whose full-screen input zone carries the MouseDownZone) and the game flow. Its sounds play through
// the UI kit's audio service.
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/CameraFollow.h"
#include "game/GameController.h"
#include "game/GradientBackground.h"
#include "game/LevelController.h"
#include "game/LevelDatabase.h"
#include "game/MouseDownZone.h"
#include "game/PlayerController.h"
#include "game/PlayerHitParticle.h"
#include "game/ProjectData.h"
#include "game/UIController.h"

namespace Ringfall {

inline constexpr const char* kGameScene = "Game";
// Name of the input zone's object (bots and tests find it by it).
inline constexpr const char* kMouseDownZoneObject = "MouseDownZone";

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
    engine::Ref<engine::Camera> camera;
    engine::Ref<Kestrune::UIController> ui;
    engine::Ref<Kestrune::PlayerHitParticle> hitParticle;
    engine::Ref<Kestrune::GradientBackground> background;
};

// Builds the scene into the current one (templates registered first; a tween scheduler and the audio
// service are started when none runs). The level is loaded at the scene's first frame.
GameScene BuildGameScene(const GameSceneConfig& config);

// The components of the Game scene that is loaded now (empty handles when it is not).
GameScene FindGameScene();

// The assets the registered scene uses: assets/levels.json and assets/project_data.json, read once.
// Throws engine::AssetError for a malformed asset.
GameSceneConfig LoadGameSceneConfig();

// Registers the templates and the "Game" scene (built from LoadGameSceneConfig).
void RegisterGameScene();

}  // namespace Ringfall
