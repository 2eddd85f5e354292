/*
 * Checks that a colour preset asset is read into groups and presets, that a level number maps to a
 * preset index, and that broken assets are refused. The tests share one valid JSON document; the
 * rejection test damages a fresh copy in one place per case. An error must name the exact path of
 * the offending entry, so the expected strings follow the nesting of the JSON.
 */
#include "game/ColorPresetsDatabase.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"

using Kestrune::ColorPresetsDatabase;
using nlohmann::json;

namespace {
// Parsed anew on each call, so a caller may change its copy. The item for "m2" and the last two
// presets leave out optional fields on purpose, which lets the defaults be tested.
json ValidAsset() {
    return json::parse(R"({
      "materialGroups": [{"name": "Walls", "uuid": "m1"}, {"name": "Floor", "uuid": "m2"}],
      "textureGroups": [{"name": "Sky", "uuid": "t1"}],
      "uiImageGroups": [{"name": "Panel", "uuid": "u1"}],
      "presets": [
        {"name": "Day",
         "materialPresetItems": [{"groupUUID": "m1", "albedoColor": "#FF0000", "isEmisionEnabled": true,
                                  "emissionColor": [0, 0, 1]},
                                 {"groupUUID": "m2"}],
         "texturePresetItems": [{"groupUUID": "t1", "texture": "sky_day"}],
         "uIImagePresetItems": [{"groupUUID": "u1", "color": "#00FF00"}]},
        {"name": "Dusk"},
        {"name": "Night"}
      ]
    })");
}
}  // namespace

TEST(ColorPresetsDatabase, ReadsPresetsAndGroups) {
    const ColorPresetsDatabase db = ColorPresetsDatabase::FromJson(ValidAsset(), "color_presets.json");
    ASSERT_EQ(db.Presets().size(), 3u);
    EXPECT_EQ(db.MaterialGroups()[1].Name(), "Floor");
    const auto& day = db.Presets()[0];
    ASSERT_EQ(day.MaterialPresetItems().size(), 2u);
    EXPECT_EQ(day.MaterialPresetItems()[0].AlbedoColor(), engine::Color::red);
    EXPECT_TRUE(day.MaterialPresetItems()[0].IsEmisionEnabled());
    EXPECT_EQ(day.MaterialPresetItems()[0].EmissionColor(), engine::Color::blue);
    // An item with nothing but its group gets white and no emission.
    EXPECT_EQ(day.MaterialPresetItems()[1].AlbedoColor(), engine::Color::white);
    EXPECT_FALSE(day.MaterialPresetItems()[1].IsEmisionEnabled());
    EXPECT_EQ(day.TexturePresetItems()[0].Texture(), "sky_day");
    EXPECT_EQ(day.UIImagePresetItems()[0].Color(), engine::Color::green);
}

TEST(ColorPresetsDatabase, PresetIndexByLevelAndClamp) {
    const ColorPresetsDatabase db = ColorPresetsDatabase::FromJson(ValidAsset(), "color_presets.json");
    const struct {
        int level;
        int expected;
    } byLevel[] = {{0, 0}, {7, 1}, {-2, 0}, {-4, 0}, {5, 2}, {3, 0}};
    for (const auto& c : byLevel)
        EXPECT_EQ(db.PresetIndexByLevel(c.level), c.expected) << "level " << c.level;
    EXPECT_EQ(db.ClampPresetIndex(10), 2);
    EXPECT_EQ(db.ClampPresetIndex(-1), 0);
    // The draw is random, so only its range is checked.
    for (int i = 0; i < 50; ++i) {
        const int index = db.RandomPresetIndex();
        EXPECT_TRUE(index >= 0 && index < 3) << index;
    }
    // An empty database must answer 0 and not divide by its preset count.
    EXPECT_EQ(ColorPresetsDatabase{}.PresetIndexByLevel(7), 0);
}

TEST(ColorPresetsDatabase, RejectsMalformedAssets) {
    const struct {
        const char* name;
        // Plain function pointers are enough, as none of the lambdas captures anything.
        void (*spoil)(json&);
        const char* field;
    } cases[] = {
        {"no presets", [](json& j) { j["presets"] = json::array(); }, "presets"},
        {"unknown group", [](json& j) { j["presets"][0]["materialPresetItems"][1]["groupUUID"] = "t1"; },
         "presets[0].materialPresetItems[1].groupUUID"},
        {"bad colour", [](json& j) { j["presets"][0]["materialPresetItems"][0]["albedoColor"] = "red"; },
         "presets[0].materialPresetItems[0].albedoColor"},
        {"duplicate uuid", [](json& j) { j["materialGroups"][1]["uuid"] = "m1"; }, "materialGroups[1].uuid"},
        {"texture missing", [](json& j) { j["presets"][0]["texturePresetItems"][0].erase("texture"); },
         "presets[0].texturePresetItems[0].texture"},
        {"emission misspelt",
         [](json& j) { j["presets"][0]["materialPresetItems"][0]["isEmissionEnabled"] = true; },
         "presets[0].materialPresetItems[0].isEmissionEnabled"},
    };
    for (const auto& c : cases) {
        json asset = ValidAsset();
        c.spoil(asset);
        try {
            ColorPresetsDatabase::FromJson(asset, "color_presets.json");
            // Reached only if loading did not throw, which is itself the failure.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.field(), c.field) << c.name << ": " << e.what();
        }
    }
}
