/*
 * Builds the playable scene object by object and wires its components together through plain
 * fields and handles. BuildGameScene runs the builders in dependency order: light, camera, tower,
 * ball, hit marks, HUD and at the end the game flow. Later builders take what earlier ones made,
 * and the main parts are noted in the GameScene that is returned. FindGameScene recovers those
 * handles afterwards from the GameController's fields, starting from object names set here.
 * RegisterGameScene ties the build to the scene manager, with level and tuning data that is kept
 * between builds.
 */
#include "app/GameScene.h"

#include <memory>

#include "app/GameTemplates.h"
#include "app/SettingsMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/ui/EventSystem.h"
#include "game/ActiveMirror.h"
#include "game/BallBounce.h"
#include "game/EffectTemplates.h"
#include "game/HudCanvas.h"
#include "game/LiveScore.h"
#include "tween/Tween.h"
#include "ui/AudioController.h"
#include "ui/AudioSettings.h"
#include "ui/SettingsPanel.h"

namespace Ringfall {
namespace {

// Capacities the start-up module gives the scheduler.
constexpr int kPerFrameTweens = 300;
constexpr int kFixedTweens = 400;
constexpr const char* kAudioSettingsAsset = "audio_settings.json";

// The view: in front of the tower, above the ball, looking down at it.
const engine::Vector3 kCameraPosition(0.0f, 10.0f, -8.2f);
// Degrees, positive downwards. From the position above, the middle of the view meets the tower's
// axis 8.2 * tan 28 = about 4.4 units lower, near height 5.6.
constexpr float kCameraPitch = 28.0f;
constexpr float kCameraOffsetY = 3.6f;
// The field of view counts for a perspective camera and the orthographic size for an orthographic
// one. BuildCamera sets both, and the project data picks the projection.
constexpr float kFieldOfView = 58.0f;
constexpr float kOrthographicSize = 4.6f;
constexpr float kFarPlane = 120.0f;

// Does nothing when a scheduler already runs, so one made by the start-up keeps its own
// capacities.
void EnsureTweenScheduler() {
    if (Kestrune::Tween::instance()) return;
    auto& object = engine::GameObject::Create("Tween");
    object.AddComponent<Kestrune::Tween>().Init(kPerFrameTweens, kFixedTweens, 0, false);
}

// A game scene started without the start-up scene (--scene Game, tests) starts the audio service
// the start-up would have made, from the same settings asset, without music.
void EnsureAudioService() {
    if (Kestrune::AudioController::Instance()) return;
    const auto settings = Kestrune::AudioSettings::Load(kAudioSettingsAsset);
    // Without settings no service is made, and the scene is still built.
    if (!settings) return;
    auto& object = engine::GameObject::Create("AudioService");
    // The service's object has to outlive scene changes. The controller is no component of it but
    // a separate heap object, so its ownership is handed to Keep below.
    engine::Object::DontDestroyOnLoad(object);
    auto controller = std::make_unique<Kestrune::AudioController>();
    controller->Init(settings.get(), object);
    Kestrune::AudioController::Keep(std::move(controller));
}

// Falls back to an empty object with the given name when the template is not registered, so
// callers always get an object to wire, though one without mesh, particles or children.
engine::GameObject& Spawn(const char* templateName, const char* fallbackName, engine::Transform* parent) {
    if (const engine::Template* found = engine::Templates::Find(templateName))
        return engine::Instantiate(*found, parent, false);
    return engine::GameObject::Create(fallbackName, parent);
}

// Effects whose particles leave along their +Z: turned so they go up.
void PointUp(engine::GameObject& effect) {
    // A turn of -90 degrees about X takes +Z to +Y. It is relative to the parent, so the effect
    // points up only while its parent stands upright.
    effect.transform().SetLocalEulerAngles(engine::Vector3(-90.0f, 0.0f, 0.0f));
}

void BuildLight() {
    auto& object = engine::GameObject::Create("Directional Light");
    object.transform().SetEulerAngles(engine::Vector3(42.0f, 35.0f, 0.0f));
    auto& light = object.AddComponent<engine::Light>();
    light.SetColor(engine::Color(1.0f, 0.97f, 0.92f, 1.0f));
    light.SetIntensity(0.75f);
    // The ambient colour is a global render setting, not a property of the light object. It keeps
    // faces turned away from the light from going black.
    engine::RenderSettings::SetAmbientLight(engine::Color(0.45f, 0.45f, 0.5f, 1.0f));
}

// Camera: the follower snaps it above the ball at each load; the level's colours clear it and paint
// the background quad behind everything.
void BuildCamera(const GameSceneConfig& config, GameScene& scene) {
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition(kCameraPosition);
    cameraObject.transform().SetEulerAngles(engine::Vector3(kCameraPitch, 0.0f, 0.0f));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetFieldOfView(kFieldOfView);
    camera.SetOrthographicSize(kOrthographicSize);
    camera.SetFarClipPlane(kFarPlane);
    // Without project data the camera is a perspective one.
    camera.SetOrthographic(config.projectData && config.projectData->isOrthographicCamera);
    // The follower has no target yet, because the ball is built later; BuildGameScene sets it.
    auto& follow = cameraObject.AddComponent<Kestrune::CameraFollow>();
    follow.offsetY = kCameraOffsetY;
    scene.camera = &camera;
    scene.cameraFollow = &follow;
    scene.background = &Kestrune::GradientBackground::BuildBackgroundQuad(camera);
}

// Tower: the spinning container holds the pillar and every live platform.
Kestrune::LevelController& BuildTower(const GameSceneConfig& config) {
    auto& towerObject = engine::GameObject::Create("Tower");
    auto& container = engine::GameObject::Create("Platforms", &towerObject.transform());
    auto& pillarRoot = engine::GameObject::Create("PillarRoot", &container.transform());
    // The pillar mesh is two units tall about its centre; this brings (1, L, 1) at (0, L - 1, 0)
    // to the tower's height of L / 2.
    pillarRoot.transform().SetLocalScale(engine::Vector3(1.0f, 0.25f, 1.0f));
    auto& pillar = Spawn(kPillarTemplate, "Pillar", &pillarRoot.transform());
    auto& level = towerObject.AddComponent<Kestrune::LevelController>();
    level.projectData = config.projectData;
    level.levelDatabase = config.levelDatabase;
    level.platformsContainer = &container.transform();
    // The controller gets the pillar itself, not PillarRoot, so what it writes is still scaled by
    // the root. For L = 40 the pillar is 2 * 40 * 0.25 = 20 tall with its centre at 39 * 0.25 =
    // 9.75, so it runs from -0.25 to 19.75; the foot is at -0.25 for any L.
    level.pillarTransform = &pillar.transform();
    level.moneyTemplate = engine::Templates::Find(kMoneyTemplate);
    return level;
}

// Ball: the controller's object stays active; the ball and its debris come and go under it.
Kestrune::PlayerController& BuildPlayer(const GameSceneConfig& config, Kestrune::LevelController& level) {
    auto& playerObject = engine::GameObject::Create("Player");
    auto& ball = Spawn(kBallTemplate, "Ball", &playerObject.transform());
    // kBallRadius is the ball's distance from the tower's axis; the size of the ball is
    // kBallModelRadius. Negative Z is the side the camera stands on.
    ball.transform().SetPosition(engine::Vector3(0.0f, 0.0f, -kBallRadius));
    auto& debris = Spawn(kBallDebrisTemplate, "BallDebris", &playerObject.transform());
    // The debris hangs under the player object and not under the ball, so it can be shown while
    // the ball is hidden.
    debris.SetActive(false);
    // The trail and the effects below are children of the ball and travel with it.
    auto& trail = Spawn(kBallTrailTemplate, "Trail", &ball.transform());
    auto& comboEffect = Spawn(kComboEffectTemplate, "ComboEffect", &ball.transform());
    // The money confetti bursts where the ball breaks the money ring.
    auto& confetti = Spawn(kMoneyConfettiTemplate, "MoneyConfetti", &ball.transform());
    PointUp(confetti);
    // Set here and not in BuildTower, since the confetti needs the ball as its parent and the ball
    // is built after the tower.
    level.moneyConfetti = &confetti;
    auto& player = playerObject.AddComponent<Kestrune::PlayerController>();
    player.playerTransform = &ball.transform();
    player.playerDestructedModel = &debris;
    player.playerTrailParticleSystem = &trail;
    player.comboParticleSystem = &comboEffect;
    player.projectData = config.projectData;
    player.levelController = &level;
    return player;
}

// The hit marks, left on the ring top at each touch-down of the hopping ball.
Kestrune::PlayerHitParticle& BuildHitMarks(const GameSceneConfig& config, Kestrune::PlayerController& player,
                                           Kestrune::LevelController& level) {
    // BuildPlayer has to run first: its playerTransform is dereferenced here.
    engine::Transform& ball = *player.playerTransform;
    auto& hitsObject = engine::GameObject::Create("HitParticles");
    auto& hits = hitsObject.AddComponent<Kestrune::PlayerHitParticle>();
    hits.playerPosition = &ball;
    hits.projectData = config.projectData;
    // The lookup finds the template only once EffectTemplates::Register has run, which
    // BuildGameScene does before it calls the builders.
    hits.hitParticleTemplate = engine::Templates::Find(Kestrune::EffectTemplates::kHitParticle);
    // The lowest point of the ball's mesh, raised by 0.02 so that a mark does not lie in the same
    // plane as the ring's top.
    hits.particleOffset = engine::Vector3(0.0f, -kBallModelRadius + 0.02f, 0.0f);
    hits.SetPlayerController(player);
    hits.SetLevelController(level);
    auto& bounce = player.gameObject().AddComponent<Kestrune::BallBounce>();
    bounce.player = &player;
    // Depends on the child name BuildBall gives the mesh. The bounce gets the mesh as its model
    // and not the ball's own transform, which the hit marks and the camera use as their position.
    bounce.model = ball.Find("BallMesh");
    // The callback holds a handle rather than a reference, so a touch-down after the marks are
    // destroyed does nothing.
    const engine::Ref<Kestrune::PlayerHitParticle> hitsRef(hits);
    bounce.onTouchdown.Add([hitsRef] {
        if (Kestrune::PlayerHitParticle* marks = hitsRef.get()) marks->OnHit();
    });
    return hits;
}

// The settings gear shows with the start menu; a first press while its column is out puts the
// column away at once.
void BuildSettings(Kestrune::HudCanvas& hud, Kestrune::MouseDownZone& zone) {
    auto& settingsHolder = engine::GameObject::Create("Settings");
    BuildSettingsMenu(&settingsHolder.transform());
    // The true argument includes inactive children in the search. The handle may be empty, in
    // which case the two callbacks below report a closed panel and hide nothing.
    const engine::Ref<Kestrune::SettingsPanel> settings(
        settingsHolder.GetComponentInChildren<Kestrune::SettingsPanel>(true));
    zone.settingsPanelIsOpen = [settings] { return settings && settings->IsActiveSettingsButton(); };
    zone.settingsPanelHide = [settings] {
        if (settings) settings->Hide(true);
    };
    // The mirror sits on the canvas object and not on the holder that it switches on and off.
    auto& settingsMirror = hud.canvas.gameObject().AddComponent<Kestrune::ActiveMirror>();
    settingsMirror.source = hud.ui.menuPanel;
    settingsMirror.target = &settingsHolder;
}

// HUD: its full-screen input zone, under every panel, is the ball's MouseDownZone.
Kestrune::HudCanvas BuildHud(Kestrune::PlayerController& player, GameScene& scene) {
    // An event system that already runs is used as it is; a second one is not made.
    if (!engine::EventSystem::current())
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    Kestrune::HudCanvas hud = Kestrune::BuildHudCanvas();
    // The flow is bound by type, not by instance: this scene's GameController is built only after
    // the HUD.
    hud.ui.gameFlow = Kestrune::UIController::GameFlow::Of<Kestrune::GameController>();
    hud.ui.SetPlayerController(player);
    player.comboObject = &hud.comboObject;
    player.comboFillbarImage = &hud.comboFillbarImage;
    player.comboWarningObject = &hud.comboWarningObject;
    engine::GameObject& zoneObject = hud.inputZone.gameObject();
    // FindGameScene looks the zone up by this name, so the two must stay the same.
    zoneObject.SetName(kMouseDownZoneObject);
    auto& zone = zoneObject.AddComponent<Kestrune::MouseDownZone>();
    zone.playerController = &player;
    BuildSettings(hud, zone);
    auto& liveScore = hud.canvas.gameObject().AddComponent<Kestrune::LiveScore>();
    liveScore.player = &player;
    // The HUD may come without a score text; the live score then gets null.
    liveScore.score = hud.ui.scoreText ? &hud.ui.scoreText->gameObject() : nullptr;
    scene.mouseDownZone = &zone;
    scene.ui = &hud.ui;
    return hud;
}

// Has to be the last builder, as it copies its references out of the scene handles. A handle that
// is not filled by then leaves a null field in the GameController, and FindGameScene would return
// it empty too.
Kestrune::GameController& BuildGameFlow(const GameSceneConfig& config, const GameScene& scene) {
    auto& flowObject = engine::GameObject::Create("GameController");
    // The win burst comes from the ball, at the foot of the tower.
    auto& winParticle = Spawn(kWinParticleTemplate, "WinParticle", scene.ball.get());
    // Under the ball the burst inherits its position, so PointUp has to turn it explicitly.
    PointUp(winParticle);
    auto& game = flowObject.AddComponent<Kestrune::GameController>();
    game.playerController = scene.playerController.get();
    game.playerHitParticle = scene.hitParticle.get();
    game.levelController = scene.levelController.get();
    game.cameraFollow = scene.cameraFollow.get();
    game.gradientBackground = scene.background.get();
    game.uiController = scene.ui.get();
    game.projectData = config.projectData;
    game.levelDatabase = config.levelDatabase;
    game.defaultPlatformMaterial = DefaultPlatformMaterial();
    game.obstaclePlatformMaterial = ObstaclePlatformMaterial();
    game.winParticle = &winParticle;
    return game;
}

}  // namespace

GameScene BuildGameScene(const GameSceneConfig& config) {
    // As the first local it is destroyed after the others, so the batch spans the whole build and
    // ends only when the components have their fields set. Keep it above the first object that is
    // created.
    engine::World::AwakeBatch batch;
    EnsureTweenScheduler();
    EnsureAudioService();
    Kestrune::EffectTemplates::Register();
    GameScene scene;

    BuildLight();
    BuildCamera(config, scene);
    Kestrune::LevelController& level = BuildTower(config);
    scene.levelController = &level;
    Kestrune::PlayerController& player = BuildPlayer(config, level);
    scene.playerController = &player;
    scene.ball = player.playerTransform.get();
    // Joins the camera to the ball, which are made by different builders; both have to exist here.
    scene.cameraFollow->target = scene.ball.get();
    scene.hitParticle = &BuildHitMarks(config, player, level);
    BuildHud(player, scene);
    scene.gameController = &BuildGameFlow(config, scene);
    return scene;
}

// Everything but the input zone is reached through the GameController, so a scene without one
// yields only empty handles, even if other parts of it exist.
GameScene FindGameScene() {
    GameScene scene;
    engine::GameObject* flow = engine::GameObject::Find("GameController");
    Kestrune::GameController* game = flow ? flow->GetComponent<Kestrune::GameController>() : nullptr;
    if (!game) return scene;
    scene.gameController = game;
    scene.playerController = game->playerController;
    scene.levelController = game->levelController;
    scene.cameraFollow = game->cameraFollow;
    if (Kestrune::PlayerController* player = game->playerController.get()) scene.ball = player->playerTransform;
    if (Kestrune::CameraFollow* follow = game->cameraFollow.get())
        scene.camera = follow->gameObject().GetComponent<engine::Camera>();
    // The GameController holds these three through more general types. A cast that does not fit
    // gives null, and so an empty handle.
    scene.ui = dynamic_cast<Kestrune::UIController*>(game->uiController.get());
    scene.hitParticle = dynamic_cast<Kestrune::PlayerHitParticle*>(game->playerHitParticle.get());
    scene.background = dynamic_cast<Kestrune::GradientBackground*>(game->gradientBackground.get());
    if (engine::GameObject* zoneObject = engine::GameObject::Find(kMouseDownZoneObject))
        scene.mouseDownZone = zoneObject->GetComponent<Kestrune::MouseDownZone>();
    return scene;
}

// Every build shares the same two objects. The level database is not const, so a change made to it
// in one run of the scene is still there at the next load.
GameSceneConfig LoadGameSceneConfig() {
    static std::shared_ptr<Kestrune::LevelDatabase> levels;
    static std::shared_ptr<const Kestrune::ProjectData> tuning;
    if (!levels) {
        auto loaded = std::make_shared<Kestrune::LevelDatabase>(Kestrune::LevelDatabase::Load());
        loaded->CheckTemplates();
        // Stored only after loading and checking went through: if either throws, the static stays
        // empty and the next call tries again.
        levels = std::move(loaded);
    }
    if (!tuning) tuning = std::make_shared<const Kestrune::ProjectData>(Kestrune::ProjectData::Load());
    return {levels, tuning};
}

void RegisterGameScene() {
    RegisterGameTemplates();
    // The assets are read when the scene is loaded, not when it is registered, so a malformed
    // asset throws at the load. The templates come first because Spawn would otherwise fall back
    // to empty objects.
    engine::SceneManager::Register(kGameScene, [] { BuildGameScene(LoadGameSceneConfig()); });
}

}  // namespace Ringfall
