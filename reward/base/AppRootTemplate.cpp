/*
 * Builds the object tree of the view root in one pass: camera, canvas and scaler first, then the
 * layers with the mask and cover, and finally the links from AppRoot's fields to them. Two helpers
 * share the layout work: Shade adds a coloured image to a rectangle made by Stretched. Build
 * expects a fresh root, since it adds its components and children without looking for existing
 * ones.
 */
#include "reward/base/AppRootTemplate.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace Reward {
namespace {

constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;
const engine::Color kMaskColor(0.0f, 0.0f, 0.0f, 0.6f);

// Anchors at the parent's two corners with a zero size delta make the rectangle as large as its
// parent, and it follows when the parent is resized. The cast holds because the object is created
// with a RectTransform.
engine::RectTransform& Stretched(const char* name, engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>(name, &parent);
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect.SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect.SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    return rect;
}

engine::GameObject& Shade(const char* name, engine::Transform& parent, const engine::Color& color) {
    engine::GameObject& object = Stretched(name, parent).gameObject();
    object.AddComponent<engine::Image>().SetColor(color);
    // Inactive from the start, so neither the mask nor the cover draws until it is switched on.
    object.SetActive(false);
    return object;
}

}  // namespace

void AppRootTemplate::Build(AppRoot& root) {
    engine::GameObject& object = root.gameObject();
    engine::Transform& transform = object.transform();

    // Sees nothing of the scene: it only gives the canvas a camera until the game's arrives.
    engine::GameObject& cameraObject = engine::GameObject::Create(kCameraName, &transform);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetClearFlags(engine::CameraClearFlags::Depth);
    camera.SetCullingMask(0);
    camera.SetDepth(-100.0f);

    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(kSortingOrder);
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    auto& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Sizes below the root are in units of this reference: a 540 by 960 screen gives a scale of
    // 0.5, so a view 200 units wide covers 100 pixels.
    scaler.SetReferenceResolution(engine::Vector2(kReferenceWidth, kReferenceHeight));

    engine::RectTransform& sceneLayer = Stretched("SceneLayer", transform);
    engine::RectTransform& panelLayer = Stretched("PanelLayer", transform);
    engine::GameObject& mask = Shade("Mask", panelLayer, kMaskColor);
    engine::RectTransform& overlayLayer = Stretched("OverlayLayer", transform);
    engine::GameObject& cover = Shade("Cover", transform, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));

    root.canvas = &canvas;
    root.sceneLayer = &sceneLayer;
    root.panelLayer = &panelLayer;
    root.mask = &mask;
    root.overlayLayer = &overlayLayer;
    root.coverImage = &cover;
}

}  // namespace Reward
