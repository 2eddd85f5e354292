/*
 * Checks how a canvas gets its scale factor, its size in canvas units and its place in the sort
 * order. A CanvasScaler on the same object works out the factor, and Canvas::ForceUpdateCanvases
 * applies it before the tests read the canvas or its rectangle. The later tests cover what a
 * nested canvas takes from its root and how layer names map to indices.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using namespace engine;
using uitest::RectOf;

class CanvasTest : public uitest::UiTest {};

// At 1080x960 against 1080x1920 the width ratio is 1 and the height ratio 0.5. Match 0 takes the
// width and match 1 the height, while Expand takes the smaller ratio and Shrink the larger. At
// 540x960 both ratios are 0.5, so match makes no difference.
TEST_F(CanvasTest, ScalerFactorForAReferenceResolution) {
    struct Case {
        float width, height, match;
        CanvasScaler::ScreenMatchMode mode;
        float expected;
    } cases[] = {
        {540, 960, 0.0f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f},
        {540, 960, 1.0f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f},
        {1080, 960, 0.0f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f},
        {1080, 960, 1.0f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f},
        // Halfway in log space between 1 and 0.5.
        {1080, 960, 0.5f, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.70710678f},
        {1080, 960, 0.0f, CanvasScaler::ScreenMatchMode::Expand, 0.5f},
        {1080, 960, 0.0f, CanvasScaler::ScreenMatchMode::Shrink, 1.0f},
    };
    Canvas& canvas = MakeCanvas("Canvas");
    CanvasScaler& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(Vector2(1080, 1920));
    for (const Case& c : cases) {
        scaler.SetScreenMatchMode(c.mode);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.width, c.height), c.expected, 1e-5f)
            << c.width << "x" << c.height << " match " << c.match << " mode " << static_cast<int>(c.mode);
    }
}

TEST_F(CanvasTest, RootCanvasFillsTheScreenInReferenceUnits) {
    Screen::SetSize(540, 960);
    GameObject& object = GameObject::Create<RectTransform>("Canvas");
    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(Vector2(1080, 1920));
    Canvas& canvas = object.AddComponent<Canvas>();
    Canvas::ForceUpdateCanvases();

    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    RectTransform& rect = RectOf(object);
    EXPECT_FLOAT_EQ(rect.rect().width, 1080);
    EXPECT_FLOAT_EQ(rect.rect().height, 1920);
    // The corners are in screen pixels while rect() is in reference units: 1080 units times 0.5 is
    // 540 pixels. Index 0 is the lower left corner, 2 the upper right and 3 the lower right.
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(540, 960, 0));

    // A 200-unit wide child is 100 screen pixels wide.
    RectTransform& child = RectOf(GameObject::Create<RectTransform>("Child", &rect));
    child.SetSizeDelta(Vector2(200, 200));
    child.GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[3].x - corners[0].x, 100);

    // The screen now equals the reference size, so the factor becomes 1 after the next update.
    Screen::SetSize(1080, 1920);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
}

TEST_F(CanvasTest, ConstantPixelSizeUsesItsFactor) {
    GameObject& object = GameObject::Create<RectTransform>("Canvas");
    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetScaleFactor(2.0f);
    Canvas& canvas = object.AddComponent<Canvas>();
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
    // At factor 2 a width of 400 units means a screen 800 pixels wide, a size this test relies on
    // but does not set.
    EXPECT_FLOAT_EQ(RectOf(object).rect().width, 400);
}

TEST_F(CanvasTest, NestedCanvasUsesTheRootOrderUnlessItOverrides) {
    Canvas& root = MakeCanvas("Root", 3);
    Canvas& nested = MakeCanvas("Nested", 9, true, &root.transform());
    EXPECT_TRUE(root.isRootCanvas());
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_EQ(nested.rootCanvas(), &root);
    // The nested canvas keeps its own order of 9, but it has no effect until sorting is
    // overridden.
    EXPECT_EQ(nested.effectiveSortingOrder(), 3);
    nested.SetOverrideSorting(true);
    EXPECT_EQ(nested.effectiveSortingOrder(), 9);
    root.SetRenderMode(RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(nested.renderMode(), RenderMode::ScreenSpaceCamera);
}

TEST_F(CanvasTest, SortingLayerIndexFollowsTheConfiguredOrder) {
    Canvas::SetSortingLayers({"Background", "Default", "Popups"});
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.SetSortingLayerName("Popups");
    EXPECT_EQ(canvas.sortingLayerIndex(), 2);
    canvas.SetSortingLayerName("Unknown");
    // A name that is not in the list gives index 0, which is Background here and not Default.
    EXPECT_EQ(canvas.sortingLayerIndex(), 0);
    // The layer list is static and outlives this test's canvas, so it is cut back to Default for
    // the tests that run after.
    Canvas::SetSortingLayers({"Default"});
}

}  // namespace
