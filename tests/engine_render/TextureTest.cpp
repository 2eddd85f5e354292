/*
 * Covers pixel access, wrapping, versions and loading of textures, and then the sizes a sprite
 * derives from its texture. Writes outside the texture are dropped, while reads outside it follow
 * the wrap mode. Pixel changes leave the version alone until Apply. Bad input is checked through a
 * log capture.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace engine;

TEST(Texture2D, SetPixelOutOfRangeIsIgnored) {
    Texture2D t(4, 3);
    // If writes were clamped as reads are, they would land on edge pixels and show up in the
    // comparison below.
    t.SetWrapMode(TextureWrapMode::Clamp);
    const std::vector<Color32> before = t.GetPixels32();
    struct Case {
        int x, y;
    };
    for (const Case& c : {Case{-1, 0}, Case{0, -1}, Case{4, 0}, Case{0, 3}, Case{100, 100}, Case{-5, -5}}) {
        t.SetPixel(c.x, c.y, Color::red);
        EXPECT_EQ(t.GetPixels32(), before) << "SetPixel(" << c.x << ", " << c.y << ") changed the texture";
    }
    // The last valid pixel of a 4 by 3 texture, one step inside the rejected cases (4, 0) and (0,
    // 3).
    t.SetPixel(3, 2, Color::red);
    EXPECT_EQ(t.GetPixel32(3, 2), Color32(255, 0, 0, 255));
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(255, 255, 255, 255));
}

TEST(Texture2D, GetPixelWrapsOrClamps) {
    Texture2D t(2, 2);
    t.SetPixel(0, 0, Color::red);
    t.SetPixel(1, 0, Color::green);
    t.SetWrapMode(TextureWrapMode::Repeat);
    // Repeat wraps by the width of 2, so x = 2 reads column 0 and x = -1 reads column 1.
    EXPECT_EQ(t.GetPixel(2, 0), Color::red);
    EXPECT_EQ(t.GetPixel(-1, 0), Color::green);
    t.SetWrapMode(TextureWrapMode::Clamp);
    // Clamping takes (5, -3) to (1, 0) and (-5, -3) to (0, 0).
    EXPECT_EQ(t.GetPixel(5, -3), Color::green);
    EXPECT_EQ(t.GetPixel(-5, -3), Color::red);
}

TEST(Texture2D, ApplyBumpsVersionAndSetPixelsChecksLength) {
    Texture2D t(2, 2);
    const auto v = t.version();
    t.SetPixel(0, 0, Color::black);
    EXPECT_EQ(t.version(), v) << "only Apply publishes changes";
    t.Apply();
    EXPECT_GT(t.version(), v);

    Debug::Capture capture;
    // Three colours for four pixels: the call is refused as a whole, and the pixels keep their
    // starting white.
    t.SetPixels(std::vector<Color>(3, Color::blue));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(t.GetPixel(1, 1), Color::white);
    t.SetPixels(std::vector<Color>(4, Color::blue));
    EXPECT_EQ(t.GetPixel(1, 1), Color::blue);
}

TEST(Texture2D, MissingFileIsNamedAndGivesAPlaceholder) {
    Debug::Capture capture;
    auto t = Texture2D::Load("images/does-not-exist.png");
    // Loading returns a usable texture even on failure, so callers get an object and the error
    // goes to the log.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "does-not-exist.png"));
}

TEST(Sprite, PivotAndBounds) {
    auto texture = std::make_shared<Texture2D>(200, 100);
    // At 100 pixels per unit, 200 by 100 pixels become 2 by 1 units. The pivot in the corner puts
    // the centre at (1, 0.5).
    auto sprite = Sprite::Create(texture, Rect(0, 0, 200, 100), Vector2(0, 0), 100.0f);
    EXPECT_EQ(sprite->pivot(), Vector2(0, 0));
    EXPECT_EQ(sprite->bounds().size(), Vector3(2, 1, 0));
    EXPECT_EQ(sprite->bounds().center, Vector3(1, 0.5f, 0));
    // With the pivot left out, the sprite uses its centre, given in pixels of its own rect. The
    // rect starts at 100 of 200 pixels, hence 0.5 in texture coordinates.
    auto half = Sprite::Create(texture, Rect(100, 0, 100, 100));
    EXPECT_EQ(half->pivot(), Vector2(50, 50));
    EXPECT_FLOAT_EQ(half->uvRect().x, 0.5f);
}
