/*
 * Places finished views into the panel, overlay and scene layers, keeps the mask beneath the
 * leading panel, and fades the cover around scene changes. The hub's view routines drive it: they
 * place a view once its data are delivered and remove it after its fade-out. Panels and overlays
 * are tracked in lists, while a single reference holds the scene view, which goes when another
 * replaces it. Each change to the panels ends in AdJustPopup, which works out mask and order anew.
 * ReadyScene must finish before the scene is swapped, and TweenScene follows the swap.
 */
#include "reward/base/AppRoot.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/base/ViewBase.h"

namespace Reward {
namespace {

// Drops panels whose destruction is requested but not yet carried out, so that a dying panel
// cannot hold the mask up.
void Prune(std::vector<engine::Ref<engine::GameObject>>& list) {
    std::erase_if(list, [](const auto& ref) { return !ref || ref->IsDestroyRequested(); });
}

// Reports whether the object was listed, which lets RemoveView ignore a second call for the same
// view.
bool Take(std::vector<engine::Ref<engine::GameObject>>& list, engine::GameObject& object) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& ref) { return ref.get() == &object; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace

// The first root wins: a later one destroys its own object and returns before it can register
// itself.
void AppRoot::Awake() {
    AppRoot* current = AppFacade::Root();
    if (current && current != this) {
        CommUtil::Log("AppRoot: a root exists already; destroying " + gameObject().name());
        engine::Object::Destroy(gameObject());
        return;
    }
    AppFacade::SetRoot(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    if (mask) mask->SetActive(false);
}

void AppRoot::Start() {
    // A panel may have been placed between Awake and Start; its mask must stay.
    if (mask && panels_.empty()) mask->SetActive(false);
}

void AppRoot::SetCamera(engine::Component* camera) {
    if (!camera) {
        CommUtil::Log("AppRoot: SetCamera without a camera ignored");
        return;
    }
    engine::Component* current = Camera();
    // A camera already gone, or the very camera handed over again, is not switched off.
    if (current && current != camera && !current->IsDestroyRequested())
        current->gameObject().SetActive(false);
    // Without a canvas there is nowhere to keep a camera, and Camera() stays null.
    if (!canvas) return;
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // Camera-mode canvases are laid out and hit-tested in screen pixels here, as overlay ones are:
    // turning the canvas toward the camera would only move every view off its place on screen.
    engine::Canvas::ForceUpdateCanvases();
}

engine::Component* AppRoot::Camera() const {
    return canvas ? canvas->worldCamera() : nullptr;
}

// Call after parenting, since the values set are local to the new parent. Panels and overlays also
// take the scene layer's size.
void AppRoot::Fit(engine::GameObject& object) const {
    engine::Transform& transform = object.transform();
    transform.SetLocalRotation(engine::Quaternion::identity);
    transform.SetLocalPosition(engine::Vector3::zero);
    transform.SetLocalScale(engine::Vector3::one);
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform);
    if (rect && sceneLayer) rect->SetSizeDelta(sceneLayer->sizeDelta());
}

void AppRoot::PlacePanel(engine::GameObject& object) {
    panels_.emplace_back(&object);
    object.transform().SetParent(panelLayer.get(), false);
    Fit(object);
    AdJustPopup();
}

void AppRoot::PlaceOverlay(engine::GameObject& object) {
    overlays_.emplace_back(&object);
    object.transform().SetParent(overlayLayer.get(), false);
    Fit(object);
}

void AppRoot::PlaceScene(engine::GameObject& object) {
    // The check against the object itself keeps a scene view that is placed twice from being
    // destroyed.
    if (engine::GameObject* old = sceneView_.get(); old && old != &object) {
        old->transform().SetParent(nullptr);
        engine::Object::Destroy(old);
    }
    object.transform().SetParent(sceneLayer.get(), false);
    Fit(object);
    sceneView_ = &object;
}

// An object in neither list, such as a scene view, is left alone.
void AppRoot::RemoveView(engine::GameObject& object) {
    if (Take(panels_, object)) {
        object.transform().SetParent(nullptr);
        engine::Object::Destroy(object);
        AdJustPopup();
    } else if (Take(overlays_, object)) {
        object.transform().SetParent(nullptr);
        engine::Object::Destroy(object);
    }
}

// Leaves the mask just below one panel. With panels A, B, C where B stays on top, the mask moves
// last and then B, giving A, C, mask, B among siblings. If several stay on top the earliest placed
// leads; if none does, the newest.
void AppRoot::AdJustPopup() {
    Prune(panels_);
    if (!mask) return;
    if (panels_.empty()) {
        mask->SetActive(false);
        return;
    }
    bool noMask = false;
    engine::GameObject* top = nullptr;
    for (const auto& panel : panels_) {
        auto* view = panel->GetComponent<PanelView>();
        // One panel that wants no mask switches it off for all of them.
        if (view && view->NoMask()) noMask = true;
        if (!top && view && view->StaysOnTop()) top = panel.get();
    }
    if (!top) top = panels_.back().get();
    mask->SetActive(!noMask);
    mask->transform().SetAsLastSibling();
    top->transform().SetAsLastSibling();
}

void AppRoot::SetCoverOpacity(float opacity) {
    // The value is remembered even when there is no cover image to show it.
    coverOpacity_ = opacity;
    if (!coverImage) return;
    if (auto* graphic = coverImage->GetComponent<engine::Graphic>()) {
        engine::Color color = graphic->color();
        color.a = opacity;
        graphic->SetColor(color);
    }
}

engine::Routine AppRoot::ReadyScene() {
    // Made transparent before it is switched on, so the cover does not flash at an earlier
    // opacity.
    SetCoverOpacity(0);
    if (coverImage) coverImage->SetActive(true);
    float elapsed = 0;
    while (true) {
        co_await engine::WaitForEndOfFrame();
        elapsed += engine::Time::deltaTime();
        // Halfway through the fade time the opacity is 0.5; the clamp holds it at 1 when the last
        // frame overshoots.
        SetCoverOpacity(engine::Mathf::Clamp01(elapsed / kCoverFadeSeconds));
        if (elapsed >= kCoverFadeSeconds) break;
    }
    SetCoverOpacity(1);
    // Gives the opaque cover one more frame before the caller swaps anything behind it.
    co_await nullptr;
}

engine::Routine AppRoot::TweenScene() {
    SetCoverOpacity(1);
    float elapsed = 0;
    while (true) {
        co_await engine::WaitForEndOfFrame();
        elapsed += engine::Time::deltaTime();
        // The reverse ramp: a quarter of the way through, the opacity is 0.75.
        SetCoverOpacity(engine::Mathf::Clamp01(1 - elapsed / kCoverFadeSeconds));
        if (elapsed >= kCoverFadeSeconds) break;
    }
    SetCoverOpacity(0);
    co_await nullptr;
    // Switched off only once fully transparent; ReadyScene switches it on again.
    if (coverImage) coverImage->SetActive(false);
}

}  // namespace Reward
