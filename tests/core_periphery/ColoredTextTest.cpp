/*
 * Checks a chainable builder that keeps its markup in one string. The constructor wraps the first
 * piece in a colour tag, Append adds to the end, and the style and case methods rewrite everything
 * collected so far, so the order of calls decides what they cover.
 */
#include "core/ColoredText.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Debug.h"

namespace {

using Kestrune::ColoredText;

TEST(ColoredText, ColouredWordMadeBoldThenANumberOutsideTheTags) {
    ColoredText text(engine::Color::red, "word");
    // Bold wraps only what is there already, so the 5 appended afterwards stays outside.
    text.MakeBold().Append(5);
    EXPECT_EQ(text.text, "<b><color=#FF0000>word</color></b>5");
}

TEST(ColoredText, ColourTagClampsAndTruncatesEachChannel) {
    struct Case {
        engine::Color color;
        const char* expected;
    };
    // Each channel is clamped, multiplied by 255 and truncated: 0.25 gives 63.75, so 3F, and 0.999
    // gives 254.745, so FE rather than FF. Alpha is ignored.
    const Case cases[] = {
        {engine::Color(1, 0, 0), "<color=#FF0000>x</color>"},
        {engine::Color(0.5f, 0.25f, 1.0f), "<color=#7F3FFF>x</color>"},
        {engine::Color(2.0f, -1.0f, 0.999f, 0.0f), "<color=#FF00FE>x</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(ColoredText(c.color, "x").text, c.expected);
    EXPECT_EQ(ColoredText("#123ABC", "x").text, "<color=#123ABC>x</color>");
}

TEST(ColoredText, AppendsValuesInTheirDefaultText) {
    ColoredText text("#000000", "");
    // An empty first piece still produces its tag pair. Whole floats lose their fraction, and
    // vectors show two decimals.
    text.Append(2.5f).Append(" ").Append(1.0f).Append(" ").Append(0.1).Append(" ").Append(
        engine::Vector3(1, -2.5f, 3.14159f));
    EXPECT_EQ(text.text, "<color=#000000></color>2.5 1 0.1 (1.00, -2.50, 3.14)");

    ColoredText other(engine::Color::blue, "b");
    ColoredText outer(engine::Color::black, "a");
    outer.Append(other).MakeItalic();
    EXPECT_EQ(outer.text, "<i><color=#000000>a</color><color=#0000FF>b</color></i>");
}

TEST(ColoredText, CaseChangesCoverTheTagsToo) {
    ColoredText text(engine::Color::red, "Mixed");
    EXPECT_EQ(text.ToUpper().text, "<COLOR=#FF0000>MIXED</COLOR>");
    // Works on the text already in upper case, because the previous call changed the object
    // itself. The colour digits change case too.
    EXPECT_EQ(text.ToLower().text, "<color=#ff0000>mixed</color>");
}

TEST(ColoredText, PaletteColourComesFromTheCurrentSettings) {
    auto settings =
        std::make_unique<Kestrune::ColorDebugSettings>(std::vector<Kestrune::ColorDebugSettings::ColorInfo>{
            {Kestrune::CustomColor::WarmOrange, engine::Color::green}});
    // The named colour is looked up while the text is being built, so the palette must be current
    // before then.
    settings->Init();
    EXPECT_EQ(ColoredText(Kestrune::CustomColor::WarmOrange, "go").text, "<color=#00FF00>go</color>");
}

}  // namespace
