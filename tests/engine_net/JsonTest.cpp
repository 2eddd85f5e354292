/*
 * Checks that broken JSON and values of an unexpected type turn into std::nullopt or the caller's
 * default instead of an exception. ParseJson takes a label that names the source in the log, and
 * JsonGet looks up a key and converts its value, with the default as the answer to whatever does
 * not fit.
 */
#include "engine/platform/Json.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Json;
using engine::JsonAs;
using engine::JsonGet;
using engine::ParseJson;

TEST(Json, ParsesWellFormedText) {
    const auto parsed = ParseJson(R"({"name": "ring", "levels": [1, 2, 3], "speed": 1.5})", "settings");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)["name"], "ring");
    EXPECT_EQ((*parsed)["levels"].size(), 3u);
}

TEST(Json, MalformedTextGivesNullopt) {
    const std::string_view cases[] = {
        "", "{", R"({"a": 1,})", R"({"a": tru})", "[1 2]", R"({"a": 1} trailing)", "{'a': 1}", "\xff\xfe",
    };
    for (std::string_view text : cases)
        EXPECT_EQ(ParseJson(text, "test input"), std::nullopt) << "\"" << text << "\"";
}

TEST(Json, MalformedTextIsReportedWithoutItsContent) {
    testing::internal::CaptureStderr();
    // The label must show up in the log and the text must not, since the input may hold
    // credentials.
    EXPECT_FALSE(ParseJson(R"({"token": "hunter2", oops})", "reward response").has_value());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("reward response"), std::string::npos) << log;
    EXPECT_EQ(log.find("hunter2"), std::string::npos) << log;
}

TEST(Json, GetReadsValuesOfTheRightType) {
    // 4000000000 is above the int maximum of 2147483647 but below 4294967295, so it fits uint32_t
    // and int64_t and serves below as the out-of-range case for int.
    const Json object = Json::parse(R"({"int": -7, "big": 4000000000, "float": 2.5, "bool": true,
                                        "text": "hi", "list": [1, 2], "whole": 3})");
    EXPECT_EQ(JsonGet<int>(object, "int", 0), -7);
    EXPECT_EQ(JsonGet<int64_t>(object, "big", 0), 4000000000);
    EXPECT_EQ(JsonGet<uint32_t>(object, "big", 0), 4000000000u);
    EXPECT_FLOAT_EQ(JsonGet<float>(object, "float", 0), 2.5f);
    EXPECT_DOUBLE_EQ(JsonGet<double>(object, "whole", 0), 3.0) << "an integer reads as a float";
    EXPECT_TRUE(JsonGet<bool>(object, "bool", false));
    EXPECT_EQ(JsonGet<std::string>(object, "text", ""), "hi");
    EXPECT_EQ(JsonGet<std::vector<int>>(object, "list", {}), (std::vector<int>{1, 2}));
    EXPECT_EQ(JsonGet<Json>(object, "list", nullptr).size(), 2u);
}

TEST(Json, GetFallsBackOnWrongTypeMissingKeyOrRange) {
    const Json object = Json::parse(R"({"text": "12", "number": 12, "fraction": 1.5, "big": 4000000000,
                                        "negative": -1, "huge": 1e300, "null": null, "flag": true,
                                        "mixed": [1, "two"]})");
    struct Case {
        const char* what;
        int got;
    };
    // The default of -1 differs from what a loose conversion would give: 1.5 cut to 1, true read
    // as 1, "12" read as 12.
    const Case ints[] = {
        {"string for int", JsonGet<int>(object, "text", -1)},
        {"float for int", JsonGet<int>(object, "fraction", -1)},
        {"bool for int", JsonGet<int>(object, "flag", -1)},
        {"null for int", JsonGet<int>(object, "null", -1)},
        {"out of int range", JsonGet<int>(object, "big", -1)},
        {"missing key", JsonGet<int>(object, "absent", -1)},
        {"not an object", JsonGet<int>(Json::array({1}), "number", -1)},
    };
    for (const Case& c : ints) EXPECT_EQ(c.got, -1) << c.what;

    // A plain cast of -1 would give 4294967295 here.
    EXPECT_EQ(JsonGet<unsigned>(object, "negative", 5u), 5u) << "negative for unsigned";
    EXPECT_EQ(JsonGet<std::string>(object, "number", "none"), "none") << "number for string";
    EXPECT_FALSE(JsonGet<bool>(object, "number", false)) << "number for bool";
    EXPECT_FLOAT_EQ(JsonGet<float>(object, "text", 0.25f), 0.25f) << "string for float";
    // 1e300 is a valid double, but float ends near 3.4e38.
    EXPECT_FLOAT_EQ(JsonGet<float>(object, "huge", 0.25f), 0.25f) << "out of float range";
    // One bad element rejects the whole array: the default {9} comes back, not a partial {1}.
    EXPECT_EQ(JsonGet<std::vector<int>>(object, "mixed", {9}), (std::vector<int>{9})) << "mixed array";
    EXPECT_EQ(JsonAs<int>(Json("x"), 4), 4) << "JsonAs on a bare value";
}
