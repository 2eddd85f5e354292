/*
 * Builds init modules from JSON entries and checks what they create and log. The first test runs a
 * whole project asset through the start-up scene, while the other two hand a single entry to
 * InitModuleFactory and inspect the module it returns. Every test registers the ads module types
 * before it passes any JSON on, because entries name their module by a type string.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "ads/AdsInitModules.h"
#include "ads/FacebookInitModule.h"
#include "ads/FirebaseInitModule.h"
#include "app/InitScene.h"
#include "core/InitModuleFactory.h"
#include "core/ProjectInitSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace AdsTesting {
namespace {

class ServiceInitModulesTest : public AdsFixture {};

TEST_F(ServiceInitModulesTest, SixServiceModulesStartWithThreeInfoLinesAndOneFacebookComponent) {
    Kestrune::RegisterAdsInitModules();
    // All five key and ID values contain the word secret, so a single text search over the log
    // finds any of them that leaks.
    const nlohmann::json asset = {
        {"initModules",
         {{{"type", "FirebaseInitModule"}},
          {{"type", "FirebaseMessagesInitModule"}},
          {{"type", "FirebaseDynamicLinksInitModule"}},
          {{"type", "AppsFlyerInitModule"}, {"developerKey", "dev-key-secret"}, {"appleID", "apple-secret"}},
          {{"type", "FacebookInitModule"}, {"appID", "fb-secret"}},
          {{"type", "OneSignalInitModule"}, {"iOSAppID", "ios-secret"}, {"androidAppID", "android-secret"}}}}};
    auto project = Kestrune::ProjectInitSettings::FromJson(asset, "test_settings.json");
    ASSERT_EQ(project->InitModules().size(), 6u);

    // Capturing starts before the scene loads, so lines written while the modules are being
    // created are searched too.
    engine::Debug::Capture capture;
    // The builder refers to project rather than owning it, so project has to outlive the scene
    // load.
    engine::SceneManager::Register("ServicesInit", [&] { Ringfall::BuildInitScene(*project); });
    engine::SceneManager::LoadSceneNow("ServicesInit");
    Frames(2);

    std::size_t serviceLines = 0;
    for (const auto& entry : capture.Entries()) {
        EXPECT_EQ(entry.message.find("secret"), std::string::npos) << "a key reached the log: " << entry.message;
        // rfind with start position 0 can match at the beginning only, which makes this a prefix
        // test; a line that mentions Firebase: further on is not counted.
        if (entry.message.rfind("Firebase:", 0) == 0) ++serviceLines;
    }
    EXPECT_EQ(serviceLines, 3u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    ASSERT_NE(Kestrune::Initialiser::InitialiserObject(), nullptr);
    EXPECT_EQ(Kestrune::Initialiser::InitialiserObject()->GetComponents<Kestrune::FacebookManager>().size(), 1u);
    EXPECT_FALSE(Kestrune::FirebaseManager::IsInitialised());
}

TEST_F(ServiceInitModulesTest, TheAdsModuleEntryReadsItsSettingsAndTemplate) {
    Kestrune::RegisterAdsInitModules();
    const nlohmann::json entry = {{"type", "AdsManagerInitModule"},
                                  {"settings", "ads_settings.json"},
                                  {"dummyCanvasTemplate", "AdsDummyCanvas"},
                                  {"loadAdOnStart", false}};
    // The last two arguments give the asset file and the position of the entry in it.
    auto module = Kestrune::InitModuleFactory::Create(entry, "test_settings.json", "initModules[0]");
    auto* ads = dynamic_cast<AdsManagerInitModule*>(module.get());
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(ads->settings, nullptr);
    EXPECT_EQ(ads->dummyCanvasTemplate, engine::Templates::Find("AdsDummyCanvas"));
    EXPECT_FALSE(ads->loadAdOnStart);
}

// A bad part does not stop the module from being created: the factory still returns one, with a
// null pointer for the part it could not find and an error that names the cause. The parts are
// independent, so an entry without settings keeps its template, and an unknown template leaves the
// settings loaded.
TEST_F(ServiceInitModulesTest, AnAdsModuleEntryWithMissingPartsIsLoggedAndSwitchesAdsOff) {
    Kestrune::RegisterAdsInitModules();
    struct Case {
        nlohmann::json entry;
        const char* logged;
        bool hasSettings, hasTemplate;
    };
    const Case cases[] = {
        {{{"type", "AdsManagerInitModule"}, {"dummyCanvasTemplate", "AdsDummyCanvas"}}, "settings is empty", false, true},
        {{{"type", "AdsManagerInitModule"}, {"settings", "no_such_ads.json"}}, "no_such_ads.json", false, false},
        {{{"type", "AdsManagerInitModule"}, {"settings", "ads_settings.json"}, {"dummyCanvasTemplate", "Nope"}},
         "unknown template 'Nope'",
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // A new capture for each case, so an error logged by an earlier entry cannot satisfy the
        // check for this one.
        engine::Debug::Capture capture;
        auto module = Kestrune::InitModuleFactory::Create(c.entry, "test_settings.json", "initModules[0]");
        auto* ads = dynamic_cast<AdsManagerInitModule*>(module.get());
        ASSERT_NE(ads, nullptr);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_EQ(ads->settings != nullptr, c.hasSettings);
        EXPECT_EQ(ads->dummyCanvasTemplate != nullptr, c.hasTemplate);
    }
}

}  // namespace
}  // namespace AdsTesting
