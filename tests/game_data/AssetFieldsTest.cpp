/*
 * Checks how single JSON values are turned into colours, numbers and flags. Colours are parsed
 * directly, with malformed ones expected to throw AssetError, while the remaining helpers are
 * asked for keys that an empty object lacks.
 */
#include "game/AssetFields.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"

using Kestrune::AssetFields;
using nlohmann::json;

// Hex digits may be in either case, and a form without alpha is opaque. The last pair of
// "#00ff0080" is 0x80 = 128, so alpha is 128 / 255.
TEST(AssetFields, ParsesColoursInEveryWrittenForm) {
    const struct {
        const char* text;
        engine::Color expected;
    } cases[] = {
        {R"("#FF0000")", engine::Color::red},
        {R"("#00ff0080")", engine::Color(0, 1, 0, 128 / 255.0f)},
        {R"("#000000")", engine::Color::black},
        {R"([0, 0, 1])", engine::Color::blue},
        {R"([0.5, 0.25, 1, 0])", engine::Color(0.5f, 0.25f, 1, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AssetFields::ParseColor(json::parse(c.text), "f.json", "c"), c.expected) << c.text;
    }
}

TEST(AssetFields, RejectsMalformedColours) {
    for (const char* text :
         {R"("FF0000")", R"("#FF00")", R"("#FF00001")", R"("#XYZXYZ")", R"([1, 1])", R"([1, 1, 1, 1, 1])",
          R"([1, -0.1, 0])", R"([1, "1", 0])", R"(16711680)", R"(null)"}) {
        EXPECT_THROW(AssetFields::ParseColor(json::parse(text), "f.json", "c"), engine::AssetError) << text;
    }
}

TEST(AssetFields, AbsentFieldsTakeTheFallback) {
    const json object = json::object();
    EXPECT_EQ(AssetFields::ColorOr(object, "c", engine::Color::cyan, "f.json"), engine::Color::cyan);
    // The fallbacks 7 and 2.5 lie outside the 0 to 1 passed beside them and still come back
    // unchanged.
    EXPECT_EQ(AssetFields::IntOr(object, "i", 7, 0, 1, "f.json"), 7);
    EXPECT_FLOAT_EQ(AssetFields::FloatOr(object, "x", 2.5f, 0, 1, true, "f.json"), 2.5f);
    EXPECT_TRUE(AssetFields::BoolOr(object, "b", true, "f.json"));
}
