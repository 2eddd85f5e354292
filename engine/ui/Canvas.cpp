/*
 * Keeps the list of enabled canvases and fits root canvases to the screen. Nesting is worked out
 * on demand by walking up the transform parents, where disabled canvases are passed over, so a
 * canvas may become a root when those above it are disabled. A root is driven when it is enabled,
 * when its scale changes and in ForceUpdateCanvases, which runs the scaler first, then the root
 * rectangle, then the layout groups.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {

std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

std::vector<std::string>& SortingLayers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

// A reference tests false once its canvas is destroyed; callers prune before they dereference
// entries.
void Prune(std::vector<Ref<Canvas>>& canvases) {
    canvases.erase(std::remove_if(canvases.begin(), canvases.end(), [](const Ref<Canvas>& c) { return !c; }),
                   canvases.end());
}

}  // namespace

RenderMode Canvas::renderMode() const {
    // Nested canvases draw the way their root does.
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        const Canvas* above = t->gameObject().GetComponent<Canvas>();
        if (above && above->isActiveAndEnabled())
            return const_cast<Canvas*>(above)->rootCanvas()->renderMode_;
    }
    return renderMode_;
}

int Canvas::sortingLayerIndex() const {
    const auto& layers = SortingLayers();
    const auto found = std::find(layers.begin(), layers.end(), sortingLayerName_);
    // Unknown names share index 0 with whichever layer is listed first, which need not be
    // "Default".
    return found == layers.end() ? 0 : static_cast<int>(found - layers.begin());
}

void Canvas::SetScaleFactor(float factor) {
    // DriveRootRect divides the screen size by this factor, so zero and negative values are
    // dropped and the old factor stays.
    if (factor <= 0.0f) return;
    scaleFactor_ = factor;
    // A disabled canvas just stores the factor; OnEnable applies it.
    if (isActiveAndEnabled() && isRootCanvas()) DriveRootRect();
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        const Canvas* above = t->gameObject().GetComponent<Canvas>();
        if (above && above->isActiveAndEnabled()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        Canvas* above = t->gameObject().GetComponent<Canvas>();
        // The walk goes on to the top, so the outermost enabled canvas wins, not the nearest.
        if (above && above->isActiveAndEnabled()) root = above;
    }
    return root;
}

Canvas* Canvas::sortingCanvas() {
    if (overrideSorting_) return this;
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        Canvas* above = t->gameObject().GetComponent<Canvas>();
        // The nearest enabled canvas above decides in turn, so the search ends at the first one
        // that overrides or at the root. Under a root of order 0, a canvas overriding with order 5
        // gives 5 to the plain canvases nested in it.
        if (above && above->isActiveAndEnabled()) return above->sortingCanvas();
    }
    return this;
}

int Canvas::effectiveSortingOrder() {
    return sortingCanvas()->sortingOrder_;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

void Canvas::OnEnable() {
    auto& canvases = Registry();
    Prune(canvases);
    canvases.emplace_back(this);
    UiRenderer::Install();
    if (isRootCanvas()) {
        // The scaler goes first because it may change the scale factor that the rectangle is
        // computed from.
        if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
            scaler->Handle();
        DriveRootRect();
    }
}

void Canvas::OnDisable() {
    auto& canvases = Registry();
    canvases.erase(std::remove_if(canvases.begin(), canvases.end(),
                                  [this](const Ref<Canvas>& c) { return !c || c.get() == this; }),
                   canvases.end());
}

void Canvas::DriveRootRect() {
    // Reading the own field is enough here, since callers check for a root first and a root's mode
    // is its own.
    if (renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rect = rectTransform();
    if (!rect) return;
    const float scale = scaleFactor_;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // Only touch what changed, so an unchanged screen does not re-place the whole tree every frame.
    if (rect->anchorMin() != Vector2::zero) rect->SetAnchorMin(Vector2::zero);
    if (rect->anchorMax() != Vector2::zero) rect->SetAnchorMax(Vector2::zero);
    if (rect->pivot() != Vector2(0.5f, 0.5f)) rect->SetPivot(Vector2(0.5f, 0.5f));
    const Vector3 wantedScale(scale, scale, scale);
    if (rect->localScale() != wantedScale) rect->SetLocalScale(wantedScale);
    // Size times scale gives the screen again: 1920 x 1080 at scale 2 becomes a 960 x 540
    // rectangle scaled by 2. Children therefore lay out in 960 x 540 units.
    const Vector2 size = screen / scale;
    if (rect->sizeDelta() != size) rect->SetSizeDelta(size);
    // The pivot is in the middle, so the rectangle is placed by the screen's centre, in unscaled
    // pixels: (960, 540) for 1920 x 1080.
    const Vector2 center = screen * 0.5f;
    if (rect->anchoredPosition() != center || rect->localPosition().z != 0.0f) {
        rect->SetAnchoredPosition(center);
        if (rect->localPosition().z != 0.0f) rect->SetLocalPosition(Vector3(center.x, center.y, 0.0f));
    }
}

void Canvas::ForceUpdateCanvases() {
    auto& canvases = Registry();
    Prune(canvases);
    for (const Ref<Canvas>& ref : canvases) {
        Canvas* canvas = ref.get();
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
            scaler->Handle();
        canvas->DriveRootRect();
    }
    // Comes last, so the groups are laid out against root sizes that are already up to date.
    LayoutGroup::UpdateAll();
}

const std::vector<Ref<Canvas>>& Canvas::activeCanvases() {
    Prune(Registry());
    // This is the live list itself: enabling or disabling a canvas while walking it changes it, so
    // copy it first if that can happen.
    return Registry();
}

void Canvas::SetSortingLayers(std::vector<std::string> names) {
    // Put at the front when missing, so {"HUD"} becomes {"Default", "HUD"}; a list that names it
    // keeps its own order.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    SortingLayers() = std::move(names);
}

}  // namespace engine
