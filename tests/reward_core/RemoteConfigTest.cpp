/*
 * Checks how an answer's data object becomes a RemoteConfig, and which data is refused as a whole.
 * The tests feed Json straight to RemoteConfigParser::Parse, whose result is tested for presence
 * before its members are read. An empty object yields a config full of defaults, while one
 * malformed member yields no config and an error text. The refusal cases start from one valid
 * answer and spoil a single part of it, so a failure points at that part.
 */
#include "reward/core/RemoteConfig.h"

#include <gtest/gtest.h>

using engine::Json;
using Reward::RemoteConfig;
using Reward::RemoteConfigParser;

namespace {

// A valid answer that the refusal cases patch, so it has to keep parsing: if it broke, those cases
// would fail to parse for the wrong reason. It mixes number forms on purpose, with levelReward
// holding the string "1.5" beside the integer 2, and it leaves adThreshold out of bubbleCoins to
// reach that member's default.
const char* kFull = R"({
  "whiteList": "us,gb", "inviteFlag": "on", "offerWallCountries": "us", "partnerWallCountries": "gb",
  "interInterval": 60, "rateCountries": "*",
  "cashOuts": [{"extra1": 1, "amount": 10, "extra2": 2}, {"extra1": 3, "amount": 50, "extra2": 4}],
  "levelBands": [{"bandId": 1, "levels": [1, 50], "levelReward": ["1.5", 2], "ringReward": [0.25, 0.5]}],
  "popTypes": [{"countries": "*", "popTypeList": "a,b,c", "mode": "rotate"}],
  "bubbleCoins": [{"countries": "us", "coinValue": 7, "styles": "red,blue", "passThreshold": 0.3}],
  "rewardCap": {"showInterval": 20, "hourLimit": 3, "dailyLimit": 9},
  "interCap": {"showInterval": 30, "hourLimit": 4, "dailyLimit": 2}
})";

}  // namespace

TEST(RemoteConfig, AbsentMembersKeepTheDefaults) {
    const auto config = RemoteConfigParser::Parse(Json::object());
    ASSERT_TRUE(config);
    EXPECT_EQ(config->interInterval, 100);
    EXPECT_EQ(config->whiteList, RemoteConfig::kOn);
    EXPECT_EQ(config->inviteFlag, RemoteConfig::kOff);
    EXPECT_TRUE(config->levelBands.empty());
    EXPECT_FALSE(config->rewardCap) << "an absent cap stays unconfigured";
    EXPECT_FALSE(config->cashOutsJson);
}

TEST(RemoteConfig, ParsesEveryMember) {
    const auto config = RemoteConfigParser::Parse(Json::parse(kFull));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->whiteList, "us,gb");
    EXPECT_EQ(config->interInterval, 60);
    ASSERT_EQ(config->cashOuts.size(), 2u);
    EXPECT_DOUBLE_EQ(config->cashOuts[1].amount, 50);
    ASSERT_EQ(config->levelBands.size(), 1u);
    EXPECT_FLOAT_EQ(config->levelBands[0].levelReward[0], 1.5f) << "a numeric string is a float";
    EXPECT_FLOAT_EQ(config->levelBands[0].ringReward[1], 0.5f);
    ASSERT_EQ(config->bubbleCoins.size(), 1u);
    EXPECT_EQ(config->bubbleCoins[0].adThreshold, 0.f) << "absent adThreshold is 0";
    ASSERT_TRUE(config->interCap);
    EXPECT_EQ(config->interCap->dailyLimit, 2);
    ASSERT_TRUE(config->cashOutsJson);
    // Both sides are compared as parsed values, so spacing and member order in the kept text do
    // not matter.
    EXPECT_EQ(Json::parse(*config->cashOutsJson), Json::parse(kFull)["cashOuts"]);
}

// 4294967396 is 2^32 + 100, so keeping the low 32 bits leaves 100. An integer beyond 32 bits
// therefore does not fail the parse, unlike the fraction 1.5 in the cases below.
TEST(RemoteConfig, A64BitIntegerIsNarrowed) {
    const auto config = RemoteConfigParser::Parse(Json::parse(R"({"interInterval": 4294967396})"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->interInterval, 100) << "4294967396 narrowed to 32 bits";
}

TEST(RemoteConfig, AnyMalformedMemberFailsTheWholeParse) {
    struct Case {
        const char* name;
        // A merge patch replaces arrays whole, merges objects member by member and drops a member
        // whose patch value is null. A patched levelBands list thus holds just the band written
        // here, while {"dailyLimit": null} leaves rewardCap with its showInterval and hourLimit
        // but no dailyLimit.
        const char* patch;  // merged into the full answer
    } cases[] = {
        {"string as number", R"({"whiteList": 5})"},
        {"interval as double", R"({"interInterval": 1.5})"},
        {"list not an array", R"({"levelBands": {}})"},
        {"short reward pair",
         R"({"levelBands": [{"bandId": 1, "levels": [1, 2], "levelReward": [1], "ringReward": [1, 2]}]})"},
        {"missing band member",
         R"({"levelBands": [{"bandId": 1, "levels": [1, 2], "levelReward": [1, 2]}]})"},
        {"NaN as text",
         R"({"levelBands": [{"bandId": 1, "levels": [1, 2], "levelReward": ["nan", 2], "ringReward": [1, 2]}]})"},
        {"infinity as text",
         R"({"bubbleCoins": [{"countries": "us", "coinValue": 1, "styles": "", "passThreshold": "inf"}]})"},
        {"too large for a float",
         R"({"bubbleCoins": [{"countries": "us", "coinValue": 1, "styles": "", "passThreshold": 1e300}]})"},
        {"text that is not a number",
         R"({"bubbleCoins": [{"countries": "us", "coinValue": 1, "styles": "", "passThreshold": "0.3x"}]})"},
        {"missing coin member",
         R"({"bubbleCoins": [{"countries": "us", "coinValue": 1, "passThreshold": 0.3}]})"},
        {"missing pop member", R"({"popTypes": [{"countries": "*", "mode": "rotate"}]})"},
        {"cash-out amount as double", R"({"cashOuts": [{"extra1": 1, "amount": 0.5, "extra2": 2}]})"},
        {"list element not an object", R"({"popTypes": ["a"]})"},
        {"cap missing a member", R"({"rewardCap": {"dailyLimit": null}})"},
        {"cap not an object", R"({"interCap": 3})"},
    };
    for (const Case& c : cases) {
        // merge_patch changes its target in place, so each case needs its own copy of the full
        // answer.
        Json data = Json::parse(kFull);
        data.merge_patch(Json::parse(c.patch));
        // Declared inside the loop so that a message from an earlier case cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(RemoteConfigParser::Parse(data, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name << ": the error names the member";
    }
    EXPECT_FALSE(RemoteConfigParser::Parse(Json::array())) << "data that is not an object";
}
