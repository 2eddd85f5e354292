#pragma once
// Turns the pointer into UI events, once per frame (early in Update), and keeps the selection.
//
// Each step: the pointer is hit-tested against every canvas with a GraphicRaycaster (top-most
// graphic in drawing order wins); a press sends pointer-down to the first handler walking up from
// the hit; a release sends pointer-up to that same pressed object and a click only when released
// over the same click handler; enter/exit follow the hovered object and its parents; dragging
// starts after `pixelDragThreshold` pixels. The pointer comes from PointerSource::current();
// tests may call ProcessPointer directly instead.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/PointerSource.h"

namespace engine {

class GameObject;

class EventSystem : public Behaviour {
public:
    // The first enabled event system, or null.
    static EventSystem* current();

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* selected);
    bool alreadySelecting() const { return selecting_; }

    // Whether the pointer is over a UI object that can be hit.
    bool IsPointerOverGameObject() const { return pointer_.pointerEnter.alive(); }

    // Everything under the point, front first (lays the canvases out first).
    void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results);

    // Runs one step of the pointer with the given state, now.
    void ProcessPointer(const PointerState& state);
    // Sends text typed this frame to the selected object.
    void ProcessText(const std::string& text);

    const PointerEventData& pointerEventData() const { return pointer_; }

protected:
    int ExecutionOrder() const override { return -1000; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ProcessPress(bool pressed, bool released, GameObject* over);
    void ProcessDrag();
    void HandlePointerExitAndEnter(GameObject* newEnter);
    void Release(GameObject* over);

    PointerEventData pointer_;
    std::vector<RaycastResult> hits_;
    Ref<GameObject> selected_;
    int pixelDragThreshold_ = 10;
    bool held_ = false;
    bool hadPointer_ = false;
    bool sourceHadPointer_ = false;
    bool selecting_ = false;
};

}  // namespace engine
