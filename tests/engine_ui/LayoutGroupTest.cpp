/*
 * Lays out children in a row or column and compares their world corners and sizes with sums worked
 * out by hand. The fixture puts the row's bottom-left corner at the world origin, so an expected
 * position is simply padding plus the sizes and spacing before it. Each test adds the group and
 * its children first, then forces a canvas update and reads the results. The cases cover children
 * that keep their sizes, widths handed out by the group, and heights taken from text.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using uitest::RectOf;

class LayoutGroupTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // The base set-up resets the engine and sizes the screen, so the scene has to be built
        // after it.
        UiTest::SetUp();
        canvas = &MakeCanvas("Canvas");
        GameObject& row = GameObject::Create<RectTransform>("Row", &canvas->transform());
        rowRect = &RectOf(row);
        // With both anchors on one point the size delta is the real size, and the zero pivot makes
        // the row cover 0..400 by 0..100 in world units.
        rowRect->SetAnchorMin(Vector2::zero);
        rowRect->SetAnchorMax(Vector2::zero);
        rowRect->SetPivot(Vector2::zero);
        rowRect->SetSizeDelta(Vector2(400, 100));
    }
    RectTransform& Child(const std::string& name, Vector2 size) {
        RectTransform& rect = RectOf(GameObject::Create<RectTransform>(name, rowRect));
        rect.SetSizeDelta(size);
        return rect;
    }
    static Vector3 BottomLeft(const RectTransform& rect) {
        Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return corners[0];
    }
    Canvas* canvas = nullptr;
    RectTransform* rowRect = nullptr;
};

TEST_F(LayoutGroupTest, HorizontalPlacesChildrenWithPaddingAndSpacing) {
    HorizontalLayoutGroup& group = rowRect->gameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetPadding(RectOffset{10, 10, 5, 5});
    group.SetSpacing(20);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    group.SetChildAlignment(TextAnchor::UpperLeft);
    RectTransform& a = Child("A", Vector2(50, 40));
    RectTransform& b = Child("B", Vector2(60, 30));
    RectTransform& hidden = Child("Hidden", Vector2(70, 30));
    // Hidden stays a child of the row but must not take a slot. If it were counted, its 70 units
    // and one more spacing of 20 would raise the preferred width from 150 to 240.
    hidden.gameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    Canvas::ForceUpdateCanvases();

    EXPECT_EQ(BottomLeft(a), Vector3(10, 55, 0)) << "top edge at 100 - 5";
    EXPECT_EQ(BottomLeft(b), Vector3(80, 65, 0));
    EXPECT_EQ(b.sizeDelta(), Vector2(60, 30)) << "sizes are kept when not controlled";
    EXPECT_FLOAT_EQ(group.preferredWidth(), 10 + 50 + 20 + 60 + 10);

    group.SetChildAlignment(TextAnchor::MiddleCenter);
    Canvas::ForceUpdateCanvases();
    // 130 units of content centred in the 380 inside the padding.
    EXPECT_NEAR(BottomLeft(a).x, 10 + 125, 1e-3f);
    // The padding leaves a height of 90, so A, which is 40 high, gets 25 below it on top of the
    // bottom padding of 5.
    EXPECT_NEAR(BottomLeft(a).y, 30, 1e-3f);
}

TEST_F(LayoutGroupTest, ControlledSizesShareTheFlexibleSpace) {
    HorizontalLayoutGroup& group = rowRect->gameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    group.SetChildForceExpandWidth(false);
    RectTransform& fixed = Child("Fixed", Vector2(10, 10));
    LayoutElement& fixedElement = fixed.gameObject().AddComponent<LayoutElement>();
    fixedElement.SetPreferredWidth(100);
    RectTransform& stretch = Child("Stretch", Vector2(10, 10));
    LayoutElement& stretchElement = stretch.gameObject().AddComponent<LayoutElement>();
    stretchElement.SetPreferredWidth(50);
    stretchElement.SetFlexibleWidth(1);
    Canvas::ForceUpdateCanvases();

    EXPECT_FLOAT_EQ(fixed.rect().width, 100);
    // The preferred widths take 150 of the 400 units. The remaining 250 go to the one child with a
    // flexible width, giving 50 + 250 = 300.
    EXPECT_FLOAT_EQ(stretch.rect().width, 300);
    EXPECT_FLOAT_EQ(stretch.rect().height, 100) << "force-expanded height fills the row";
    EXPECT_NEAR(BottomLeft(stretch).x, 100, 1e-3f);
}

TEST_F(LayoutGroupTest, VerticalStacksTextByItsPreferredHeight) {
    rowRect->SetSizeDelta(Vector2(200, 400));
    VerticalLayoutGroup& group = rowRect->gameObject().AddComponent<VerticalLayoutGroup>();
    group.SetChildControlHeight(true);
    group.SetChildForceExpandHeight(false);
    group.SetSpacing(4);
    RectTransform& first = Child("First", Vector2(200, 10));
    Text& firstText = first.gameObject().AddComponent<Text>();
    firstText.SetFontSize(20);
    firstText.SetText("Title");
    RectTransform& second = Child("Second", Vector2(200, 10));
    second.gameObject().AddComponent<Text>().SetText("Body");
    Canvas::ForceUpdateCanvases();

    EXPECT_NEAR(first.rect().height, firstText.preferredHeight(), 1e-3f);
    Vector3 firstCorners[4], secondCorners[4];
    first.GetWorldCorners(firstCorners);
    second.GetWorldCorners(secondCorners);
    EXPECT_NEAR(firstCorners[1].y, 400, 1e-3f) << "starts at the top";
    // Corner 1 is the top-left and corner 0 the bottom-left, so this measures the gap between the
    // two texts.
    EXPECT_NEAR(secondCorners[1].y, firstCorners[0].y - 4, 1e-3f);
}

}  // namespace
