/*
 * Measures text through its preferred sizes and draws it through the UI renderer to check the
 * quad, its texture and its placement. The fixture centres one 300x200 label on the 800x600
 * screen, so it covers 250..550 by 200..400. Preferred sizes are read straight after a setter,
 * while the drawn size, texture and quads are read after a build. Real glyphs are needed for the
 * proportional measurements, and the last two tests cover what happens when a font cannot be
 * loaded.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Debug.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTexture.h"

namespace {

using namespace engine;
using uitest::RectOf;

class TextTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &MakeCanvas("Canvas");
        GameObject& object = GameObject::Create<RectTransform>("Label", &canvas->transform());
        RectOf(object).SetSizeDelta(Vector2(300, 200));
        text = &object.AddComponent<Text>();
    }
    Canvas* canvas = nullptr;
    Text* text = nullptr;
};

TEST_F(TextTest, DefaultFontIsTheRealDejaVuSans) {
    ASSERT_FALSE(text->font()->isFallback()) << "DejaVu Sans (fonts-dejavu-core) must be installed";
    EXPECT_EQ(text->font()->name(), "DejaVuSans");
}

TEST_F(TextTest, PreferredWidthGrowsWithLengthAndSize) {
    text->SetFontSize(20);
    text->SetText("Level");
    const float shortWidth = text->preferredWidth();
    text->SetText("Level 12 complete");
    const float longWidth = text->preferredWidth();
    text->SetFontSize(40);
    const float bigWidth = text->preferredWidth();
    EXPECT_GT(shortWidth, 20.0f);
    // Comparisons with real glyphs use bounds or ratios instead of exact widths, which depend on
    // the installed font.
    EXPECT_GT(longWidth, shortWidth * 2.0f);
    EXPECT_NEAR(bigWidth / longWidth, 2.0f, 0.15f) << "glyphs scale with the size";
    // A proportional font: "iiii" is much narrower than "WWWW".
    text->SetText("iiii");
    const float narrow = text->preferredWidth();
    text->SetText("WWWW");
    EXPECT_GT(text->preferredWidth(), narrow * 2.0f);
}

TEST_F(TextTest, PreferredHeightCountsWrappedLinesAndSpacing) {
    text->SetFontSize(20);
    text->SetText("one");
    const float oneLine = text->preferredHeight();
    EXPECT_GT(oneLine, 20.0f);
    EXPECT_LT(oneLine, 30.0f);
    text->SetText("one\ntwo\nthree");
    EXPECT_NEAR(text->preferredHeight(), oneLine * 3.0f, 1.0f);
    text->SetLineSpacing(2.0f);
    // Spacing stretches the step from one line to the next but not the first line: 1 + 2 * 2 = 5
    // line heights for three lines.
    EXPECT_NEAR(text->preferredHeight(), oneLine * 5.0f, 1.0f);
    text->SetLineSpacing(1.0f);

    text->SetText("a long sentence that cannot fit on a single line of three hundred units");
    // The preferred width is that of the unwrapped line, so it may exceed the rectangle. The
    // preferred height does depend on the rectangle's width as long as wrapping is on.
    EXPECT_GT(text->preferredWidth(), 300.0f);
    EXPECT_GE(text->preferredHeight(), oneLine * 2.0f) << "wraps at the rectangle width";
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_NEAR(text->preferredHeight(), oneLine, 0.5f);
}

TEST_F(TextTest, DrawsOneTexturedQuadPlacedByAlignment) {
    text->SetFontSize(24);
    text->SetText("Score 42");
    text->SetColor(Color(1, 0, 0, 1));
    // The negative values are markers, not coordinates: -1 selects the check against the right and
    // bottom edges, -2 the check against the centre. Other values are compared as the left and top
    // edges.
    struct Case {
        TextAnchor anchor;
        float left, top;  // edges of the 300x200 rectangle at 250..550 x 200..400 that the text touches
    } cases[] = {{TextAnchor::UpperLeft, 250, 400},
                 {TextAnchor::LowerRight, -1, -1},
                 {TextAnchor::MiddleCenter, -2, -2}};
    for (const Case& c : cases) {
        // The quad fits the text and not the whole rectangle, which is why its edges tell where
        // the alignment put it.
        text->SetAlignment(c.anchor);
        UiRenderer::Build();
        ASSERT_EQ(UiRenderer::quads().size(), 1u);
        const CanvasQuad& quad = UiRenderer::quads()[0];
        ASSERT_NE(quad.texture, nullptr);
        EXPECT_EQ(quad.color, Color(1, 0, 0, 1));
        if (c.left == -1) {
            EXPECT_NEAR(quad.rect.xMax(), 550.0f, 0.5f);
            EXPECT_NEAR(quad.rect.yMin(), 200.0f, 0.5f);
        } else if (c.left == -2) {
            EXPECT_NEAR(quad.rect.center().x, 400.0f, 0.5f);
            EXPECT_NEAR(quad.rect.center().y, 300.0f, 0.5f);
        } else {
            EXPECT_NEAR(quad.rect.xMin(), c.left, 0.5f);
            EXPECT_NEAR(quad.rect.yMax(), c.top, 0.5f);
        }
    }
    // The glyphs are really drawn: some pixels are covered, some are not.
    const UiTexture& pixels = *UiRenderer::quads()[0].texture;
    int covered = 0;
    // Counts pixels that are more than half opaque. The two limits rule out both an empty texture
    // and a solid block.
    for (const Color32& p : pixels.pixels) covered += p.a > 128;
    EXPECT_GT(covered, 20);
    EXPECT_LT(covered, static_cast<int>(pixels.pixels.size()));
}

TEST_F(TextTest, EqualTextsShareOneTextureAndChangesRedraw) {
    GameObject& other = GameObject::Create<RectTransform>("Other", &canvas->transform());
    // Both labels get the same rectangle and keep the same default style, so the text is the one
    // thing that can make their textures differ.
    RectOf(other).SetSizeDelta(Vector2(300, 200));
    Text& second = other.AddComponent<Text>();
    text->SetText("x2");
    second.SetText("x2");
    UiRenderer::Build();
    ASSERT_NE(text->lastTexture(), nullptr);
    EXPECT_EQ(text->lastTexture(), second.lastTexture());
    second.SetText("x3");
    UiRenderer::Build();
    EXPECT_NE(text->lastTexture(), second.lastTexture());
}

TEST_F(TextTest, TruncateDropsLinesBelowTheRectangle) {
    RectOf(text->gameObject()).SetSizeDelta(Vector2(300, 40));
    text->SetFontSize(20);
    text->SetText("one\ntwo\nthree");
    UiRenderer::Build();
    ASSERT_EQ(UiRenderer::quads().size(), 1u);
    // A line at size 20 is between 20 and 30 units high, so three lines cannot fit in 40. With
    // overflow they come out above 60.
    EXPECT_LT(UiRenderer::quads()[0].rect.height, 40.0f);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    UiRenderer::Build();
    EXPECT_GT(UiRenderer::quads()[0].rect.height, 60.0f);
}

TEST_F(TextTest, BestFitShrinksToTheRectangle) {
    RectOf(text->gameObject()).SetSizeDelta(Vector2(100, 30));
    text->SetText("A rather long title");
    text->SetFontSize(40);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(6);
    text->SetResizeTextMaxSize(40);
    UiRenderer::Build();
    // The upper bound is strict: the title at size 40 is too large for 100x30, so a result of 40
    // would mean that no fitting took place.
    EXPECT_LT(text->lastDrawnSize(), 40);
    EXPECT_GE(text->lastDrawnSize(), 6);
}

TEST_F(TextTest, RichTextTagsAreDropped) {
    text->SetText("<b>Hi</b> <color=#ff0000>there</color>");
    const float tagged = text->preferredWidth();
    text->SetText("Hi there");
    // Equal widths also mean that the bold part takes no more room than plain text.
    EXPECT_FLOAT_EQ(tagged, text->preferredWidth());
}

TEST_F(TextTest, MissingFontIsReportedAndFallsBack) {
    // The capture has to exist before the load, because the error is logged while the font is
    // being loaded.
    Debug::Capture capture;
    auto missing = Font::Load("/nonexistent/NoSuchFont.ttf");
    EXPECT_TRUE(missing->isFallback());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "/nonexistent/NoSuchFont.ttf"));
    text->SetFont(missing);
    text->SetFontSize(10);
    text->SetText("abcd");
    // 4 characters * 0.6 * size 10 = 24, and twice as many characters give 48.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 24.0f) << "fixed-width fallback: 0.6 em per character";
    text->SetText("abcdefgh");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 48.0f);
    EXPECT_GT(text->preferredHeight(), 0.0f);
    UiRenderer::Build();  // draws nothing visible, must not crash
    SUCCEED();
}

TEST_F(TextTest, CorruptFontFileFallsBack) {
    const std::string path = std::string(RINGFALL_BINARY_DIR) + "/corrupt-font.ttf";
    {
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("not a font", file);
        // Closing the file flushes the text to disk, so the load below sees the bad contents and
        // not an empty file.
        std::fclose(file);
    }
    Debug::Capture capture;
    auto corrupt = Font::Load(path);
    text->SetFont(corrupt);
    text->SetText("abc");
    EXPECT_GT(text->preferredWidth(), 0.0f);
    EXPECT_TRUE(corrupt->isFallback());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "corrupt-font.ttf"));
    // The checks above are EXPECTs, which let the test continue after a failure, so the file is
    // removed in that case too.
    std::remove(path.c_str());
}

}  // namespace
