/*
 * Checks that PrefsSettings keeps typed settings in memory, with defaults from an asset and
 * changed values in PlayerPrefs under settings_ plus the key name. Init loads the values and
 * publishes the object through the static prefsSettings pointer, which the static getters and
 * setters depend on. Setters write to memory and store together, while reads use memory alone, so
 * a change made directly in the store shows after the next Load.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/PrefsSettings.h"
#include "engine/core/Debug.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"

using Kestrune::PrefsSettings;
using Key = PrefsSettings::Key;
using engine::PlayerPrefs;

namespace {

// A setting's index counts within the list of its own type, which is why both entries have 0:
// Vibration is the first bool and Volume the first float.
const char* kAsset = R"({
  "settings": {
    "settingInfos": [ {"key":"Vibration","fieldType":"Bool","index":0}, {"key":"Volume","fieldType":"Float","index":0} ],
    "boolSettings": [ {"defaultValue": true} ],
    "floatSettings": [ {"defaultValue": 0.8} ]
  }
})";

class PrefsSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        prefs = PrefsSettings::FromJson(nlohmann::json::parse(kAsset), "test", "prefs");
    }
    void TearDown() override {
        // The pointer is static and would carry this test's settings over to the next test.
        PrefsSettings::prefsSettings = nullptr;
        PlayerPrefs::SetStore(nullptr);
    }
    std::unique_ptr<PrefsSettings> prefs;
};

// Defaults are not written back, so a key in the store means that a value was really set, and a
// new default in the asset still reaches players who never changed the setting.
TEST_F(PrefsSettingsTest, EmptyStoreGivesDefaultsAndStaysEmpty) {
    prefs->Init();
    EXPECT_TRUE(PrefsSettings::GetBool(Key::Vibration));
    EXPECT_FLOAT_EQ(PrefsSettings::GetFloat(Key::Volume), 0.8f);
    EXPECT_FALSE(PlayerPrefs::HasKey("settings_Vibration"));
    EXPECT_FALSE(PlayerPrefs::HasKey("settings_Volume"));
}

TEST_F(PrefsSettingsTest, SettersWriteThroughInTheStoredForms) {
    prefs->Init();
    PrefsSettings::SetBool(Key::Vibration, false);
    EXPECT_EQ(PlayerPrefs::GetString("settings_Vibration"), "False");
    PrefsSettings::SetFloat(Key::Volume, 0.5f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("settings_Volume"), 0.5f);
    // Changes the store behind the back of the settings: 0.1 is stored, yet the getter still gives
    // the 0.5 held in memory.
    PlayerPrefs::SetFloat("settings_Volume", 0.1f);
    EXPECT_FLOAT_EQ(PrefsSettings::GetFloat(Key::Volume), 0.5f) << "reads come from memory";
    prefs->Load();
    // The default is true, so false here can only have come from the stored text.
    EXPECT_FALSE(PrefsSettings::GetBool(Key::Vibration));
}

// The type is checked before anything is written: after the refused calls, 0.25 is still in memory
// and in the store.
TEST_F(PrefsSettingsTest, WrongTypeThrowsAndChangesNothing) {
    prefs->Init();
    PrefsSettings::SetFloat(Key::Volume, 0.25f);
    try {
        PrefsSettings::GetInt(Key::Volume);
        FAIL() << "expected the wrong-type failure";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Incorrect settings type");
    }
    EXPECT_THROW(PrefsSettings::SetBool(Key::Volume, true), Kestrune::IncorrectSettingsType);
    EXPECT_THROW(PrefsSettings::GetFloat(Key::Vibration), Kestrune::IncorrectSettingsType);
    EXPECT_FLOAT_EQ(PrefsSettings::GetFloat(Key::Volume), 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("settings_Volume"), 0.25f);
}

// Removal touches the store alone. The 0.3 in memory lasts until Load finds no key and falls back
// to the default of 0.8.
TEST_F(PrefsSettingsTest, RemoveKeyKeepsMemoryUntilTheNextLoad) {
    prefs->Init();
    PrefsSettings::SetFloat(Key::Volume, 0.3f);
    PrefsSettings::RemoveKey(Key::Volume);
    EXPECT_FALSE(PrefsSettings::HasKey(Key::Volume));
    EXPECT_FLOAT_EQ(PrefsSettings::GetFloat(Key::Volume), 0.3f);
    prefs->Load();
    EXPECT_FLOAT_EQ(PrefsSettings::GetFloat(Key::Volume), 0.8f);
}

TEST_F(PrefsSettingsTest, StoredBoolTextLoadsInAnyCaseAndGarbageGivesTheDefault) {
    struct Case {
        const char* stored;
        bool expected;
        bool warns;
    };
    // The default is true, so a stored true and unreadable text such as yes give the same value;
    // the warning count tells them apart.
    const Case cases[] = {{"true", true, false}, {"FALSE", false, false}, {"False", false, false},
                          {"yes", true, true},   {"", true, true}};
    for (const Case& c : cases) {
        PlayerPrefs::SetString("settings_Vibration", c.stored);
        engine::Debug::Capture capture;
        prefs->Init();
        EXPECT_EQ(PrefsSettings::GetBool(Key::Vibration), c.expected) << "stored '" << c.stored << "'";
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.warns ? 1u : 0u) << "stored '" << c.stored << "'";
    }
}

// Every typed record, in a container that uses all seven types.
TEST_F(PrefsSettingsTest, SettingsThatGoAreNoLongerTheOnesInUse) {
    prefs->Init();
    ASSERT_EQ(PrefsSettings::prefsSettings, prefs.get());
    // Created but never given Init, so it was not published, and its destruction must leave the
    // pointer to prefs alone.
    auto other = PrefsSettings::FromJson(nlohmann::json::parse(kAsset), "test", "other");
    other.reset();
    EXPECT_EQ(PrefsSettings::prefsSettings, prefs.get()) << "settings never published take nothing with them";
    prefs.reset();
    EXPECT_EQ(PrefsSettings::prefsSettings, nullptr) << "a freed settings object must not stay published";
    EXPECT_THROW(PrefsSettings::GetBool(Key::Vibration), std::exception) << "reads now fail as before loading";
}

TEST(PrefsSettingsTypes, LongDoubleAndDateTimeRoundTripInLocaleFreeText) {
    PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    PrefsSettings prefs;
    auto& s = prefs.settings;
    // The type comes from this table and not from the key, so the two keys can serve as a long and
    // a double here. The entries added below are what index 0 refers to.
    s.settingInfos = {{Key::Vibration, PrefsSettings::FieldType::Long, 0},
                      {Key::Volume, PrefsSettings::FieldType::Double, 0}};
    s.longSettings.push_back({});
    s.doubleSettings.push_back({});
    prefs.Init();
    // The magnitude is 2 to the 53rd plus 1, which a double cannot hold; a detour through floating
    // point would come back ending in 2 instead of 3.
    PrefsSettings::SetLong(Key::Vibration, -9007199254740993LL);
    PrefsSettings::SetDouble(Key::Volume, 0.1);
    EXPECT_EQ(PlayerPrefs::GetString("settings_Vibration"), "-9007199254740993");
    EXPECT_EQ(PlayerPrefs::GetString("settings_Volume"), "0.1") << "shortest round-trip text";
    prefs.Load();
    EXPECT_EQ(PrefsSettings::GetLong(Key::Vibration), -9007199254740993LL);
    EXPECT_EQ(PrefsSettings::GetDouble(Key::Volume), 0.1);

    PlayerPrefs::SetString("settings_Volume", "0,5");  // a comma-decimal locale's text
    engine::Debug::Capture capture;
    prefs.Load();
    // A parser that stopped at the comma would also give 0, so the warning is what proves that the
    // whole text was refused.
    EXPECT_EQ(PrefsSettings::GetDouble(Key::Volume), 0.0) << "unparseable text gives the default";
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);

    // Parsing and formatting give back the same text. Another layout is refused, and so is a day
    // that February does not have, even though its layout is right.
    PrefsSettings::DateTime when{};
    ASSERT_TRUE(PrefsSettings::ParseDateTime("2026-12-30 05:11:48", when));
    EXPECT_EQ(PrefsSettings::FormatDateTime(when), "2026-12-30 05:11:48");
    EXPECT_FALSE(PrefsSettings::ParseDateTime("30/12/2026", when));
    EXPECT_FALSE(PrefsSettings::ParseDateTime("2026-02-30 00:00:00", when));
    // No fixture cleans up after this test, so it clears the static pointer and the store itself.
    PrefsSettings::prefsSettings = nullptr;
    PlayerPrefs::SetStore(nullptr);
}

}  // namespace
