/*
 * Checks that Format picks arguments by index, applies widths and number formats, and hands back a
 * string it cannot parse while logging an error.
 */
#include "engine/ui/Format.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace {

using engine::Format;

TEST(Format, ReplacesArgumentsByIndex) {
    EXPECT_EQ(Format("{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", std::string("b")), "b-a-b");
    EXPECT_EQ(Format("{0} {1} {2}", 1.5f, true, 'x'), "1.5 True x");
    EXPECT_EQ(Format("{{literal}} {0}", 7), "{literal} 7");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(Format, NumericFormats) {
    struct Case {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"{0:F2}", 3.14159, "3.14"},    {"{0:F0}", 2.6, "3"},     {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N2}", 1234.5, "1,234.50"}, {"{0:P0}", 0.25, "25 %"}, {"{0:0.00}", 2.5, "2.50"},
        {"{0:0.#}", 2.0, "2"},          {"{0:0.#}", 2.26, "2.3"}, {"{0:00}", 7, "07"},
        {"{0,5}", 42, "   42"},         {"{0,-4}|", 42, "42  |"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format << " of " << c.value;
    // The table passes its values as double, so D3 is checked apart with int arguments. The three
    // digits do not include the sign, so -5 becomes four characters.
    EXPECT_EQ(Format("{0:D3}", 5), "005");
    EXPECT_EQ(Format("{0:D3}", -5), "-005");
}

TEST(Format, MalformedFormatIsLoggedAndReturnedAsIs) {
    const char* bad[] = {"{0", "{5}", "{x}", "}", "{0:Q}"};
    for (const char* format : bad) {
        // A new capture for each string keeps the count at one. "{5}" is among the bad ones
        // because only argument 0 is given.
        engine::Debug::Capture capture;
        EXPECT_EQ(Format(format, 1), format);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u) << format;
    }
}

}  // namespace
