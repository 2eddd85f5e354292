/*
 * UiTest gives each test a clean engine, screen and pointer state, and its static builders
 * assemble the scene. A typical pointer test makes an event system and a canvas, adds images, then
 * feeds PointerState values from At to the event system. Results are read from a Recorder's log
 * or, for plain hit tests, from TopHit.
 */
#pragma once
// Small builders shared by the UI tests: an 800x600 screen, canvases, images placed in screen pixels
// and a component that records the pointer events it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;

inline RectTransform& RectOf(GameObject& object) {
    // The cast is unchecked, so the object must have been created with a RectTransform. One made
    // by plain GameObject::Create, such as the event system's, must not be passed here.
    return static_cast<RectTransform&>(object.transform());
}

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine, the pointer source and the screen are global, so state left by an earlier
        // test is cleared first. Fixtures that override SetUp call this one before they build
        // objects.
        Engine::Reset();
        Screen::SetSize(800, 600);
        PointerSource::Install(nullptr);
        PointerSource::manual().Reset();
    }
    void TearDown() override {
        Engine::Reset();
        PointerSource::manual().Reset();
        Screen::Reset();
    }

    static Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0, bool raycaster = true,
                              Transform* parent = nullptr) {
        GameObject& object = GameObject::Create<RectTransform>(name, parent);
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        // The raycaster is what lets hit tests find the canvas's graphics. Pass false for a canvas
        // that should be drawn but not hit.
        if (raycaster) object.AddComponent<GraphicRaycaster>();
        return canvas;
    }

    // An image covering the screen rectangle (x, y, width, height) when its canvas fills the screen.
    static Image& MakeImage(const std::string& name, Transform& parent, float x, float y, float width,
                            float height) {
        GameObject& object = GameObject::Create<RectTransform>(name, &parent);
        RectTransform& rect = RectOf(object);
        // Anchors and pivot at the bottom-left make x and y an offset from the parent's corner.
        // Under a nested parent they are relative to it: 50 inside an image placed at 100 starts
        // at 150.
        rect.SetAnchorMin(Vector2::zero);
        rect.SetAnchorMax(Vector2::zero);
        rect.SetPivot(Vector2::zero);
        rect.SetSizeDelta(Vector2(width, height));
        rect.SetAnchoredPosition(Vector2(x, y));
        return object.AddComponent<Image>();
    }

    // An empty rectangle filling its parent.
    static RectTransform& MakeFullPanel(const std::string& name, Transform& parent) {
        RectTransform& rect = RectOf(GameObject::Create<RectTransform>(name, &parent));
        rect.SetAnchorMin(Vector2::zero);
        rect.SetAnchorMax(Vector2::one);
        // On fully stretched anchors the size delta is the difference from the parent's size, so
        // zero means an exact fit.
        rect.SetSizeDelta(Vector2::zero);
        return rect;
    }

    static EventSystem& MakeEventSystem() {
        return GameObject::Create("EventSystem").AddComponent<EventSystem>();
    }

    // The name of the top-most object hit at the point, or "" when nothing is hit.
    static std::string TopHit(const Vector2& point) {
        std::vector<RaycastResult> hits;
        // Uses the current event system, so MakeEventSystem has to be called before this.
        EventSystem::current()->RaycastAll(point, hits);
        return hits.empty() ? std::string() : hits.front().gameObject->name();
    }
};

// Writes "<event>:<object>" into a shared log for every pointer event it receives.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // The log is held by reference and must outlive the component. Sharing one log among recorders
    // keeps the order of events across objects.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData& data) override {
        Write("click");
        lastClickCount = data.clickCount;
    }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnBeginDrag(PointerEventData&) override { Write("begindrag"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("enddrag"); }
    // Holds the count from the latest click and stays 0 until there is one.
    int lastClickCount = 0;

private:
    void Write(const char* event) { log_.push_back(std::string(event) + ":" + gameObject().name()); }
    std::vector<std::string>& log_;
};

// Describes the pointer at one moment. A click takes two states at the same point, first held and
// then released.
inline PointerState At(float x, float y, bool held) {
    PointerState state;
    state.position = Vector2(x, y);
    state.held = held;
    state.present = true;
    return state;
}

}  // namespace uitest
