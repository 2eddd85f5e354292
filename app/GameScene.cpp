#include "app/GameScene.h"

#include "app/GameTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tween/Tween.h"

namespace Ringfall {
namespace {

// Capacities the start-up module gives the scheduler.
constexpr int kPerFrameTweens = 300;
constexpr int kFixedTweens = 30;

void EnsureTweenScheduler() {
    if (Kestrune::Tween::instance()) return;
    auto& object = engine::GameObject::Create("Tween");
    object.AddComponent<Kestrune::Tween>().Init(kPerFrameTweens, kFixedTweens, 0, false);
}

engine::GameObject& Spawn(const char* templateName, const char* fallbackName, engine::Transform* parent) {
    if (const engine::Template* found = engine::Templates::Find(templateName))
        return engine::Instantiate(*found, parent, false);
    return engine::GameObject::Create(fallbackName, parent);
}

}  // namespace

GameScene BuildGameScene(const GameSceneConfig& config) {
    engine::World::AwakeBatch batch;
    EnsureTweenScheduler();
    GameScene scene;

    // Camera: in front of the tower, looking at the ball's side from above.
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition(engine::Vector3(0.0f, 10.0f, -7.5f));
    cameraObject.transform().SetEulerAngles(engine::Vector3(25.0f, 0.0f, 0.0f));
    auto& follow = cameraObject.AddComponent<Kestrune::CameraFollow>();
    follow.offsetY = 3.0f;
    scene.cameraFollow = &follow;

    // Tower: the spinning container holds the pillar and every live platform.
    auto& towerObject = engine::GameObject::Create("Tower");
    auto& container = engine::GameObject::Create("Platforms", &towerObject.transform());
    auto& pillarRoot = engine::GameObject::Create("PillarRoot", &container.transform());
    // The pillar mesh is two units tall about its centre; this brings (1, L, 1) at (0, L - 1, 0)
    // to the tower's height of L / 2.
    pillarRoot.transform().SetLocalScale(engine::Vector3(1.0f, 0.25f, 1.0f));
    auto& pillar = Spawn(kPillarTemplate, "Pillar", &pillarRoot.transform());
    auto& confetti = Spawn(kMoneyConfettiTemplate, "MoneyConfetti", &towerObject.transform());
    auto& level = towerObject.AddComponent<Kestrune::LevelController>();
    level.projectData = config.projectData;
    level.levelDatabase = config.levelDatabase;
    level.platformsContainer = &container.transform();
    level.pillarTransform = &pillar.transform();
    level.moneyTemplate = engine::Templates::Find(kMoneyTemplate);
    level.moneyConfetti = &confetti;
    scene.levelController = &level;

    // Ball: the controller's object stays active; the ball and its debris come and go under it.
    auto& playerObject = engine::GameObject::Create("Player");
    auto& ball = Spawn(kBallTemplate, "Ball", &playerObject.transform());
    ball.transform().SetPosition(engine::Vector3(0.0f, 0.0f, -kBallRadius));
    auto& debris = Spawn(kBallDebrisTemplate, "BallDebris", &playerObject.transform());
    debris.SetActive(false);
    auto& trail = engine::GameObject::Create("Trail", &ball.transform());
    auto& comboObject = engine::GameObject::Create("Combo", &playerObject.transform());
    auto& comboWarning = engine::GameObject::Create("ComboWarning", &comboObject.transform());
    auto& comboEffect = engine::GameObject::Create("ComboEffect", &ball.transform());
    comboObject.SetActive(false);
    comboWarning.SetActive(false);
    auto& player = playerObject.AddComponent<Kestrune::PlayerController>();
    player.playerTransform = &ball.transform();
    player.playerDestructedModel = &debris;
    player.playerTrailParticleSystem = &trail;
    player.comboParticleSystem = &comboEffect;
    player.comboObject = &comboObject;
    player.comboWarningObject = &comboWarning;
    player.projectData = config.projectData;
    player.levelController = &level;
    scene.playerController = &player;
    scene.ball = &ball.transform();
    follow.target = &ball.transform();

    // Input: a clear graphic over the whole screen, under every HUD canvas.
    if (!engine::EventSystem::current())
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    auto& inputCanvasObject = engine::GameObject::Create<engine::RectTransform>("InputCanvas");
    auto& inputCanvas = inputCanvasObject.AddComponent<engine::Canvas>();
    inputCanvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    inputCanvas.SetSortingOrder(-100);
    inputCanvasObject.AddComponent<engine::GraphicRaycaster>();
    auto& zoneObject =
        engine::GameObject::Create<engine::RectTransform>("MouseDownZone", &inputCanvasObject.transform());
    auto* zoneRect = static_cast<engine::RectTransform*>(&zoneObject.transform());
    zoneRect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    zoneRect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    zoneRect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    zoneObject.AddComponent<engine::Image>().SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto& zone = zoneObject.AddComponent<Kestrune::MouseDownZone>();
    zone.playerController = &player;
    scene.mouseDownZone = &zone;

    auto& flowObject = engine::GameObject::Create("GameController");
    auto& winParticle = Spawn(kWinParticleTemplate, "WinParticle", &flowObject.transform());
    auto& game = flowObject.AddComponent<Kestrune::GameController>();
    game.playerController = &player;
    game.levelController = &level;
    game.cameraFollow = &follow;
    game.projectData = config.projectData;
    game.levelDatabase = config.levelDatabase;
    game.winParticle = &winParticle;
    scene.gameController = &game;
    return scene;
}

GameSceneConfig LoadGameSceneConfig() {
    static std::shared_ptr<Kestrune::LevelDatabase> levels;
    static std::shared_ptr<const Kestrune::ProjectData> tuning;
    if (!levels) levels = std::make_shared<Kestrune::LevelDatabase>(Kestrune::LevelDatabase::Load());
    if (!tuning) tuning = std::make_shared<const Kestrune::ProjectData>(Kestrune::ProjectData::Load());
    return {levels, tuning};
}

void RegisterGameScene() {
    RegisterGameTemplates();
    engine::SceneManager::Register(kGameScene, [] { BuildGameScene(LoadGameSceneConfig()); });
}

}  // namespace Ringfall
