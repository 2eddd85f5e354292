/*
 * Turns the command line into one run of the game and an exit code. The entry point parses the
 * options, sets the process-wide state (data path, preferences, random seed) and hands over to
 * Run, which registers types and scenes, wires the reward layer and then takes one of three paths:
 * headless autoplay, a headless run of a number of frames, or a window. Control comes back for a
 * single teardown, whether the run ended normally, failed to load its scene or threw an
 * AssetError.
 */
#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>

#include "ads/DesktopAdPanels.h"
#include "app/AdsTestScene.h"
#include "app/DemoScene.h"
#include "app/GameAutoplay.h"
#include "app/PopupBot.h"
#include "app/RewardWiring.h"
#include "app/Options.h"
#include "app/ProjectAssets.h"
#include "engine/audio/DefaultSounds.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/CanvasDrawBridge.h"
#include "engine/ui/InputPointerSource.h"
#include "reward/base/CommUtil.h"
#include "ui/IShareSheet.h"

namespace {

// The result becomes the process exit code. Registration comes first because scenes are later
// loaded by name.
int Run(const Ringfall::Options& options) {
    Ringfall::RegisterModuleTypes();
    Ringfall::RegisterScenes();
    Ringfall::RegisterDemoScene();
    Ringfall::RegisterAdsTestScene();
    engine::InputPointerSource::Install();
    engine::DefaultSounds::RegisterAll();
    engine::CanvasDrawBridge::Install();

    Ringfall::ConnectRewardLayer();
    const bool withOperator = !options.operatorUrl.empty();
    if (withOperator) Ringfall::ConnectOperator(options.operatorUrl);
    // Headless autoplay returns here, before the scene load and ad panels below. Without a seed
    // option it plays with seed 1, so repeated runs get the same seed.
    if (options.autoplay && options.headless) {
        return withOperator ? Ringfall::RunRewardAutoplay(options.levels, options.seed.value_or(1))
                            : Ringfall::RunAutoplay(options.levels, options.seed.value_or(1));
    }
    // The start-up reads the debug flag: set before it runs, the board opens before the game.
    if (options.debugBoard) Reward::CommUtil::SetByPassCA(true);
    // A player at the window gets the reward game; bots and screenshots get it with an operator only,
    // testers asking for the board get it always.
    Ringfall::SetRewardLayerEnabled(withOperator || options.debugBoard || (!options.autoplay && !options.headless));

    const std::string scene = options.scene.empty() ? Ringfall::kInitScene : options.scene;
    Ringfall::StartInScene(scene);
    if (!engine::SceneManager::LoadSceneNow(scene)) return 1;
    // What the desktop ad SDKs show, in the window and headless alike.
    Kestrune::DesktopAdPanels::Install();
    // Only a windowed run arrives here with autoplay set, since the headless one has already
    // returned.
    if (options.autoplay) Ringfall::InstallAutoplayBot();
    // A bot with the reward layer also walks the guide and takes every reward it is offered.
    if (options.autoplay && withOperator) Ringfall::InstallPopupBot(stdout);
    if (options.headless) return engine::RunHeadless(options.frames);

    // Headless runs have returned by now, so they never set this starter.
    engine::SdlBackend::SetAudioStarter([] { engine::SdlAudioOutput::Open(); });
    // SDL reports success as 0, which the comparison turns into true.
    Kestrune::DesktopShareSheet::SetClipboardWriter(
        [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    engine::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.frames = options.frames;
    window.screenshotPath = options.screenshot;
    return engine::RunWindowed(window);
}

}  // namespace

int main(int argc, char** argv) {
    const Ringfall::Options options = Ringfall::ParseOptions(argc, argv);
    // Errors are checked before help, so a bad option gives code 2 and usage on stderr even when
    // help was also requested.
    if (!options.error.empty()) {
        std::fprintf(stderr, "ringfall: %s\n\n%s", options.error.c_str(), Ringfall::UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(Ringfall::UsageText(), stdout);
        return 0;
    }

    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    // A data directory of "save" puts the preferences in "save/prefs.db"; without one, an empty
    // path is passed.
    engine::PlayerPrefs::OpenDefault(options.dataDir.empty() ? std::filesystem::path()
                                                              : std::filesystem::path(options.dataDir) / "prefs.db");
    // This tests whether a seed was given, not its value, so a seed of 0 counts.
    if (options.seed) engine::Random::InitState(*options.seed);

    int code = 0;
    try {
        code = Run(options);
    } catch (const engine::AssetError& error) {
        std::fprintf(stderr, "ringfall: %s\n", error.what());
        code = 1;
    }
    engine::Application::Quit();
    engine::Engine::Reset();
    engine::SdlAudioOutput::Close();
    // Saving comes after Quit and Reset, so preferences written during them are included, and
    // before the store is detached.
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::SetStore(nullptr);
    return code;
}
