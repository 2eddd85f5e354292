/*
 * Checks the icons and boxes that are drawn in code by looking at single pixels and at the share
 * of the square that is painted. Textures come from UiIcons by reference, and a second request has
 * to return the same object, so the tests compare addresses. The last test uses the Painter
 * directly, to look at the colour of pixels that are fully clear.
 */
#include "ui/UiIcons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

using Kestrune::UiIcons;
using Icon = UiIcons::Icon;

// Counts a pixel with any alpha at all, so the smoothed edge of a shape counts in full.
int Painted(const engine::UiTexture& texture) {
    int n = 0;
    for (const auto& pixel : texture.pixels) n += pixel.a > 0 ? 1 : 0;
    return n;
}

TEST(UiIcons, EachIconIsASquarePictureMadeOnce) {
    struct Case {
        Icon icon;
        const char* name;
        float minShare;  // of the square that is painted
        float maxShare;
    };
    // A disc fills pi/4 of its square; the bare signs much less.
    const Case cases[] = {
        {Icon::Gear, "gear", 0.7f, 0.8f},
        {Icon::SoundOn, "sound on", 0.7f, 0.8f},
        {Icon::SoundOff, "sound off", 0.7f, 0.8f},
        {Icon::VibrationOn, "vibration on", 0.7f, 0.8f},
        {Icon::VibrationOff, "vibration off", 0.7f, 0.8f},
        {Icon::Consent, "consent", 0.7f, 0.8f},
        {Icon::Privacy, "privacy", 0.7f, 0.8f},
        {Icon::Replay, "replay", 0.15f, 0.5f},
        {Icon::Star, "star", 0.2f, 0.5f},
        {Icon::Pointer, "pointer", 0.3f, 0.7f},
        {Icon::Disc, "disc", 0.74f, 0.8f},
    };
    for (const Case& c : cases) {
        const engine::UiTexture& texture = UiIcons::Get(c.icon);
        EXPECT_EQ(&texture, &UiIcons::Get(c.icon)) << c.name << " is kept, not drawn again";
        // The size is asserted before pixels are read, so a texture of the wrong size ends the
        // test here.
        ASSERT_EQ(texture.width, UiIcons::kIconSize) << c.name;
        ASSERT_EQ(texture.height, UiIcons::kIconSize) << c.name;
        const float share = static_cast<float>(Painted(texture)) / static_cast<float>(texture.pixels.size());
        EXPECT_GE(share, c.minShare) << c.name;
        EXPECT_LE(share, c.maxShare) << c.name;
        EXPECT_EQ(texture.GetPixel(0, 0).a, 0) << c.name << ": the corners stay clear";
    }
}

TEST(UiIcons, TheGearHasAHoleAndTeethAndTheTogglesDifferByState) {
    const engine::UiTexture& gear = UiIcons::Get(Icon::Gear);
    const int middle = UiIcons::kIconSize / 2;
    const engine::Color32 hole = gear.GetPixel(middle, middle);
    // 20 pixels to the right of the centre lies outside the hole but still on the gear.
    const engine::Color32 body = gear.GetPixel(middle + 20, middle);
    EXPECT_LT(hole.r, 64) << "the hole shows the dark face";
    EXPECT_GT(body.r, 240) << "the gear itself is white";
    // Around the rim, white teeth alternate with the face between them.
    int changes = 0;
    bool wasWhite = false;
    // Walks once around a circle of radius 34 in steps of one degree. Step 0 only sets the
    // starting colour, and step 360 returns to the same pixel, so a change at the seam is counted
    // too. Each tooth has two edges: 8 * 2 = 16.
    for (int step = 0; step <= 360; ++step) {
        const float angle = static_cast<float>(step) * 3.14159265f / 180.0f;
        const int x = middle + static_cast<int>(std::lround(34 * std::cos(angle)));
        const int y = middle + static_cast<int>(std::lround(34 * std::sin(angle)));
        const bool white = gear.GetPixel(x, y).r > 200;
        if (step > 0 && white != wasWhite) ++changes;
        wasWhite = white;
    }
    EXPECT_EQ(changes, 16) << "eight teeth";

    for (auto [on, off] :
         {std::pair{Icon::SoundOn, Icon::SoundOff}, {Icon::VibrationOn, Icon::VibrationOff}}) {
        // 12 pixels from the left edge at half height is on the face but beside the sign, so it
        // shows the face colour alone.
        const engine::Color32 onFace = UiIcons::Get(on).GetPixel(12, middle);
        const engine::Color32 offFace = UiIcons::Get(off).GetPixel(12, middle);
        EXPECT_GT(onFace.r, 240) << "an 'on' toggle has a white face";
        EXPECT_LT(offFace.r, 140) << "an 'off' toggle has a grey one";
        // The stroke through the "off" sign crosses the middle.
        EXPECT_GT(UiIcons::Get(off).GetPixel(middle, middle).r, 200);
    }
}

TEST(UiIcons, RoundedRectanglesKeepTheirCornersRoundAtAnyAspect) {
    struct Case {
        int width, height, radius;
    };
    // Covers wide, tall and square boxes, one without rounding, and a radius of 99 that is larger
    // than the 50 x 20 box allows. Cut to half the height, 10, that one still has a straight top
    // edge from x = 10 to x = 40, so the pixel at x = 25 is solid.
    const Case cases[] = {{300, 18, 9}, {430, 380, 28}, {22, 320, 11}, {40, 40, 0}, {50, 20, 99}};
    for (const Case& c : cases) {
        const engine::UiTexture& box = UiIcons::RoundedRect(c.width, c.height, c.radius);
        ASSERT_EQ(box.width, c.width);
        ASSERT_EQ(box.height, c.height);
        EXPECT_EQ(&box, &UiIcons::RoundedRect(c.width, c.height, c.radius));
        // A radius of 0 must leave the corner painted, so the check compares two conditions
        // instead of expecting a clear corner each time.
        const bool round = c.radius > 1;
        EXPECT_EQ(box.GetPixel(0, 0).a == 0, round) << c.width << "x" << c.height << " r" << c.radius;
        EXPECT_EQ(box.GetPixel(c.width / 2, c.height / 2).a, 255);
        EXPECT_EQ(box.GetPixel(c.width / 2, 0).a, 255) << "the straight edges are whole";
    }
}

TEST(UiIcons, ClearPixelsBesideAShapeTakeItsColour) {
    UiIcons::Painter painter(16, 16);
    // The shape is given in coordinates from -1 to 1 across the picture, so a radius of 0.5 (0.25
    // squared) is 4 of the 16 pixels.
    painter.Fill([](float x, float y) { return x * x + y * y < 0.25f; },
                 engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    const engine::UiTexture texture = painter.Finish();
    // Just outside the disc of radius 4 pixels around the centre.
    const engine::Color32 beside = texture.GetPixel(8, 13);
    EXPECT_EQ(beside.a, 0);
    EXPECT_EQ(beside.r, 255) << "no dark fringe when the edge is smoothed";
    // Half of 255 is 127.5, which is rounded up to 128.
    EXPECT_EQ(beside.g, 128);
    const engine::Color32 inside = texture.GetPixel(8, 8);
    EXPECT_EQ(inside.a, 255);
    EXPECT_EQ(inside.g, 128);
}

}  // namespace
