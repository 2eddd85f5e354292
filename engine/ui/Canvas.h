#pragma once
// The root of a UI tree: how it is drawn over (or in) the scene and in which order.
//
// A root canvas in ScreenSpaceOverlay or ScreenSpaceCamera mode drives its own rectangle: it fills
// the screen, in screen pixels (origin bottom-left), scaled by `scaleFactor` (set by a CanvasScaler).
// Camera mode is laid out and hit-tested like overlay mode; `worldCamera` and `planeDistance` are
// kept for the back end, which may draw the canvas in front of that camera. A WorldSpace canvas
// keeps the rectangle it is given and is projected to the screen through UiProjection.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class RectTransform;

class Canvas : public Behaviour {
public:
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // A nested canvas with override sorting is drawn (and hit) by its own sorting order.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    // Index of the sorting layer in the order set by SetSortingLayers; 0 for unknown names.
    int sortingLayerIndex() const;

    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    // The camera of a ScreenSpaceCamera or WorldSpace canvas (a render Camera component).
    Component* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Component* camera) { worldCamera_ = camera; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform* rectTransform() const;

    // Lays out every root canvas (screen size, scale factor) and every layout group now.
    static void ForceUpdateCanvases();
    // Enabled canvases, in the order they were enabled.
    static const std::vector<Ref<Canvas>>& activeCanvases();
    // Sorting layer names from back to front; "Default" is always known.
    static void SetSortingLayers(std::vector<std::string> names);

    // The sorting order actually used: the root's unless this canvas overrides it.
    int effectiveSortingOrder();
    // The canvas whose order this one is drawn with (itself when root or overriding).
    Canvas* sortingCanvas();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DriveRootRect();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    std::string sortingLayerName_ = "Default";
    float scaleFactor_ = 1.0f;
    Ref<Component> worldCamera_;
    float planeDistance_ = 100.0f;
};

}  // namespace engine
