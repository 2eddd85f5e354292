#include <cstdio>
#include <filesystem>

#include "app/DemoScene.h"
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

namespace {

int Run(const Ringfall::Options& options) {
    Ringfall::RegisterModuleTypes();
    Ringfall::RegisterScenes();
    Ringfall::RegisterDemoScene();
    engine::InputPointerSource::Install();
    engine::DefaultSounds::RegisterAll();
    engine::CanvasDrawBridge::Install();

    const std::string scene = options.scene.empty() ? Ringfall::kInitScene : options.scene;
    if (!engine::SceneManager::LoadSceneNow(scene)) return 1;
    if (options.headless) return engine::RunHeadless(options.frames);

    engine::SdlBackend::SetAudioStarter([] { engine::SdlAudioOutput::Open(); });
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
    if (!options.error.empty()) {
        std::fprintf(stderr, "ringfall: %s\n\n%s", options.error.c_str(), Ringfall::UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(Ringfall::UsageText(), stdout);
        return 0;
    }

    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    engine::PlayerPrefs::OpenDefault(options.dataDir.empty() ? std::filesystem::path()
                                                              : std::filesystem::path(options.dataDir) / "prefs.db");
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
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::SetStore(nullptr);
    return code;
}
