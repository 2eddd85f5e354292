/*
 * Checks coloured log lines and the palette that supplies their named colours. Init makes a
 * settings object the current palette and logs a banner, and static lookups then read that palette
 * until the object is freed. The order of capture and palette therefore matters: a capture opened
 * before Init also sees the banner. Lookups that cannot be answered return white and log a message
 * instead of throwing.
 */
#include "core/ColorDebug.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ColorDebugSettings.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace {

using engine::LogLevel;
using Kestrune::ColorDebug;
using Kestrune::ColorDebugSettings;
using Kestrune::CustomColor;

// Gives the first name a plain red, which makes the expected tags easy to read. The caller must
// hold the returned pointer for as long as it needs the colours, because freeing it withdraws the
// palette.
std::unique_ptr<ColorDebugSettings> RedFirstPalette() {
    auto settings = std::make_unique<ColorDebugSettings>(std::vector<ColorDebugSettings::ColorInfo>{
        {CustomColor::WarmOrange, engine::Color::red}, {CustomColor::VeryLightYellow, engine::Color::white}});
    settings->Init();
    return settings;
}

std::string OnlyLine(const engine::Debug::Capture& capture) {
    const auto entries = capture.Entries();
    EXPECT_EQ(entries.size(), 1u);
    // EXPECT_EQ does not stop the test, so an empty capture still gets here and back() must not be
    // called on it.
    return entries.empty() ? std::string() : entries.back().message;
}

TEST(ColorDebug, InitLogsABoldColouredBanner) {
    // Opened before the palette is built, because the banner is written during Init.
    engine::Debug::Capture capture;
    auto settings = RedFirstPalette();
    const std::string banner = OnlyLine(capture);
    // rfind with position 0 matches only at the start, so this is a prefix check. The colour
    // digits are left open.
    EXPECT_EQ(banner.rfind("<b><color=#", 0), 0u) << banner;
    EXPECT_NE(banner.find("</color></b>"), std::string::npos) << banner;
    EXPECT_EQ(capture.Count(LogLevel::Info), 1u);
}

TEST(ColorDebug, EachCallWritesOneColouredInformationLine) {
    auto settings = RedFirstPalette();
    struct Case {
        const char* what;
        std::function<void()> log;
        const char* expected;
    };
    // With a label, only the label and its colon and space are coloured, and the value follows
    // outside the tag. With a single value, the value itself is coloured.
    const Case cases[] = {
        {"palette colour", [] { ColorDebug::Log(CustomColor::WarmOrange, "value"); },
         "<color=#FF0000>value</color>"},
        {"colour", [] { ColorDebug::Log(engine::Color::blue, "value"); }, "<color=#0000FF>value</color>"},
        {"colour and number", [] { ColorDebug::Log(engine::Color::blue, 12); }, "<color=#0000FF>12</color>"},
        {"palette label", [] { ColorDebug::Log(CustomColor::WarmOrange, "Score", 7); },
         "<color=#FF0000>Score: </color>7"},
        {"colour label", [] { ColorDebug::Log(engine::Color::green, "Lives", 3); },
         "<color=#00FF00>Lives: </color>3"},
        {"builder", [] { ColorDebug::Log(Kestrune::ColoredText("#ABCDEF", "x").MakeItalic()); },
         "<i><color=#ABCDEF>x</color></i>"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count at one line, and the palette's banner came
        // earlier.
        engine::Debug::Capture capture;
        c.log();
        EXPECT_EQ(OnlyLine(capture), c.expected) << c.what;
        EXPECT_EQ(capture.Count(LogLevel::Info), 1u) << c.what;
    }
}

TEST(ColorDebug, PaletteWithoutTheEntryGivesWhiteAndAnError) {
    auto settings = RedFirstPalette();
    engine::Debug::Capture capture;
    // The enum value is used as a position in the list. This palette has two entries, so a later
    // name and -1 both fall outside it, and each logs its own error.
    EXPECT_EQ(ColorDebugSettings::GetColorByEnum(CustomColor::DirtyViollet), engine::Color::white);
    EXPECT_EQ(ColorDebugSettings::GetColorByEnum(static_cast<CustomColor>(-1)), engine::Color::white);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_EQ(ColorDebugSettings::GetColorByEnum(CustomColor::WarmOrange), engine::Color::red)
        << "the index is the value";
}

TEST(ColorDebug, NoPaletteGivesWhiteAndAWarning) {
    { auto gone = RedFirstPalette(); }  // Freed: its palette is no longer current
    engine::Debug::Capture capture;
    EXPECT_EQ(ColorDebugSettings::GetColorByEnum(CustomColor::WarmOrange), engine::Color::white);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST(ColorDebug, DefaultPaletteCoversEveryName) {
    ColorDebugSettings settings;
    settings.Init();
    // Opened after Init to leave the banner out. A name without an entry would log an error, so an
    // empty capture shows that all four were found.
    engine::Debug::Capture capture;
    for (CustomColor c : {CustomColor::WarmOrange, CustomColor::VeryLightYellow, CustomColor::Turquoise,
                          CustomColor::DirtyViollet})
        ColorDebugSettings::GetColorByEnum(c);
    EXPECT_EQ(capture.Entries().size(), 0u);
}

TEST(ColorDebug, PaletteReadsFromAnAssetEntry) {
    // A colour is given as an array of channels, and three are enough: [0, 0, 1] is blue. An array
    // with a single number is rejected while loading, with an AssetError.
    const auto entry =
        nlohmann::json::parse(R"({"colorInfos": [{"colorEnum": 0, "colorValue": [0, 0, 1]}]})");
    auto settings = ColorDebugSettings::FromJson(entry, "palette.json");
    settings->Init();
    EXPECT_EQ(ColorDebugSettings::GetColorByEnum(CustomColor::WarmOrange), engine::Color::blue);
    EXPECT_THROW(
        ColorDebugSettings::FromJson(
            nlohmann::json::parse(R"({"colorInfos": [{"colorEnum": 0, "colorValue": [1]}]})"), "p.json"),
        engine::AssetError);
}

}  // namespace
