/*
 * Drives a complete start-up through the fixture: registers the module types, builds
 * ProjectInitSettings from JSON, runs frames, then checks the active scene, the music, the message
 * window and the fade panel.
 */
#include "ui/UiKitModules.h"

#include <gtest/gtest.h>

#include "core/InitModuleFactory.h"
#include "core/ProjectInitSettings.h"
#include "engine/core/Assets.h"
#include "tests/ui/StartupFixture.h"

using namespace Kestrune;

namespace {

class UiKitModulesTest : public ui_test::StartupFixture {};

// The whole start-up as the program runs it: modules from JSON, music, toast, and the fade into the
// first scene.
TEST_F(UiKitModulesTest, TheStartUpSceneFadesIntoTheFirstSceneWithMusic) {
    InitModuleFactory::RegisterCoreModules();
    RegisterUiKitInitModules();
    RegisterUiKitTemplates();
    // The prefs asset is spliced in as raw text, so it must itself be valid JSON; parse throws on
    // a malformed document.
    const auto asset = nlohmann::json::parse(std::string(R"({"initModules": [
        {"type": "PrefsInitModule", "prefsSettings": )") +
                                             ui_test::kPrefsAsset + R"(},
        {"type": "AudioControllerInitModule", "audioSettings": "audio_settings.json", "playRandomMusic": true},
        {"type": "FloatingMessageInitModule", "canvas": "FloatingMessageCanvas"},
        {"type": "SceneLoaderInitModule", "loadSceneOnStart": true, "firstScene": "B"}
    ]})");
    settings = ProjectInitSettings::FromJson(asset, "project_settings.json");
    StartUp();
    // ASSERT rather than EXPECT: a null instance ends the test here, before the lines below
    // dereference it.
    ASSERT_NE(AudioController::Instance(), nullptr);
    ASSERT_NE(FloatingMessage::Instance(), nullptr);
    FloatingMessage::ShowMessage("Welcome");
    // Twelve frames have to cover the load, the fades and the message, since the checks expect
    // both overlays hidden again.
    Frames(12);
    EXPECT_EQ(Active(), "B");
    EXPECT_TRUE(AudioController::Instance()->ActiveMusic().at(0)->isPlaying())
        << "the music plays across the load";
    EXPECT_FALSE(FloatingMessage::Instance()->windowRectTransform->gameObject().activeSelf());
    EXPECT_FALSE(SceneLoader::Instance()->FadePanelImage()->gameObject().activeSelf());
}

}  // namespace
