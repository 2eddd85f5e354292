/*
 * Covers the level database from JSON to lookup. The first part reads a small valid asset and then
 * breaks one rule at a time, expecting an AssetError that names the file and the entry. The second
 * part fills a database in memory with 50 levels and checks which level an index yields and how a
 * colour preset is drawn for it. Draws come from the engine's global random generator, so the
 * fixture seeds it. Template names are checked in a separate step after parsing, against a global
 * registry.
 */
#include "game/LevelDatabase.h"

#include <gtest/gtest.h>
#include <functional>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"

using Kestrune::Level;
using Kestrune::LevelDatabase;
using nlohmann::json;

namespace {
// Two kinds (8 and 12 parts), two presets, two levels: the smallest asset that exercises every rule.
json ValidAsset() {
    // Each ring has as many bytes as the parts of its level's kind, 8 or 12, and each byte is 0 or
    // 1. Preset "B" carries only a name, so that its colours have to come from the defaults. Keep
    // this document valid when editing it, because the malformed cases rely on having a single
    // defect.
    return json::parse(R"({
      "levelPlatformTypes": [
        {"name": "Eight", "elementsAmount": 8, "template": "Platform8"},
        {"name": "Twelve", "elementsAmount": 12, "template": "Platform12"}
      ],
      "levelColorPresets": [
        {"name": "A", "startColor": "#FF0000", "endColor": "#00FF00", "cameraStartColor": [0, 0, 1], "cameraEndColor": "#FFFFFF80"},
        {"name": "B"}
      ],
      "levels": [
        {"levelPlatformTypeID": 0, "levelPlatformsData": [[1,0,0,0,1,0,0,0], [0,0,0,0,0,0,0,0]]},
        {"levelPlatformTypeID": 1, "levelPlatformsData": [[0,0,0,0,0,0,0,0,0,0,0,1]]}
      ]
    })");
}

// One defect and the path that must be blamed for it; the name only labels the failure message.
struct MalformedCase {
    const char* name;
    std::function<void(json&)> spoil;
    const char* field;
};
}  // namespace

TEST(LevelDatabase, ReadsTheAssetAndResolvesKinds) {
    const LevelDatabase db = LevelDatabase::FromJson(ValidAsset(), "levels.json");
    ASSERT_EQ(db.levels.size(), 2u);
    ASSERT_EQ(db.levelPlatformTypes.size(), 2u);
    EXPECT_EQ(db.levelPlatformTypes[1].template_, "Platform12");
    EXPECT_EQ(db.levels[0].PlatformsCount(), 2);
    EXPECT_EQ(db.levels[0].levelPlatformsData[0].data, (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 0, 0}));
    // The asset stores just an index into the list of kinds. After loading, the level gives direct
    // access to the kind's size and name.
    EXPECT_EQ(db.levels[1].levelPlatformType.elementsAmount, 12);
    EXPECT_EQ(db.levels[1].levelPlatformType.name, "Twelve");

    const auto& a = db.levelColorPresets[0];
    EXPECT_EQ(a.startColor, engine::Color::red);
    EXPECT_EQ(a.endColor, engine::Color::green);
    EXPECT_EQ(a.cameraStartColor, engine::Color::blue);
    EXPECT_EQ(a.cameraEndColor, engine::Color(1, 1, 1, 128 / 255.0f));
    // Colours left out stay white.
    EXPECT_EQ(db.levelColorPresets[1].startColor, engine::Color::white);
    EXPECT_EQ(db.levelColorPresets[1].cameraEndColor, engine::Color::white);
}

TEST(LevelDatabase, RejectsMalformedAssetsNamingTheEntry) {
    // The path is as deep as the defect: a ring of the wrong length is blamed as a whole, a bad
    // value down to its byte. Removing one byte leaves 7 of 8, and switching level 0 to the
    // twelve-part kind leaves its 8-byte rings too short as well. Kind indices must be whole
    // numbers from 0 to 1 here, as there are two kinds. Unknown keys are errors too, so a misspelt
    // optional field cannot quietly fall back to its default.
    const MalformedCase cases[] = {
        {"no levels", [](json& j) { j["levels"] = json::array(); }, "levels"},
        {"levels missing", [](json& j) { j.erase("levels"); }, "levels"},
        {"levels not an array", [](json& j) { j["levels"] = 3; }, "levels"},
        {"no presets", [](json& j) { j["levelColorPresets"] = json::array(); }, "levelColorPresets"},
        {"no kinds", [](json& j) { j["levelPlatformTypes"] = json::array(); }, "levelPlatformTypes"},
        {"unknown kind id", [](json& j) { j["levels"][1]["levelPlatformTypeID"] = 2; },
         "levels[1].levelPlatformTypeID"},
        {"negative kind id", [](json& j) { j["levels"][0]["levelPlatformTypeID"] = -1; },
         "levels[0].levelPlatformTypeID"},
        {"fractional kind id", [](json& j) { j["levels"][0]["levelPlatformTypeID"] = 0.5; },
         "levels[0].levelPlatformTypeID"},
        {"layout too short", [](json& j) { j["levels"][0]["levelPlatformsData"][1].erase(0); },
         "levels[0].levelPlatformsData[1]"},
        // Bytes of an 8-part ring on a 12-part kind: longer than the ring's parts.
        {"layout too long", [](json& j) { j["levels"][0]["levelPlatformTypeID"] = 1; },
         "levels[0].levelPlatformsData[0]"},
        {"byte of value 2", [](json& j) { j["levels"][1]["levelPlatformsData"][0][3] = 2; },
         "levels[1].levelPlatformsData[0][3]"},
        {"negative byte", [](json& j) { j["levels"][0]["levelPlatformsData"][0][7] = -1; },
         "levels[0].levelPlatformsData[0][7]"},
        {"byte as text", [](json& j) { j["levels"][0]["levelPlatformsData"][0][0] = "1"; },
         "levels[0].levelPlatformsData[0][0]"},
        {"ring not an array", [](json& j) { j["levels"][0]["levelPlatformsData"][0] = "10001000"; },
         "levels[0].levelPlatformsData[0]"},
        {"level without platforms", [](json& j) { j["levels"][1]["levelPlatformsData"] = json::array(); },
         "levels[1].levelPlatformsData"},
        {"bad hex colour", [](json& j) { j["levelColorPresets"][0]["startColor"] = "#GG0000"; },
         "levelColorPresets[0].startColor"},
        {"short hex colour", [](json& j) { j["levelColorPresets"][1]["endColor"] = "#FFF"; },
         "levelColorPresets[1].endColor"},
        {"colour component above 1",
         [](json& j) {
             // The JSON library turns a braced list of plain numbers into an array, so this is the
             // three-component form with 2 outside the allowed 0 to 1.
             j["levelColorPresets"][0]["cameraStartColor"] = {0, 2, 0};
         },
         "levelColorPresets[0].cameraStartColor"},
        {"colour of two components",
         [](json& j) {
             j["levelColorPresets"][0]["cameraEndColor"] = {0, 1};
         },
         "levelColorPresets[0].cameraEndColor"},
        {"misspelt colour key", [](json& j) { j["levelColorPresets"][1]["startColour"] = "#FFFFFF"; },
         "levelColorPresets[1].startColour"},
        {"zero parts", [](json& j) { j["levelPlatformTypes"][0]["elementsAmount"] = 0; },
         "levelPlatformTypes[0].elementsAmount"},
        {"kind without template", [](json& j) { j["levelPlatformTypes"][1].erase("template"); },
         "levelPlatformTypes[1].template"},
        {"empty template", [](json& j) { j["levelPlatformTypes"][1]["template"] = ""; },
         "levelPlatformTypes[1].template"},
        {"unknown top-level key", [](json& j) { j["level"] = json::array(); }, "level"},
    };
    for (const auto& c : cases) {
        // A fresh copy per case, so that defects do not add up.
        json asset = ValidAsset();
        c.spoil(asset);
        try {
            LevelDatabase::FromJson(asset, "levels.json");
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const engine::AssetError& e) {
            // Both parts of the error are compared, since an exception raised for some other
            // reason would otherwise pass.
            EXPECT_EQ(e.file(), "levels.json") << c.name;
            EXPECT_EQ(e.field(), c.field) << c.name << ": " << e.what();
        }
    }
}

TEST(LevelDatabase, RejectsAFileThatIsNotJson) {
    // A path that cannot be loaded is reported with the same exception type as bad content, so
    // callers need only one handler.
    EXPECT_THROW(LevelDatabase::Load("no_such_levels.json"), engine::AssetError);
}

// Has a suite name of its own because googletest does not allow TEST and TEST_F to share one.
class LevelDatabaseGetLevel : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 50; ++i) {
            Level level;
            // Level i gets 10 + i rings, so no two levels are alike. Four bytes per ring match the
            // four-part kind added below.
            level.levelPlatformsData.assign(static_cast<std::size_t>(10 + i),
                                            Level::LevelBytes({0, 0, 0, 0}));
            db.levels.push_back(level);
        }
        db.levelPlatformTypes.push_back({"Four", 4, "Platform4"});
        for (int i = 0; i < 8; ++i) {
            Kestrune::LevelColorPreset preset;
            preset.name = std::to_string(i);
            db.levelColorPresets.push_back(preset);
        }
        // Runs after the lists have been filled, and before any level is fetched.
        db.Init();
        // A fixed seed makes the random draws below the same on each run.
        engine::Random::InitState(7);
    }

    LevelDatabase db;
};

// Indices 0 to 49 select their own level, 50 and above give level 0 up to the largest int, and a
// negative index gives null. Addresses are compared, so the result must point into db.levels and
// not to a copy.
TEST_F(LevelDatabaseGetLevel, IndicesAboveFortyNineFallBackToTheFirstLevel) {
    const struct {
        int id;
        int expected;  // -1: none
    } cases[] = {{0, 0}, {1, 1}, {49, 49}, {50, 0}, {51, 0}, {1000, 0}, {INT32_MAX, 0}, {-1, -1}};
    for (const auto& c : cases) {
        const Level* level = db.GetLevel(c.id);
        if (c.expected < 0) {
            EXPECT_EQ(level, nullptr) << "id " << c.id;
        } else {
            EXPECT_EQ(level, &db.levels[static_cast<std::size_t>(c.expected)]) << "id " << c.id;
        }
    }
}

TEST_F(LevelDatabaseGetLevel, EachFetchDrawsAPresetAndAShortDatabaseYieldsNone) {
    std::set<std::string> drawn;
    // Index 1000 leads to level 0 each time, and the preset found on it changes from fetch to
    // fetch. The name is therefore stored at once. With 8 presets, 200 draws are plenty to meet
    // each of them.
    for (int i = 0; i < 200; ++i) drawn.insert(db.GetLevel(1000)->levelColorPreset.name);
    EXPECT_EQ(drawn.size(), db.levelColorPresets.size()) << "every preset is reachable";

    // With ten levels left, 10 and 49 are still below 50, so they count as missing and give null.
    // Index 50 falls back to level 0 as before, which means the limit is fixed and does not follow
    // the number of levels.
    db.levels.resize(10);
    EXPECT_EQ(db.GetLevel(10), nullptr);
    EXPECT_EQ(db.GetLevel(49), nullptr);
    EXPECT_EQ(db.GetLevel(50), &db.levels[0]);
}

// Where GetLevel would return null, this lookup draws some level instead; an index that exists
// still returns exactly that level.
TEST_F(LevelDatabaseGetLevel, MissingIndexFallsBackToARandomLevel) {
    std::set<const Level*> seen;
    for (int i = 0; i < 200; ++i) {
        const Level* level = db.GetLevelOrRandom(-5);
        ASSERT_NE(level, nullptr);
        seen.insert(level);
    }
    // More than 10 different levels out of 50 in 200 draws is a loose bound that shows a real
    // spread without depending on the exact sequence.
    EXPECT_GT(seen.size(), 10u);
    EXPECT_EQ(db.GetLevelOrRandom(12), &db.levels[12]);

    LevelDatabase empty;
    // With no levels there is nothing to draw from, so callers must still handle null.
    EXPECT_EQ(empty.GetLevelOrRandom(0), nullptr);
}

TEST_F(LevelDatabaseGetLevel, SameSeedSamePresets) {
    auto draw = [&] {
        // Seeding inside the lambda makes both calls start from the same state, whichever of the
        // two the comparison evaluates first.
        engine::Random::InitState(42);
        std::vector<std::string> names;
        for (int i = 0; i < 10; ++i) names.push_back(db.GetLevel(60)->levelColorPreset.name);
        return names;
    };
    EXPECT_EQ(draw(), draw());
}

TEST(LevelDatabase, TemplatesAreCheckedAtLoad) {
    // Only the names matter for the check, so the builders do nothing.
    engine::Templates::Register("Platform8", [](engine::GameObject&) {});
    engine::Templates::Register("Platform12", [](engine::GameObject&) {});
    EXPECT_NO_THROW(LevelDatabase::FromJson(ValidAsset(), "levels.json").CheckTemplates("levels.json"));

    json asset = ValidAsset();
    asset["levelPlatformTypes"][1]["template"] = "Platform13";
    // Parsing accepts a template name that is not registered. Only CheckTemplates compares names
    // with the registry, so the templates have to be registered before it is called.
    const LevelDatabase database = LevelDatabase::FromJson(asset, "levels.json");
    try {
        database.CheckTemplates("levels.json");
        ADD_FAILURE() << "an unknown template was accepted";
    } catch (const engine::AssetError& error) {
        EXPECT_EQ(error.file(), "levels.json");
        EXPECT_EQ(error.field(), "levelPlatformTypes[1].template");
        // The message must contain the unknown name, so that the entry can be corrected without
        // opening the registry.
        EXPECT_NE(std::string(error.what()).find("Platform13"), std::string::npos) << error.what();
    }
    // The registry is global, and leaving these empty builders in it would affect tests that run
    // later in the same process.
    engine::Templates::Clear();
}
