#include <cstdio>
#include <filesystem>

#include "app/Options.h"
#include "app/ProjectAssets.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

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

    try {
        Ringfall::RegisterModuleTypes();
        Ringfall::RegisterScenes();
        if (!engine::SceneManager::LoadSceneNow(Ringfall::kInitScene)) return 1;
        // No window back end is built in yet: every run is headless.
        const double frameTime = 1.0 / 60.0;
        for (int frame = 0; (options.frames < 0 || frame < options.frames) && !engine::Application::isQuitRequested();
             ++frame) {
            engine::Engine::Step(frameTime);
        }
    } catch (const engine::AssetError& error) {
        std::fprintf(stderr, "ringfall: %s\n", error.what());
        engine::PlayerPrefs::SetStore(nullptr);
        return 1;
    }
    engine::Application::Quit();
    engine::Engine::Reset();
    engine::PlayerPrefs::SetStore(nullptr);
    return 0;
}
