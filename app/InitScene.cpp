#include "app/InitScene.h"

#include "app/RewardWiring.h"

#include "core/Initialiser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/SceneLoaderInitModule.h"

namespace Ringfall {

using engine::GameObject;

void BuildInitScene(Kestrune::ProjectInitSettings& settings) {
    // With the reward layer, its launch view loads the game once the player accepted; the start-up
    // object's own first load would put the game (and its HUD) under the launch view.
    if (RewardLayerEnabled()) {
        for (const auto& module : settings.InitModules()) {
            if (auto* loader = dynamic_cast<Kestrune::SceneLoaderInitModule*>(module.get()))
                loader->loadSceneOnStart = false;
        }
    }
    auto& root = GameObject::Create("Initialiser");
    auto& canvasObject = GameObject::Create<engine::RectTransform>("SystemCanvas", &root.transform());
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(1000);
    auto& initialiser = root.AddComponent<Kestrune::Initialiser>();
    initialiser.initSettings = &settings;
    initialiser.systemCanvas = &canvas;
    // The UI's event system lives with the start-up object, so it survives every scene load.
    GameObject::Create("EventSystem", &root.transform()).AddComponent<engine::EventSystem>();
    // The consent panel wakes after the start-up object (creation order), so the ad settings are
    // loaded; it shows itself only when consent is asked for and not yet given.
    if (const engine::Template* consent = engine::Templates::Find("GDPRPanel")) engine::Instantiate(*consent);
    // The reward layer's view root; the game hands it its camera at its first frame. With the layer
    // switched on, the root is its entry, which starts it.
    CreateRewardRoot();
}

}  // namespace Ringfall
