/*
 * Checks that a web page's texture is drawn over the view's rectangle, with an optional part left
 * out. The fixture builds the scene itself, with a page covering 100..500 by 50..250 on an 800x600
 * screen. Tests change the view, step a frame through PageQuads and examine the quads that carry
 * the page's texture. Quad corners and texture coordinates are compared with fractions of that
 * rectangle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawBridge.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WebViewMaterialView.h"

using namespace engine;

namespace {

class WebViewMaterialViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Screen::SetSize(800, 600);
        // The tests read the engine's draw list, and this bridge brings the canvas output into it.
        // It is installed after the reset and before the canvas is created.
        CanvasDrawBridge::Install();
        auto& canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvasObject.AddComponent<Canvas>();
        auto& pageObject = GameObject::Create<RectTransform>("Page", &canvasObject.transform());
        auto& rect = static_cast<RectTransform&>(pageObject.transform());
        rect.SetAnchorMin(Vector2::zero);
        rect.SetAnchorMax(Vector2::zero);
        rect.SetPivot(Vector2::zero);
        rect.SetSizeDelta(Vector2(400, 200));
        rect.SetAnchoredPosition(Vector2(100, 50));
        view = &pageObject.AddComponent<WebViewMaterialView>();
        // The pixels don't matter here, as the texture serves to recognise the page's quads.
        page = std::make_shared<Texture2D>(8, 4);
    }
    void TearDown() override {
        Engine::Reset();
        Screen::Reset();
    }

    // The quads drawn with the page's texture this frame.
    std::vector<UiQuad> PageQuads() {
        // Runs one frame, so that changes made to the view since the last call show up in the draw
        // list.
        Engine::Step(1.0 / 60);
        std::vector<UiQuad> found;
        for (const UiQuad& quad : UiDrawList::Get().quads())
            if (quad.texture == page) found.push_back(quad);
        return found;
    }

    static float Area(const UiQuad& quad) {
        // Corners 0 and 2 are opposite, which is enough for the area of an upright rectangle.
        return (quad.corners[2].x - quad.corners[0].x) * (quad.corners[2].y - quad.corners[0].y);
    }

    WebViewMaterialView* view = nullptr;
    std::shared_ptr<Texture2D> page;
};

TEST_F(WebViewMaterialViewTest, DrawsTheMaterialsTextureOverTheRectangle) {
    EXPECT_TRUE(PageQuads().empty()) << "nothing to show without a material";
    auto material = Material::Create(Shader::UnlitTransparent);
    material->SetMainTexture(page);
    view->SetViewMaterial(material);
    EXPECT_EQ(view->texture(), page);
    const auto quads = PageQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].corners[0], Vector2(100, 50));
    EXPECT_EQ(quads[0].corners[2], Vector2(500, 250));
    EXPECT_EQ(quads[0].uvs[2], Vector2(1, 1)) << "the whole page, bottom row at the bottom";

    view->SetVisible(false);
    EXPECT_TRUE(PageQuads().empty()) << "hidden";
}

TEST_F(WebViewMaterialViewTest, ACutoutLeavesItsPartOfTheRectangleUndrawn) {
    view->SetTexture(page);
    // The cut is given in fractions of the rectangle, measured from its bottom-left corner. The
    // middle hole removes 0.5 * 0.5 = 0.25, leaving 0.75 of the area in four pieces around it.
    struct Case {
        Rect cut;
        std::size_t quads;
        float drawnShare;
    };
    const Case cases[] = {
        {Rect(0, 0, 0, 0), 1, 1.0f},                 // no cut-out
        {Rect(0.25f, 0.25f, 0.5f, 0.5f), 4, 0.75f},  // a hole in the middle
        {Rect(0, 0, 1, 0.5f), 1, 0.5f},              // the lower half
        {Rect(-1, -1, 3, 3), 0, 0.0f},               // larger than the rectangle: clamped to all of it
        {Rect(0.5f, 0.5f, 0, 0.2f), 1, 1.0f},        // no width cuts nothing
    };
    for (const Case& c : cases) {
        // The same view is used for all cases, so each cut replaces the one before.
        view->SetCutoutRect(c.cut);
        const auto quads = PageQuads();
        float drawn = 0;
        for (const UiQuad& quad : quads) {
            drawn += Area(quad);
            // Each piece shows its own part of the page.
            EXPECT_FLOAT_EQ(quad.uvs[0].x, (quad.corners[0].x - 100) / 400) << c.cut.x;
            // With the lower half cut away, the remaining piece starts at y = 150, so its v must
            // be (150 - 50) / 200 = 0.5. The page is cropped, not squeezed into what is left.
            EXPECT_FLOAT_EQ(quad.uvs[0].y, (quad.corners[0].y - 50) / 200) << c.cut.y;
        }
        EXPECT_EQ(quads.size(), c.quads) << "cut " << c.cut.x << "," << c.cut.y << " " << c.cut.width;
        // The full area is 80000, so the hole in the middle leaves 60000. Together with the count
        // this notices overlapping or missing pieces.
        EXPECT_NEAR(drawn, c.drawnShare * 400 * 200, 0.5f) << "cut " << c.cut.x << "," << c.cut.y;
    }
}

}  // namespace
