/*
 * Pins down how anchors, pivot, size delta and anchored position combine into a rectangle, and how
 * that rectangle maps to world and screen space. The tests hang rectangles under an 800x600 canvas
 * whose bottom-left corner is the world origin and whose centre is (400, 300). They set values
 * through one property and read them back through another, such as offsets after a size change or
 * the anchored position after a world move. New rectangles are anchored and pivoted at the centre
 * unless a test changes that.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using namespace engine;
using uitest::RectOf;

class RectTransformTest : public uitest::UiTest {};

// Compares with a tolerance of 0.001 per axis, since rotation and scaling leave rounding errors
// that an exact comparison would reject. The label tells apart several corners checked in one
// test.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

TEST_F(RectTransformTest, WorldCornersRunBottomLeftTopLeftTopRightBottomRight) {
    Canvas& canvas = MakeCanvas("Canvas");
    GameObject& panel = GameObject::Create<RectTransform>("Panel", &canvas.transform());
    RectTransform& rect = RectOf(panel);
    rect.SetSizeDelta(Vector2(200, 100));
    rect.SetPivot(Vector2(0.25f, 0.5f));
    rect.SetAnchoredPosition(Vector2(10, 20));

    // The canvas centre is the screen centre (400, 300); the pivot sits 10, 20 from it.
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // The pivot lands at (410, 320). A quarter of the 200 width lies to its left and half of the
    // 100 height below it, which gives 410 - 50 = 360 and 320 - 50 = 270.
    ExpectNear(corners[0], Vector3(360, 270, 0), "bottom-left");
    ExpectNear(corners[1], Vector3(360, 370, 0), "top-left");
    ExpectNear(corners[2], Vector3(560, 370, 0), "top-right");
    ExpectNear(corners[3], Vector3(560, 270, 0), "bottom-right");

    rect.GetLocalCorners(corners);
    // Local corners are measured from the pivot, so the anchored position has no effect on them.
    ExpectNear(corners[0], Vector3(-50, -50, 0), "local bottom-left");
    ExpectNear(corners[2], Vector3(150, 50, 0), "local top-right");
    const Rect local = rect.rect();
    EXPECT_FLOAT_EQ(local.x, -50);
    EXPECT_FLOAT_EQ(local.y, -50);
    EXPECT_FLOAT_EQ(local.width, 200);
    EXPECT_FLOAT_EQ(local.height, 100);
}

TEST_F(RectTransformTest, WorldCornersFollowParentScaleAndRotation) {
    Canvas& canvas = MakeCanvas("Canvas");
    GameObject& holder = GameObject::Create<RectTransform>("Holder", &canvas.transform());
    RectOf(holder).SetLocalScale(Vector3(2, 2, 1));
    RectOf(holder).SetLocalRotation(Quaternion::Euler(0, 0, 90));
    GameObject& child = GameObject::Create<RectTransform>("Child", &holder.transform());
    RectOf(child).SetSizeDelta(Vector2(10, 20));

    Vector3 corners[4];
    RectOf(child).GetWorldCorners(corners);
    // Rotating by +90 degrees about Z turns local (-5, -10) into (10, -5), scaled by 2.
    ExpectNear(corners[0], Vector3(420, 290, 0), "bottom-left");
    // Corner indices belong to the rectangle, not to the screen: after the quarter turn the local
    // top-right (5, 10) becomes (-10, 5), then (-20, 10) when scaled, and ends up left of corner
    // 0.
    ExpectNear(corners[2], Vector3(380, 310, 0), "top-right");
}

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentSize) {
    Canvas& canvas = MakeCanvas("Canvas");
    GameObject& panel = GameObject::Create<RectTransform>("Panel", &canvas.transform());
    RectTransform& rect = RectOf(panel);
    rect.SetAnchorMin(Vector2(0, 0));
    rect.SetAnchorMax(Vector2(1, 1));
    rect.SetSizeDelta(Vector2(-20, -40));
    EXPECT_FLOAT_EQ(rect.rect().width, 780);
    EXPECT_FLOAT_EQ(rect.rect().height, 560);
    // On stretched anchors the size delta is added to the parent's size, 800 - 20 = 780. The
    // centred pivot splits the loss evenly, 10 on the left and right and 20 at the top and bottom.
    EXPECT_EQ(rect.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect.offsetMax(), Vector2(-10, -20));

    Screen::SetSize(400, 300);
    Canvas::ForceUpdateCanvases();
    // The same size delta now applies to a canvas 400 wide, and the margins stay as they were.
    EXPECT_FLOAT_EQ(rect.rect().width, 380);
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    ExpectNear(corners[0], Vector3(10, 20, 0), "bottom-left after resize");
    ExpectNear(corners[2], Vector3(390, 280, 0), "top-right after resize");
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchorsMoveTheEdges) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = RectOf(GameObject::Create<RectTransform>("Panel", &canvas.transform()));
    rect.SetAnchorMin(Vector2(0, 0));
    rect.SetAnchorMax(Vector2(1, 0));
    rect.SetOffsetMin(Vector2(5, 10));
    rect.SetOffsetMax(Vector2(-5, 60));
    EXPECT_FLOAT_EQ(rect.rect().width, 790);
    EXPECT_FLOAT_EQ(rect.rect().height, 50);

    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rect.rect().width, 100);
    // The anchors still span the full 800 units, so a width of 100 has to be stored as 100 - 800.
    EXPECT_FLOAT_EQ(rect.sizeDelta().x, -700);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = RectOf(GameObject::Create<RectTransform>("Panel", &canvas.transform()));
    rect.SetAnchorMin(Vector2(0, 0));
    rect.SetAnchorMax(Vector2(0, 0));
    rect.SetAnchoredPosition(Vector2(100, 50));
    EXPECT_EQ(rect.position(), Vector3(100, 50, 0));

    rect.SetPosition(Vector3(150, 80, 0));
    EXPECT_EQ(rect.anchoredPosition(), Vector2(150, 80));
    rect.SetLocalPosition(Vector3(0, 0, 0));
    // Local position is measured from the canvas pivot at its centre, while the anchored position
    // counts from the bottom-left anchor. Local zero is therefore (400, 300) from the anchor.
    EXPECT_EQ(rect.anchoredPosition(), Vector2(400, 300));
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredValuesOrWorldPosition) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& left = RectOf(GameObject::Create<RectTransform>("Left", &canvas.transform()));
    left.SetAnchoredPosition(Vector2(-200, 0));
    RectTransform& right = RectOf(GameObject::Create<RectTransform>("Right", &canvas.transform()));
    right.SetAnchoredPosition(Vector2(200, 0));
    RectTransform& item = RectOf(GameObject::Create<RectTransform>("Item", &left));
    item.SetAnchoredPosition(Vector2(5, 5));

    item.SetParent(&right, false);
    EXPECT_EQ(item.anchoredPosition(), Vector2(5, 5));
    // Right is centred at (600, 300), and the kept offset of (5, 5) is applied from there, so the
    // item moves on screen.
    EXPECT_EQ(item.position(), Vector3(605, 305, 0));

    item.SetParent(&left, true);
    EXPECT_EQ(item.position(), Vector3(605, 305, 0));
    // This time the world position is kept and the offset is recomputed from Left's centre at
    // (200, 300): 605 - 200 = 405 and 305 - 300 = 5.
    EXPECT_EQ(item.anchoredPosition(), Vector2(405, 5));
}

TEST_F(RectTransformTest, ScreenPointHelpersUseTheRectangle) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rect = RectOf(GameObject::Create<RectTransform>("Panel", &canvas.transform()));
    rect.SetSizeDelta(Vector2(100, 100));  // centred: 350..450 x 250..350

    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, Vector2(410, 290), nullptr, local));
    EXPECT_EQ(local, Vector2(10, -10));
    // Apart from the centre, the points lie one pixel inside or outside an edge, so a rectangle
    // wrong by more than a pixel there is noticed.
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {{{400, 300}, true}, {{351, 349}, true}, {{349, 300}, false}, {{400, 351}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rect, c.point), c.inside)
            << "point " << c.point.x << "," << c.point.y;
    }
}

}  // namespace
