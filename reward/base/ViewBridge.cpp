#include "reward/base/ViewBridge.h"

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace Reward {
namespace {

std::unordered_map<std::int64_t, engine::Ref<engine::Component>>& CanvasCameras() {
    static std::unordered_map<std::int64_t, engine::Ref<engine::Component>> cameras;
    return cameras;
}

engine::Vector3 SameAsWorld(engine::Component&, const engine::Vector3& world) {
    return world;
}

engine::Component* TableCamera(engine::Canvas& canvas) {
    const auto found = CanvasCameras().find(canvas.GetInstanceID());
    return found == CanvasCameras().end() ? nullptr : found->second.get();
}

void SetTableCamera(engine::Canvas& canvas, engine::Component* camera) {
    CanvasCameras()[canvas.GetInstanceID()] = camera;
}

}  // namespace

std::function<engine::Vector3(engine::Component&, const engine::Vector3&)> ViewBridge::worldToScreenPoint =
    SameAsWorld;
std::function<engine::Component*(engine::Canvas&)> ViewBridge::canvasCamera = TableCamera;
std::function<void(engine::Canvas&, engine::Component*)> ViewBridge::setCanvasCamera = SetTableCamera;
std::function<void(engine::GameObject&, float)> ViewBridge::setImageAlpha = [](engine::GameObject&, float) {};
std::function<void()> ViewBridge::forceUpdateCanvases = [] {};

void ViewBridge::Reset() {
    CanvasCameras().clear();
    worldToScreenPoint = SameAsWorld;
    canvasCamera = TableCamera;
    setCanvasCamera = SetTableCamera;
    setImageAlpha = [](engine::GameObject&, float) {};
    forceUpdateCanvases = [] {};
}

}  // namespace Reward
