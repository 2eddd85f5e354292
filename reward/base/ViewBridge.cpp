/*
 * Supplies the default behind each hook and installs it during static initialisation, so the hooks
 * can be called without any set-up. Reset assigns the same functions again, so a default replaced
 * in the definitions must be replaced there too.
 */
#include "reward/base/ViewBridge.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Reward {
namespace {

// The camera is ignored: (120, 40, 0) comes back as (120, 40, 0).
engine::Vector3 SameAsWorld(engine::Component&, const engine::Vector3& world) { return world; }

engine::Component* CanvasWorldCamera(engine::Canvas& canvas) { return canvas.worldCamera(); }

void SetCanvasWorldCamera(engine::Canvas& canvas, engine::Component* camera) { canvas.SetWorldCamera(camera); }

void SetGraphicAlpha(engine::GameObject& image, float alpha) {
    // An object without a Graphic is left alone. The colour is read first so that only its alpha
    // changes.
    if (auto* graphic = image.GetComponent<engine::Graphic>()) {
        engine::Color color = graphic->color();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

void ForceUpdate() { engine::Canvas::ForceUpdateCanvases(); }

}  // namespace

std::function<engine::Vector3(engine::Component&, const engine::Vector3&)> ViewBridge::worldToScreenPoint =
    SameAsWorld;
std::function<engine::Component*(engine::Canvas&)> ViewBridge::canvasCamera = CanvasWorldCamera;
std::function<void(engine::Canvas&, engine::Component*)> ViewBridge::setCanvasCamera = SetCanvasWorldCamera;
std::function<void(engine::GameObject&, float)> ViewBridge::setImageAlpha = SetGraphicAlpha;
std::function<void()> ViewBridge::forceUpdateCanvases = ForceUpdate;

void ViewBridge::Reset() {
    worldToScreenPoint = SameAsWorld;
    canvasCamera = CanvasWorldCamera;
    setCanvasCamera = SetCanvasWorldCamera;
    setImageAlpha = SetGraphicAlpha;
    forceUpdateCanvases = ForceUpdate;
}

}  // namespace Reward
