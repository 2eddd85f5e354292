/*
 * JSON text goes through ProjectData::FromJson, and the tests check both outcomes: a filled
 * settings object, or an AssetError that names the file and the field at fault. Missing keys fall
 * back to defaults, while unknown keys, wrong types and values out of range are refused. The file
 * name passed in serves here as the label that errors carry.
 */
#include "game/ProjectData.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"

using Kestrune::ProjectData;
using nlohmann::json;

// These literals are the reference for the defaults; a changed default has to be changed here too.
TEST(ProjectData, AnEmptyAssetHoldsTheDefaults) {
    const ProjectData data = ProjectData::FromJson(json::object(), "project_data.json");
    EXPECT_FALSE(data.isOrthographicCamera);
    EXPECT_EQ(data.comboStartColums, 2);
    EXPECT_EQ(data.comboRequireColums, 20);
    EXPECT_FLOAT_EQ(data.comboActiveTime, 2.5f);
    EXPECT_FLOAT_EQ(data.minScaleValue, 0.95f);
    EXPECT_FLOAT_EQ(data.maxScaleValue, 1.3f);
    EXPECT_FLOAT_EQ(data.scaleStep, 0.03f);
    EXPECT_FLOAT_EQ(data.platformsRotationSpeed, 60.0f);
    EXPECT_FLOAT_EQ(data.playerFallTime, 0.05f);
    EXPECT_FLOAT_EQ(data.playerSafeTime, 0.05f);
    EXPECT_EQ(data.minReviveScore, 10);
}

// Several values sit on or near the edge of what is accepted: 0 for comboStartColums and
// playerSafeTime, and a negative rotation speed. Whole numbers such as 1 and 2 are valid for float
// fields.
TEST(ProjectData, ReadsEveryField) {
    const ProjectData data = ProjectData::FromJson(
        json::parse(R"({"isOrthographicCamera": true, "comboStartColums": 0, "comboRequireColums": 5,
                        "comboActiveTime": 1, "minScaleValue": 0.5, "maxScaleValue": 2, "scaleStep": 0.1,
                        "platformsRotationSpeed": -90, "playerFallTime": 0.1, "playerSafeTime": 0,
                        "minReviveScore": 3})"),
        "project_data.json");
    EXPECT_TRUE(data.isOrthographicCamera);
    EXPECT_EQ(data.comboStartColums, 0);
    EXPECT_EQ(data.comboRequireColums, 5);
    EXPECT_FLOAT_EQ(data.maxScaleValue, 2.0f);
    EXPECT_FLOAT_EQ(data.platformsRotationSpeed, -90.0f);
    EXPECT_FLOAT_EQ(data.playerSafeTime, 0.0f);
    EXPECT_EQ(data.minReviveScore, 3);
}

// Some rows fail against a default, not by themselves. A minScaleValue of 1.3 meets the default
// maximum of 1.3, and the blame falls on maxScaleValue. A scaleStep of 0.5 is wider than the
// default span of 0.35. The misspelt key is reported under its own name, and a root that is not an
// object gives an empty field.
TEST(ProjectData, RejectsValuesOutOfRangeOrOfTheWrongType) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"comboRequireColums": 0})", "comboRequireColums"},
        {R"({"comboRequireColums": 2.5})", "comboRequireColums"},
        {R"({"comboRequireColums": 99999999999})", "comboRequireColums"},
        {R"({"comboStartColums": -1})", "comboStartColums"},
        {R"({"comboActiveTime": 0})", "comboActiveTime"},
        {R"({"playerFallTime": 0})", "playerFallTime"},
        {R"({"playerFallTime": "fast"})", "playerFallTime"},
        {R"({"playerSafeTime": -0.1})", "playerSafeTime"},
        {R"({"minScaleValue": 1.3})", "maxScaleValue"},
        {R"({"scaleStep": 0})", "scaleStep"},
        {R"({"scaleStep": 0.5})", "scaleStep"},
        {R"({"platformsRotationSpeed": 100000})", "platformsRotationSpeed"},
        {R"({"isOrthographicCamera": 1})", "isOrthographicCamera"},
        {R"({"minReviveScore": -5})", "minReviveScore"},
        {R"({"playerFallTme": 0.05})", "playerFallTme"},
        {R"([1, 2])", ""},
    };
    for (const auto& c : cases) {
        try {
            ProjectData::FromJson(json::parse(c.text), "project_data.json");
            // Reached when nothing was thrown. ADD_FAILURE is not fatal, so the remaining rows
            // still run.
            ADD_FAILURE() << c.text << ": accepted";
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.file(), "project_data.json") << c.text;
            EXPECT_EQ(e.field(), c.field) << c.text << ": " << e.what();
        }
    }
}
