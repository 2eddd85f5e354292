#include "app/InitScene.h"

#include "core/Initialiser.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Ringfall {

void BuildInitScene(Kestrune::ProjectInitSettings& settings) {
    auto& root = engine::GameObject::Create("Initialiser");
    auto& canvasObject = engine::GameObject::Create<engine::RectTransform>("SystemCanvas", &root.transform());
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(1000);
    auto& initialiser = root.AddComponent<Kestrune::Initialiser>();
    initialiser.initSettings = &settings;
    initialiser.systemCanvas = &canvas;
}

}  // namespace Ringfall
