#include "reward/core/PageRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

using Reward::PageRules;

TEST(PageRules, PageAddressPicksTheSeparatorByExistingQuery) {
    EXPECT_EQ(PageRules::PageAddress("https://h5.example.com/wall", "2026123010x"),
              "https://h5.example.com/wall?" + PageRules::kFixedQuery + "2026123010x");
    EXPECT_EQ(PageRules::PageAddress("https://h5.example.com/wall?tab=2", "2026123010x"),
              "https://h5.example.com/wall?tab=2&" + PageRules::kFixedQuery + "2026123010x");
}

TEST(PageRules, ParseAmountTakesOnlyWholeFiniteAmountsOfAtLeastZero) {
    const struct {
        const char* text;
        std::optional<double> amount;
    } cases[] = {
        {"2.9", 2.9}, {" 1.5\t", 1.5},   {"0", 0.0},   {"-0", 0.0},    {"3e2", 300.0}, {"10", 10.0},
        {"", {}},     {"   ", {}},       {"-1", {}},   {"-0.01", {}},  {"nan", {}},    {"NaN", {}},
        {"inf", {}},  {"-Infinity", {}}, {"0x10", {}}, {"2.9abc", {}}, {"1 2", {}},    {"1e400", {}},
        {"1e39", {}}, {"+5", {}},        {"1,5", {}},  {".", {}},      {"e5", {}},
    };
    for (const auto& c : cases) {
        const std::optional<double> parsed = PageRules::ParseAmount(c.text);
        ASSERT_EQ(parsed.has_value(), c.amount.has_value()) << "'" << c.text << "'";
        if (parsed) {
            EXPECT_DOUBLE_EQ(*parsed, *c.amount) << "'" << c.text << "'";
        }
    }
}

TEST(PageRules, SaturatedIntTruncatesAndClamps) {
    const struct {
        double value;
        int expected;
    } cases[] = {{2.9, 2},
                 {-2.9, -2},
                 {0.0, 0},
                 {3e9, INT_MAX},
                 {-3e9, INT_MIN},
                 {1e300, INT_MAX},
                 {std::numeric_limits<double>::quiet_NaN(), 0},
                 {std::numeric_limits<double>::infinity(), INT_MAX}};
    for (const auto& c : cases) EXPECT_EQ(PageRules::SaturatedInt(c.value), c.expected) << c.value;
}

TEST(PageRules, CallbackNamesAreScriptIdentifiers) {
    const struct {
        std::string name;
        bool accepted;
    } cases[] = {
        {"onCash", true},
        {"window.app.onCash", true},
        {"$cb", true},
        {"_x1", true},
        {"", false},
        {"1abc", false},
        {"a..b", false},
        {".a", false},
        {"a.", false},
        {"alert(1)", false},
        {"a;b", false},
        {"a b", false},
        {"a[0]", false},
        {"a\"b", false},
        {"caf\xC3\xA9", false},
        {std::string(129, 'a'), false},
        {std::string(128, 'a'), true},
    };
    for (const auto& c : cases) EXPECT_EQ(PageRules::IsCallbackName(c.name), c.accepted) << c.name;
}

TEST(PageRules, TrustedPagesComeFromTheOpenedOrTheServiceHost) {
    const struct {
        const char* page;
        bool trusted;
    } cases[] = {
        {"https://h5.example.com/wall?x=1", true},  // a sub-domain of the service host
        {"https://EXAMPLE.com/", true},             // the service host, any case
        {"http://api.example.com:8443/p", true},    // the service address's host, with a port
        {"https://partner.test/offers", true},      // the host the page was opened at
        {"https://user@partner.test/offers", true},
        {"https://evil.test/", false},
        {"https://example.com.evil.test/", false},  // a look-alike
        {"https://badexample.com/", false},
        {"https://evil.test/?h=example.com", false},
        {"https://evil.test\\@example.com/", false},  // a back-slash ends the host
        {"file:///h5.example.com/wall", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageRules::IsTrustedPage(c.page, "partner.test", "example.com", "https://api.example.com"),
                  c.trusted)
            << c.page;
    EXPECT_FALSE(PageRules::IsTrustedPage("https://anything.test/", "", "", "")) << "no host trusts nothing";
}

TEST(PageRules, NumberTextIsShortAndFinite) {
    EXPECT_EQ(PageRules::NumberText(2.9f), "2.9") << "the float's own shortest text, not the double's";
    EXPECT_EQ(PageRules::NumberText(0.f), "0");
    EXPECT_EQ(PageRules::NumberText(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(PageRules::NumberText(-std::numeric_limits<float>::infinity()), "0");
}
