/*
 * Checks which graphic a pointer position hits and which events follow from it. The raycast tests
 * use TopHit, which gives the name of the frontmost hit object or an empty string. The event tests
 * feed pointer states to ProcessPointer, or step frames so that the system reads PointerSource
 * itself, while Recorder components write entries such as "down:A" to the fixture's log. Because
 * one log is shared by the recorders of a test, comparing it checks the order of events between
 * objects as well as their number.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using namespace engine;
using uitest::At;
using uitest::Recorder;
using uitest::RectOf;

class EventSystemTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        system = &MakeEventSystem();
        canvas = &MakeCanvas("Canvas");
    }
    // Adds a recorder to the object that owns the given component. It writes to the fixture's log,
    // so the log can be read after the pointer steps.
    Recorder& Record(Component& target) { return target.gameObject().AddComponent<Recorder>(log); }

    EventSystem* system = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

// Rejects every hit on the right half of its rectangle.
class LeftHalfOnly : public Behaviour, public ICanvasRaycastFilter {
public:
    // The limit of 150 is the middle of an image that spans 100 to 200 in x, as Front does in the
    // filter test. With an image placed elsewhere it would no longer split it in half.
    bool IsRaycastLocationValid(const Vector2& point) const override { return point.x < 150; }
};

TEST_F(EventSystemTest, LaterSiblingIsHitOnTop) {
    MakeImage("Back", canvas->transform(), 100, 100, 100, 100);
    MakeImage("Front", canvas->transform(), 150, 150, 100, 100);
    // The images span 100 to 200 and 150 to 250 on both axes, so (175, 175) lies in both, (120,
    // 120) only in Back and (500, 500) in neither.
    EXPECT_EQ(TopHit(Vector2(175, 175)), "Front");
    EXPECT_EQ(TopHit(Vector2(120, 120)), "Back");
    EXPECT_EQ(TopHit(Vector2(500, 500)), "");

    // The first sibling is drawn first, so Front is now behind Back where they overlap.
    RectOf(*GameObject::Find("Front")).SetAsFirstSibling();
    EXPECT_EQ(TopHit(Vector2(175, 175)), "Back");
}

TEST_F(EventSystemTest, ChildrenDrawOverTheirParent) {
    Image& parent = MakeImage("Parent", canvas->transform(), 100, 100, 200, 200);
    MakeImage("Child", parent.transform(), 0, 0, 50, 50);
    MakeImage("Sibling", canvas->transform(), 0, 0, 120, 120);
    // The parent's child is above the parent but below the parent's later sibling.
    EXPECT_EQ(TopHit(Vector2(130, 130)), "Child") << "the child's rect is [300,350) inside the parent";
    // Sibling covers 0 to 120 on both axes, so it wins here, while the points at 130 and 250 lie
    // outside it.
    EXPECT_EQ(TopHit(Vector2(110, 110)), "Sibling");
    EXPECT_EQ(TopHit(Vector2(250, 250)), "Parent");
}

TEST_F(EventSystemTest, CanvasSortOrderDecidesBetweenCanvases) {
    Canvas& high = MakeCanvas("High", 5);
    MakeImage("OnHigh", high.transform(), 100, 100, 100, 100);
    MakeImage("OnLow", canvas->transform(), 100, 100, 100, 100);
    EXPECT_EQ(TopHit(Vector2(150, 150)), "OnHigh");
    // Both images cover the same area, so only the canvas order decides. An order of -1 puts High
    // behind the fixture's canvas.
    high.SetSortingOrder(-1);
    EXPECT_EQ(TopHit(Vector2(150, 150)), "OnLow");
}

TEST_F(EventSystemTest, NestedOverrideCanvasSortsOnItsOwn) {
    Canvas& popup = MakeCanvas("Popup", 10, true, &canvas->transform());
    popup.SetOverrideSorting(true);
    RectTransform& popupRect = RectOf(popup.gameObject());
    // Anchors from zero to one with no size delta make the popup as large as its parent canvas, so
    // its image lands on the same spot as the others.
    popupRect.SetAnchorMin(Vector2::zero);
    popupRect.SetAnchorMax(Vector2::one);
    popupRect.SetSizeDelta(Vector2::zero);
    MakeImage("InPopup", popup.transform(), 100, 100, 100, 100);
    // This later sibling of the popup would cover InPopup if the popup were sorted together with
    // its parent.
    MakeImage("Later", canvas->transform(), 100, 100, 100, 100);
    Canvas& middle = MakeCanvas("Middle", 5);
    MakeImage("OnMiddle", middle.transform(), 100, 100, 100, 100);
    EXPECT_EQ(TopHit(Vector2(150, 150)), "InPopup");
    // Without the override the popup falls back to its root's order, which is below Middle's 5,
    // and its own 10 no longer counts.
    popup.SetOverrideSorting(false);
    EXPECT_EQ(TopHit(Vector2(150, 150)), "OnMiddle");
}

TEST_F(EventSystemTest, SkippedGraphicsLetHitsThrough) {
    struct Case {
        const char* what;
        void (*apply)(Image& front);
    } cases[] = {
        {"raycastTarget off", [](Image& front) { front.SetRaycastTarget(false); }},
        {"graphic disabled", [](Image& front) { front.SetEnabled(false); }},
        {"object inactive", [](Image& front) { front.gameObject().SetActive(false); }},
        {"canvas group not blocking",
         [](Image& front) { front.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }},
        {"parent canvas group not blocking",
         [](Image& front) {
             front.transform().parent()->gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         }},
    };
    for (const Case& c : cases) {
        // The reset discards the scene from SetUp or from the previous case, so the system and
        // canvas pointers must be set again before they are used.
        Engine::Reset();
        system = &MakeEventSystem();
        canvas = &MakeCanvas("Canvas");
        MakeImage("Back", canvas->transform(), 100, 100, 100, 100);
        // The holder sits between the canvas and Front only. A group added to it in the last case
        // therefore reaches Front but not Back.
        RectTransform& holder = MakeFullPanel("Holder", canvas->transform());
        Image& front = MakeImage("Front", holder, 100, 100, 100, 100);
        // Front has to be hit before the change is applied; otherwise a hit on Back afterwards
        // would prove nothing.
        ASSERT_EQ(TopHit(Vector2(150, 150)), "Front") << c.what;
        c.apply(front);
        EXPECT_EQ(TopHit(Vector2(150, 150)), "Back") << c.what;
    }
}

TEST_F(EventSystemTest, GroupIgnoringParentsBlocksAgain) {
    MakeImage("Back", canvas->transform(), 100, 100, 100, 100);
    RectTransform& holder = MakeFullPanel("Holder", canvas->transform());
    holder.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Image& front = MakeImage("Front", holder, 100, 100, 100, 100);
    EXPECT_EQ(TopHit(Vector2(150, 150)), "Back");
    // The new group blocks raycasts by default and ends the walk at itself, so the holder's
    // setting no longer reaches Front.
    front.gameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    EXPECT_EQ(TopHit(Vector2(150, 150)), "Front");
}

TEST_F(EventSystemTest, RaycastFilterCanRejectAPoint) {
    MakeImage("Back", canvas->transform(), 100, 100, 100, 100);
    Image& front = MakeImage("Front", canvas->transform(), 100, 100, 100, 100);
    front.gameObject().AddComponent<LeftHalfOnly>();
    EXPECT_EQ(TopHit(Vector2(120, 150)), "Front");
    EXPECT_EQ(TopHit(Vector2(180, 150)), "Back");
}

TEST_F(EventSystemTest, CanvasWithoutRaycasterIsNotHit) {
    // An order of 5 would put this canvas in front, but the false argument leaves it without a
    // raycaster, so the hit goes to the canvas behind.
    Canvas& bare = MakeCanvas("Bare", 5, false);
    MakeImage("OnBare", bare.transform(), 100, 100, 100, 100);
    MakeImage("OnCanvas", canvas->transform(), 100, 100, 100, 100);
    EXPECT_EQ(TopHit(Vector2(150, 150)), "OnCanvas");
}

TEST_F(EventSystemTest, ReleaseOverAnotherObjectSendsUpToThePressedOneAndNoClick) {
    Record(MakeImage("A", canvas->transform(), 0, 0, 100, 100));
    Record(MakeImage("B", canvas->transform(), 200, 0, 100, 100));
    system->ProcessPointer(At(50, 50, true));
    system->ProcessPointer(At(250, 50, false));
    // The release goes to A, which took the press, although the pointer is already over B. The
    // hover change is handled after it, and there is no click because press and release hit
    // different objects.
    EXPECT_EQ(log, (std::vector<std::string>{"enter:A", "down:A", "up:A", "exit:A", "enter:B"}));
}

TEST_F(EventSystemTest, ReleaseOverThePressedObjectClicks) {
    Record(MakeImage("A", canvas->transform(), 0, 0, 100, 100));
    system->ProcessPointer(At(50, 50, true));
    // The pointer moves about 11 pixels, but in the same step as the release, so a click is
    // expected and no drag.
    system->ProcessPointer(At(60, 55, false));
    EXPECT_EQ(log, (std::vector<std::string>{"enter:A", "down:A", "up:A", "click:A"}));
}

TEST_F(EventSystemTest, EventsGoToTheFirstHandlerAbove) {
    Image& parent = MakeImage("Parent", canvas->transform(), 0, 0, 200, 200);
    Record(parent);
    MakeImage("Child", parent.transform(), 0, 0, 50, 50);
    system->ProcessPointer(At(10, 10, true));
    system->ProcessPointer(At(10, 10, false));
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Parent", "down:Parent", "up:Parent", "click:Parent"}));
    // Child has no handler, so the events went up to Parent, yet the raycast result still names
    // the object that was really hit.
    EXPECT_EQ(system->pointerEventData().pointerCurrentRaycast.gameObject->name(), "Child");
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredObject) {
    Image& a = MakeImage("A", canvas->transform(), 0, 0, 100, 100);
    Record(a);
    Record(MakeImage("B", canvas->transform(), 200, 0, 100, 100));
    system->ProcessPointer(At(50, 50, false));
    EXPECT_TRUE(system->IsPointerOverGameObject());
    // Moving within A must not send a second enter.
    system->ProcessPointer(At(55, 50, false));
    system->ProcessPointer(At(250, 50, false));
    system->ProcessPointer(At(500, 500, false));
    EXPECT_FALSE(system->IsPointerOverGameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"enter:A", "exit:A", "enter:B", "exit:B"}));
}

TEST_F(EventSystemTest, MovingBetweenChildrenKeepsTheCommonParentEntered) {
    Image& parent = MakeImage("Parent", canvas->transform(), 0, 0, 300, 100);
    Record(parent);
    Record(MakeImage("Left", parent.transform(), 0, 0, 100, 100));
    Record(MakeImage("Right", parent.transform(), 200, 0, 100, 100));
    system->ProcessPointer(At(50, 50, false));
    system->ProcessPointer(At(250, 50, false));
    // Enter runs from the hovered child up to its parent. When the pointer moves to Right, exit
    // stops below the shared parent, so Parent gets neither an exit nor a second enter.
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Left", "enter:Parent", "exit:Left", "enter:Right"}));
}

TEST_F(EventSystemTest, DragStartsAfterTheThreshold) {
    Recorder& recorder = Record(MakeImage("A", canvas->transform(), 0, 0, 300, 300));
    (void)recorder;
    system->ProcessPointer(At(50, 50, true));
    system->ProcessPointer(At(55, 50, true));  // 5 px: below the 10 px threshold
    EXPECT_EQ(std::count(log.begin(), log.end(), "begindrag:A"), 0);
    // At 20 pixels from the press the drag begins, and the same step also sends the first drag
    // event. The move to 80 sends the second.
    system->ProcessPointer(At(70, 50, true));
    system->ProcessPointer(At(80, 50, true));
    system->ProcessPointer(At(80, 50, false));
    // A drag does not cancel the click here, since the release is still over A. The order at the
    // end is up, click, enddrag.
    EXPECT_EQ(log, (std::vector<std::string>{"enter:A", "down:A", "begindrag:A", "drag:A", "drag:A", "up:A",
                                             "click:A", "enddrag:A"}));
}

TEST_F(EventSystemTest, ReadsThePointerSeamOncePerFrame) {
    Record(MakeImage("A", canvas->transform(), 0, 0, 100, 100));
    Engine::StepFrames(1);
    EXPECT_TRUE(log.empty()) << "an idle seam sends nothing";
    PointerSource::manual().Press(Vector2(50, 50));
    // The button is held for two frames but gives a single down, because only changes of state
    // send events.
    Engine::StepFrames(2);
    PointerSource::manual().Release();
    Engine::StepFrames(1);
    // Release leaves the pointer over A, so exit comes only once Lift takes the pointer away. Each
    // change gets its own frame, as the source is read once per frame.
    PointerSource::manual().Lift();
    Engine::StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter:A", "down:A", "up:A", "click:A", "exit:A"}));
}

TEST_F(EventSystemTest, DoubleClickCountsClicks) {
    Recorder& recorder = Record(MakeImage("A", canvas->transform(), 0, 0, 100, 100));
    system->ProcessPointer(At(50, 50, true));
    system->ProcessPointer(At(50, 50, false));
    EXPECT_EQ(recorder.lastClickCount, 1);
    Engine::StepFrames(1);
    system->ProcessPointer(At(50, 50, true));
    system->ProcessPointer(At(50, 50, false));
    // A second click on the same spot one frame later goes on counting instead of starting again
    // at 1.
    EXPECT_EQ(recorder.lastClickCount, 2);
}

TEST_F(EventSystemTest, HandlerDestroyingItsObjectDoesNotBreakTheStep) {
    class Closer : public Behaviour, public IPointerClickHandler {
    public:
        // The object is destroyed while the system is still in the middle of delivering the click
        // to it.
        void OnPointerClick(PointerEventData&) override { Object::DestroyImmediate(&gameObject()); }
    };
    Image& image = MakeImage("A", canvas->transform(), 0, 0, 100, 100);
    image.gameObject().AddComponent<Closer>();
    system->ProcessPointer(At(50, 50, true));
    system->ProcessPointer(At(50, 50, false));
    // This further step makes the system compare the new hit with its last hovered object, which
    // no longer exists.
    system->ProcessPointer(At(60, 50, false));
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_FALSE(system->IsPointerOverGameObject());
}

}  // namespace
