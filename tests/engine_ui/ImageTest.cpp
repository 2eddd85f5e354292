/*
 * Checks the geometry, texture coordinates, colour and hit area of Image, plus the texture window
 * of RawImage. Most tests change a property and then call QuadsOf, which rebuilds the UI and
 * returns the quads drawn for that one graphic. The expected numbers come from the fixture's
 * image, which starts as a filled image; tests that need the plain kind switch the type first.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTexture.h"

namespace {

using namespace engine;
using uitest::RectOf;

class ImageTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &MakeCanvas("Canvas");
        // The image covers x 100 to 300 and y 100 to 200, with its centre at (200, 150). The
        // expected values below depend on these numbers.
        image = &MakeImage("Fill", canvas->transform(), 100, 100, 200, 100);
        image->SetType(Image::Type::Filled);
    }

    // Rebuilds first, so changes made since the last build show up, then copies out the quads
    // whose source is this graphic. The result is empty when the graphic draws nothing.
    std::vector<CanvasQuad> QuadsOf(const Graphic& graphic) {
        UiRenderer::Build();
        std::vector<CanvasQuad> found;
        for (const CanvasQuad& q : UiRenderer::quads()) {
            if (q.source == &graphic) found.push_back(q);
        }
        return found;
    }

    // Area covered by the quads (each a convex quad or a triangle), in screen pixels.
    static float Area(const std::vector<CanvasQuad>& quads) {
        float total = 0.0f;
        for (const CanvasQuad& q : quads) {
            // The cross products of successive corners add up to twice the signed area, and the
            // absolute value makes the winding irrelevant. A triangle stored with a repeated
            // corner also works, since the repeated pair adds zero.
            float twice = 0.0f;
            for (int i = 0; i < 4; ++i) {
                const Vector2& a = q.corners[i];
                // The remainder joins the last corner back to the first.
                const Vector2& b = q.corners[(i + 1) % 4];
                twice += a.x * b.y - b.x * a.y;
            }
            total += std::fabs(twice) * 0.5f;
        }
        return total;
    }

    Canvas* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageTest, FillAmountIsClamped) {
    struct Case {
        float set, expected;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {3.0f, 1.0f}};
    for (const Case& c : cases) {
        image->SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.expected) << "set " << c.set;
    }
}

TEST_F(ImageTest, LinearFillCoversItsShareFromTheOrigin) {
    struct Case {
        Image::FillMethod method;
        int origin;
        Rect expected;
    } cases[] = {
        {Image::FillMethod::Horizontal, static_cast<int>(Image::OriginHorizontal::Left),
         Rect(100, 100, 50, 100)},
        {Image::FillMethod::Horizontal, static_cast<int>(Image::OriginHorizontal::Right),
         Rect(250, 100, 50, 100)},
        {Image::FillMethod::Vertical, static_cast<int>(Image::OriginVertical::Bottom),
         Rect(100, 100, 200, 25)},
        {Image::FillMethod::Vertical, static_cast<int>(Image::OriginVertical::Top), Rect(100, 175, 200, 25)},
    };
    // A quarter of 200 is 50 and a quarter of 100 is 25. Filling from the right therefore starts
    // at 300 - 50 = 250, and from the top at 200 - 25 = 175.
    image->SetFillAmount(0.25f);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        const auto quads = QuadsOf(*image);
        ASSERT_EQ(quads.size(), 1u) << "method " << static_cast<int>(c.method) << " origin " << c.origin;
        const Rect& r = quads[0].rect;
        EXPECT_NEAR(r.x, c.expected.x, 1e-3f)
            << "method " << static_cast<int>(c.method) << " origin " << c.origin;
        EXPECT_NEAR(r.y, c.expected.y, 1e-3f)
            << "method " << static_cast<int>(c.method) << " origin " << c.origin;
        EXPECT_NEAR(r.width, c.expected.width, 1e-3f) << "method " << static_cast<int>(c.method);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3f) << "method " << static_cast<int>(c.method);
        // The texture is cut, not squeezed.
        EXPECT_NEAR(quads[0].uvs[2].x - quads[0].uvs[0].x, r.width / 200.0f, 1e-4f);
    }
}

TEST_F(ImageTest, RadialFillCoversItsShareOfTheArea) {
    image->SetFillMethod(Image::FillMethod::Radial360);
    for (int origin = 0; origin < 4; ++origin) {
        for (bool clockwise : {true, false}) {
            // The fill is by angle; at every eighth of a turn the share of the area matches.
            for (float amount : {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.875f, 1.0f}) {
                image->SetFillOrigin(origin);
                image->SetFillClockwise(clockwise);
                image->SetFillAmount(amount);
                // An eighth of a turn is the triangle between the centre, the middle of a side and
                // a corner: 100 * 50 / 2 = 2500, which is 0.125 of 20000. Origin and direction
                // move the fill but must not change its area.
                EXPECT_NEAR(Area(QuadsOf(*image)), 200.0f * 100.0f * amount, 1.0f)
                    << "origin " << origin << " clockwise " << clockwise << " amount " << amount;
            }
            // Between them the edge point runs along the side: a tenth of a turn covers tan(36)/8.
            image->SetFillAmount(0.1f);
            // The edge point has gone tan(36), about 0.727, of the way to the corner, so the area
            // is about 1816 and not the 2000 that a plain tenth would give. Origin and direction
            // are still those set in the loop above.
            EXPECT_NEAR(Area(QuadsOf(*image)), 200.0f * 100.0f * std::tan(36.0f * Mathf::Deg2Rad) / 8.0f,
                        1.0f)
                << "origin " << origin << " clockwise " << clockwise;
        }
    }
}

TEST_F(ImageTest, RadialFillStartsAtTheOriginAndTurnsTheRightWay) {
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    image->SetFillAmount(0.25f);
    image->SetFillClockwise(true);
    // From the top, a clockwise quarter covers the top-right quadrant (centre 200, 150).
    for (const CanvasQuad& q : QuadsOf(*image)) {
        EXPECT_GE(q.rect.xMin(), 200.0f - 1e-3f);
        EXPECT_GE(q.rect.yMin(), 150.0f - 1e-3f);
    }
    image->SetFillClockwise(false);
    // Turning the other way from the top, the quarter has to stay left of the centre line.
    for (const CanvasQuad& q : QuadsOf(*image)) EXPECT_LE(q.rect.xMax(), 200.0f + 1e-3f);
}

TEST_F(ImageTest, EmptyFillDrawsNothingAndSimpleIgnoresFill) {
    image->SetFillAmount(0.0f);
    EXPECT_TRUE(QuadsOf(*image).empty());
    // The fill amount is still 0 here, but the simple type does not use it and draws the full
    // width.
    image->SetType(Image::Type::Simple);
    const auto quads = QuadsOf(*image);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].rect.width, 200.0f);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAtThePivot) {
    UiTexture sprite(10, 10);
    image->SetType(Image::Type::Simple);
    image->SetSprite(&sprite);
    image->SetPreserveAspect(true);
    const auto quads = QuadsOf(*image);
    ASSERT_EQ(quads.size(), 1u);
    // A square sprite in a 200x100 rectangle with pivot (0, 0) sits at the left.
    EXPECT_NEAR(quads[0].rect.x, 100.0f, 1e-3f);
    // The height of 100 limits the square sprite, so it is drawn 100 wide and the other 100 pixels
    // stay empty on the right.
    EXPECT_NEAR(quads[0].rect.width, 100.0f, 1e-3f);
    EXPECT_EQ(quads[0].texture, &sprite);
}

TEST_F(ImageTest, ColourMultipliesTintAndTransparentQuadsAreDropped) {
    image->SetType(Image::Type::Simple);
    image->SetColor(Color(1, 0.5f, 0, 0.8f));
    image->canvasRenderer().SetAlpha(0.5f);
    auto quads = QuadsOf(*image);
    ASSERT_EQ(quads.size(), 1u);
    // The renderer's alpha scales only the alpha channel: 0.8 * 0.5 = 0.4, with red, green and
    // blue unchanged.
    EXPECT_EQ(quads[0].color, Color(1, 0.5f, 0, 0.4f));
    image->SetColor(Color(1, 1, 1, 0));
    EXPECT_TRUE(QuadsOf(*image).empty());
}

TEST_F(ImageTest, AlphaHitThresholdUsesSpritePixels) {
    UiTexture sprite(2, 1, Color32(255, 255, 255, 255));
    sprite.SetPixel(1, 0, Color32(255, 255, 255, 0));  // right half transparent
    image->SetType(Image::Type::Simple);
    image->SetSprite(&sprite);
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    MakeEventSystem();
    // Each of the two sprite pixels is stretched over 100 screen pixels. x = 150 falls on the
    // opaque one, above the threshold of 0.5, and x = 250 on the transparent one, so nothing is
    // hit there.
    EXPECT_EQ(TopHit(Vector2(150, 150)), "Fill");
    EXPECT_EQ(TopHit(Vector2(250, 150)), "");
}

TEST_F(ImageTest, RawImageShowsItsUvRect) {
    UiTexture texture(4, 4);
    GameObject& object = GameObject::Create<RectTransform>("Raw", &canvas->transform());
    RawImage& raw = object.AddComponent<RawImage>();
    raw.SetTexture(&texture);
    raw.SetUvRect(Rect(0.5f, 0, 0.5f, 1));
    const auto quads = QuadsOf(raw);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, &texture);
    // The window starts at u = 0.5 and is 0.5 wide and 1 high, so the lower left corner reads
    // (0.5, 0) and the opposite one (1, 1).
    EXPECT_EQ(quads[0].uvs[0], Vector2(0.5f, 0));
    EXPECT_EQ(quads[0].uvs[2], Vector2(1, 1));
}

}  // namespace
