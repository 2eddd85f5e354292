#pragma once
// What the view system needs of cameras and images, as replaceable hooks (tests swap them). The
// defaults use the canvas's world camera, the graphic's colour and the canvas layout pass; world
// points map to the screen unchanged until a camera projection is plugged in (an overlay canvas's
// world space is screen pixels).
#include <functional>

#include "engine/core/Vector3.h"

namespace engine {
class Canvas;
class Component;
class GameObject;
}  // namespace engine

namespace Reward {

struct ViewBridge {
    // Screen pixels (origin bottom left) of a world point seen by the camera.
    static std::function<engine::Vector3(engine::Component& camera, const engine::Vector3& world)>
        worldToScreenPoint;
    // The camera the canvas renders through, or null.
    static std::function<engine::Component*(engine::Canvas& canvas)> canvasCamera;
    static std::function<void(engine::Canvas& canvas, engine::Component* camera)> setCanvasCamera;
    // The opacity of an image object's colour.
    static std::function<void(engine::GameObject& image, float alpha)> setImageAlpha;
    // Brings every canvas's layout up to date at once.
    static std::function<void()> forceUpdateCanvases;

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace Reward
