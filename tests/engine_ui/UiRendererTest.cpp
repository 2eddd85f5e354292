/*
 * Builds small canvas hierarchies and inspects the list of quads the renderer produces: their
 * order, corners, clipping and projection. The tests fill the list either by stepping the engine
 * or by calling Build directly, then read it through DrawnNames or quads. Two tests also send hit
 * queries through the event system, to confirm that what can be hit matches what is drawn.
 */
#include "engine/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiProjection.h"

namespace {

using namespace engine;
using uitest::RectOf;

class UiRendererTest : public uitest::UiTest {
protected:
    void TearDown() override {
        // The projection is global, so one installed by a test has to be removed before the next
        // test runs.
        UiProjection::Set(nullptr);
        UiTest::TearDown();
    }
    static std::vector<std::string> DrawnNames() {
        std::vector<std::string> names;
        // Names come out in drawing order, with the back-most object first, and reflect the last
        // build.
        for (const CanvasQuad& quad : UiRenderer::quads()) names.push_back(quad.source->gameObject().name());
        return names;
    }
};

TEST_F(UiRendererTest, QuadsComeBackToFrontEachFrame) {
    Canvas& top = MakeCanvas("Top", 2);
    Canvas& bottom = MakeCanvas("Bottom", 1);
    Image& parent = MakeImage("Parent", bottom.transform(), 0, 0, 50, 50);
    MakeImage("Child", parent.transform(), 0, 0, 10, 10);
    MakeImage("Sibling", bottom.transform(), 0, 0, 50, 50);
    MakeImage("OnTop", top.transform(), 0, 0, 50, 50);
    Image& hidden = MakeImage("Hidden", bottom.transform(), 0, 0, 50, 50);
    hidden.gameObject().SetActive(false);

    ASSERT_TRUE(UiRenderer::installed()) << "a canvas installs the render hook";
    // Stepping a frame instead of calling Build shows that the installed hook really fills the
    // list.
    Engine::StepFrames(1);
    // Top was created first but has the higher order, so it draws last. Within Bottom, a parent
    // comes before its child, and the child before the parent's next sibling. The inactive image
    // yields no quad.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Parent", "Child", "Sibling", "OnTop"}));
    const CanvasQuad& quad = UiRenderer::quads().front();
    EXPECT_EQ(quad.corners[0], Vector2(0, 0));
    EXPECT_EQ(quad.corners[1], Vector2(0, 50));
    EXPECT_EQ(quad.corners[2], Vector2(50, 50));
    EXPECT_EQ(quad.corners[3], Vector2(50, 0));
    EXPECT_TRUE(quad.overlay);
    EXPECT_EQ(quad.sortingOrder, 1);

    top.SetSortingOrder(0);
    Engine::StepFrames(1);
    EXPECT_EQ(DrawnNames().front(), "OnTop");
}

TEST_F(UiRendererTest, CameraCanvasesDrawBelowOverlayOnes) {
    Canvas& overlay = MakeCanvas("Overlay", -5);
    Canvas& camera = MakeCanvas("Camera", 50);
    camera.SetRenderMode(RenderMode::ScreenSpaceCamera);
    MakeImage("OnOverlay", overlay.transform(), 0, 0, 50, 50);
    MakeImage("OnCamera", camera.transform(), 0, 0, 50, 50);
    UiRenderer::Build();
    // The camera canvas has order 50 against -5, yet it still comes first: the render mode
    // outweighs the sorting order.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"OnCamera", "OnOverlay"}));
    EXPECT_FALSE(UiRenderer::quads().front().overlay);
}

TEST_F(UiRendererTest, RectMaskClipsDrawingAndHits) {
    Canvas& canvas = MakeCanvas("Canvas");
    Image& viewport = MakeImage("Viewport", canvas.transform(), 100, 100, 100, 100);
    viewport.gameObject().AddComponent<RectMask2D>();
    MakeImage("Content", viewport.transform(), 50, 50, 200, 200);  // sticks out past 200, 200
    MakeEventSystem();
    UiRenderer::Build();
    // The child is drawn after its parent, so the last quad is Content.
    const CanvasQuad& content = UiRenderer::quads().back();
    ASSERT_TRUE(content.clipped);
    EXPECT_EQ(content.clipRect, Rect(100, 100, 100, 100));
    EXPECT_EQ(TopHit(Vector2(180, 180)), "Content");
    // Content reaches from 150 to 350 on both axes, so this point is inside it and is rejected by
    // the mask alone.
    EXPECT_EQ(TopHit(Vector2(250, 250)), "") << "outside the mask nothing is hit";
}

TEST_F(UiRendererTest, WorldCanvasGoesThroughTheProjection) {
    // A stand-in camera: world units to pixels at 10x, origin at the screen centre.
    UiProjection::Set(
        [](const Component*, const Vector3& p) { return Vector2(400 + p.x * 10, 300 + p.y * 10); });
    Canvas& canvas = MakeCanvas("World");
    canvas.SetRenderMode(RenderMode::WorldSpace);
    RectTransform& rect = RectOf(canvas.gameObject());
    rect.SetSizeDelta(Vector2(4, 2));
    rect.SetAnchoredPosition(Vector2::zero);  // switching to world space keeps the screen placement
    Image& panel = MakeImage("Panel", rect, 0, 0, 4, 2);
    (void)panel;
    UiRenderer::Build();
    ASSERT_EQ(UiRenderer::quads().size(), 1u);
    // The 4x2 panel is centred on the world origin: 400 - 2 * 10 = 380 and 300 - 1 * 10 = 290,
    // with a size of 40x20 pixels.
    EXPECT_EQ(UiRenderer::quads()[0].rect, Rect(380, 290, 40, 20));
    MakeEventSystem();
    EXPECT_EQ(TopHit(Vector2(395, 295)), "Panel");
    // The projected panel ends at x = 420, so this point misses it.
    EXPECT_EQ(TopHit(Vector2(430, 295)), "");
}

}  // namespace
