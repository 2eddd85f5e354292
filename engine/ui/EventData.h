#pragma once
// What the event system hands to handlers: the pointer, what it hit and what it pressed.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    // Position in the drawing order (higher is nearer the front).
    int depth = -1;
    int sortingOrder = 0;
    Vector2 screenPosition;
    bool isValid() const { return gameObject.alive(); }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
public:
    int pointerId = -1;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    // The handler that received the press (or would receive the click).
    Ref<GameObject> pointerPress;
    // The object hit at press, whether or not it handles anything.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Every object that got an enter and no exit yet.
    std::vector<Ref<GameObject>> hovered;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
