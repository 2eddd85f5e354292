/*
 * Builds the object tree that the reward views are shown in and hands its parts to the entry
 * component. The canvas carries three layers and a cover, and the entry receives pointers to them,
 * not ownership.
 */
#include "app/RewardRoot.h"

#include "ads/AdsUiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "reward/core/Entry.h"
#include "reward/views/ViewLayout.h"

namespace Ringfall {
namespace {

// Above the game's HUD, below the start-up object's overlay canvas (fades and toasts).
constexpr int kSortingOrder = 500;

// Siblings keep the order of these calls: scene, panels, overlays and last the cover.
engine::GameObject& Layer(const char* name, engine::Transform& parent) {
    return Kestrune::AdsUiBuilder::Group(name, parent);
}

}  // namespace

Reward::Entry& BuildRewardRoot() {
    // Lives until the function returns, so the batch spans both the creation of the tree and the
    // filling of the entry's fields.
    engine::World::AwakeBatch batch;
    engine::GameObject& root = engine::GameObject::Create<engine::RectTransform>(kRewardRootObject);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(kSortingOrder);
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(engine::Vector2(Reward::ViewLayout::kWidth, Reward::ViewLayout::kHeight));
    scaler.SetMatchWidthOrHeight(0.5f);
    root.AddComponent<engine::GraphicRaycaster>();

    engine::GameObject& scene = Layer("SceneLayer", root.transform());
    engine::GameObject& panels = Layer("PanelLayer", root.transform());
    // A child of the panel layer, not of the root; black at 0.6 alpha lets 40 percent of what lies
    // behind show through.
    engine::Image& mask = Kestrune::AdsUiBuilder::Box("Mask", panels.transform(), engine::Color(0.f, 0.f, 0.f, 0.6f));
    engine::GameObject& overlays = Layer("OverlayLayer", root.transform());
    engine::Image& cover = Kestrune::AdsUiBuilder::Box("Cover", root.transform(), engine::Color::black);
    // The cover starts hidden, and even when shown it does not take touches itself.
    cover.SetRaycastTarget(false);
    cover.gameObject().SetActive(false);

    auto& entry = root.AddComponent<Reward::Entry>();
    // The cast is unchecked and relies on the group having a RectTransform.
    entry.sceneLayer = static_cast<engine::RectTransform*>(&scene.transform());
    entry.panelLayer = &panels.transform();
    entry.mask = &mask.gameObject();
    entry.overlayLayer = &overlays.transform();
    entry.coverImage = &cover.gameObject();
    entry.canvas = &canvas;
    return entry;
}

}  // namespace Ringfall
