#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiDrawOrder.h"

namespace engine {
namespace {

std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

constexpr float kDoubleClickTime = 0.3f;

GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* x = &a->transform(); x; x = x->parent()) {
        for (Transform* y = &b->transform(); y; y = y->parent()) {
            if (x == y) return &x->gameObject();
        }
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    for (const Ref<EventSystem>& ref : Systems()) {
        if (ref && ref->isActiveAndEnabled()) return ref.get();
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& systems = Systems();
    systems.erase(
        std::remove_if(systems.begin(), systems.end(), [](const Ref<EventSystem>& s) { return !s; }),
        systems.end());
    systems.emplace_back(this);
    if (systems.size() > 1)
        Debug::LogWarning("More than one EventSystem is enabled; only the first one runs");
}

void EventSystem::OnDisable() {
    auto& systems = Systems();
    systems.erase(std::remove_if(systems.begin(), systems.end(),
                                 [this](const Ref<EventSystem>& s) { return !s || s.get() == this; }),
                  systems.end());
}

void EventSystem::Update() {
    if (current() != this) return;
    PointerSource& source = PointerSource::current();
    const PointerState state = source.pointer();
    // An idle source (no pointer ever) leaves pointers injected by tests alone.
    if (state.present || sourceHadPointer_) ProcessPointer(state);
    sourceHadPointer_ = state.present;
    const std::string text = source.TakeText();
    if (!text.empty()) ProcessText(text);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (selecting_) {
        Debug::LogError("SetSelectedGameObject called while already selecting ",
                        selected ? selected->name() : std::string("nothing"));
        return;
    }
    if (selected_.get() == selected) return;
    selecting_ = true;
    BaseEventData data;
    if (GameObject* old = selected_.get())
        ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
    selected_ = selected;
    if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

void EventSystem::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    UiDrawOrder::Collect();
    results.clear();
    GraphicRaycaster::RaycastAll(screenPoint, results);
}

void EventSystem::ProcessText(const std::string& text) {
    GameObject* selected = selected_.get();
    if (!selected) return;
    for (const auto& component : selected->components()) {
        auto* handler = dynamic_cast<ITextInputHandler*>(component.get());
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (handler && (!behaviour || behaviour->isActiveAndEnabled())) handler->OnTextInput(text);
    }
}

void EventSystem::ProcessPointer(const PointerState& state) {
    if (!state.present) {
        // The finger left: finish a press where it was, then nothing is hovered.
        if (held_) {
            held_ = false;
            Release(pointer_.pointerCurrentRaycast.gameObject.get());
        }
        if (hadPointer_) HandlePointerExitAndEnter(nullptr);
        hadPointer_ = false;
        pointer_.pointerCurrentRaycast.Clear();
        return;
    }
    pointer_.delta = hadPointer_ ? state.position - pointer_.position : Vector2::zero;
    pointer_.position = state.position;
    pointer_.button = InputButton::Left;
    pointer_.pointerId = -1;
    RaycastAll(state.position, hits_);
    pointer_.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    GameObject* over = pointer_.pointerCurrentRaycast.gameObject.get();

    const bool pressed = state.held && !held_;
    const bool released = !state.held && held_;
    held_ = state.held;
    hadPointer_ = true;
    // A touch that lands enters its target before pressing it.
    if (pressed) HandlePointerExitAndEnter(over);
    ProcessPress(pressed, released, over);
    HandlePointerExitAndEnter(pointer_.pointerCurrentRaycast.gameObject.get());
    ProcessDrag();
}

void EventSystem::ProcessPress(bool pressed, bool released, GameObject* over) {
    if (pressed) {
        pointer_.Reset();
        pointer_.eligibleForClick = true;
        pointer_.delta = Vector2::zero;
        pointer_.dragging = false;
        pointer_.useDragThreshold = true;
        pointer_.pressPosition = pointer_.position;
        pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;

        // Pressing elsewhere drops the selection unless the new target takes it.
        if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get())
            SetSelectedGameObject(nullptr);

        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, pointer_, &IPointerDownHandler::OnPointerDown);
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

        const float now = Time::unscaledTime();
        if (newPressed && newPressed == pointer_.lastPress.get() &&
            now - pointer_.clickTime < kDoubleClickTime) {
            ++pointer_.clickCount;
        } else {
            pointer_.clickCount = 1;
        }
        pointer_.clickTime = now;
        pointer_.pointerPress = newPressed;
        pointer_.rawPointerPress = over;
        pointer_.lastPress = newPressed;

        pointer_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = pointer_.pointerDrag.get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, pointer_, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released) Release(over);
}

void EventSystem::Release(GameObject* over) {
    if (GameObject* press = pointer_.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, pointer_, &IPointerUpHandler::OnPointerUp);

    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* press = pointer_.pointerPress.get();
    if (press && press == clickHandler && pointer_.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(press, pointer_, &IPointerClickHandler::OnPointerClick);
    } else if (pointer_.pointerDrag && pointer_.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, pointer_, &IDropHandler::OnDrop);
    }
    pointer_.eligibleForClick = false;
    pointer_.pointerPress.reset();
    pointer_.rawPointerPress.reset();

    if (GameObject* drag = pointer_.pointerDrag.get(); drag && pointer_.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, pointer_, &IEndDragHandler::OnEndDrag);
    pointer_.dragging = false;
    pointer_.pointerDrag.reset();
}

void EventSystem::ProcessDrag() {
    GameObject* drag = pointer_.pointerDrag.get();
    if (!drag || !pointer_.IsPointerMoving()) return;
    if (!pointer_.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold_);
        if (!pointer_.useDragThreshold ||
            (pointer_.pressPosition - pointer_.position).sqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, pointer_, &IBeginDragHandler::OnBeginDrag);
            pointer_.dragging = true;
        }
    }
    if (!pointer_.dragging) return;
    // A drag takes over from a press on another object: that one is released without a click.
    if (GameObject* press = pointer_.pointerPress.get(); press && press != pointer_.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, pointer_, &IPointerUpHandler::OnPointerUp);
        pointer_.eligibleForClick = false;
        pointer_.pointerPress.reset();
        pointer_.rawPointerPress.reset();
    }
    if (GameObject* target = pointer_.pointerDrag.get())
        ExecuteEvents::Execute<IDragHandler>(target, pointer_, &IDragHandler::OnDrag);
}

void EventSystem::HandlePointerExitAndEnter(GameObject* newEnter) {
    GameObject* oldEnter = pointer_.pointerEnter.get();
    if (!newEnter || !oldEnter) {
        // Everything still hovered gets its exit.
        const auto hovered = pointer_.hovered;
        for (const Ref<GameObject>& ref : hovered) {
            if (GameObject* object = ref.get())
                ExecuteEvents::Execute<IPointerExitHandler>(object, pointer_,
                                                            &IPointerExitHandler::OnPointerExit);
        }
        pointer_.hovered.clear();
        if (!newEnter) {
            pointer_.pointerEnter.reset();
            return;
        }
    }
    if (oldEnter == newEnter && oldEnter) return;

    GameObject* commonRoot = FindCommonRoot(oldEnter, newEnter);
    if (oldEnter) {
        for (Transform* t = &oldEnter->transform(); t; t = t->parent()) {
            if (commonRoot && &t->gameObject() == commonRoot) break;
            GameObject* object = &t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(object, pointer_,
                                                        &IPointerExitHandler::OnPointerExit);
            auto& hovered = pointer_.hovered;
            hovered.erase(
                std::remove_if(hovered.begin(), hovered.end(),
                               [object](const Ref<GameObject>& h) { return !h || h.get() == object; }),
                hovered.end());
        }
    }
    pointer_.pointerEnter = newEnter;
    for (Transform* t = &newEnter->transform(); t; t = t->parent()) {
        if (commonRoot && &t->gameObject() == commonRoot) break;
        GameObject* object = &t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(object, pointer_, &IPointerEnterHandler::OnPointerEnter);
        pointer_.hovered.emplace_back(object);
    }
}

}  // namespace engine
