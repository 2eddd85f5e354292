/*
 * Registers the module types and scenes and keeps the one copy of the project settings that the
 * scenes share. The settings are loaded on first use and then handed out by reference, so a change
 * made through StartInScene is seen by the start-up scene when it is built later.
 */
#include "app/ProjectAssets.h"

#include <memory>

#include "ads/AdsInitModules.h"
#include "ads/AdsManager.h"
#include "ads/SettingsGDPRButton.h"
#include "ui/AudioController.h"
#include "ui/FloatingMessage.h"
#include "ui/SceneLoaderInitModule.h"
#include "ui/UiKitModules.h"
#include "app/GameScene.h"
#include "app/InitScene.h"
#include "core/InitModuleFactory.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "ui/SceneLoaderInitModule.h"
#include "ui/UiKitModules.h"

namespace Ringfall {
namespace {
std::unique_ptr<Kestrune::ProjectInitSettings>& Settings() {
    static std::unique_ptr<Kestrune::ProjectInitSettings> settings;
    return settings;
}
}  // namespace

void RegisterModuleTypes() {
    Kestrune::InitModuleFactory::RegisterCoreModules();
    Kestrune::RegisterAdsInitModules();
    Kestrune::RegisterUiKitInitModules();
    Kestrune::RegisterUiKitTemplates();
}

void RegisterScenes() {
    // The settings are fetched inside the builder, so registering the scene does not read the
    // asset.
    engine::SceneManager::Register(kInitScene, [] { BuildInitScene(ProjectSettings()); });
    RegisterGameScene();
}

Kestrune::ProjectInitSettings& ProjectSettings() {
    auto& settings = Settings();
    // If reading or parsing throws, the pointer stays empty and the next call tries again.
    if (!settings) {
        settings = Kestrune::ProjectInitSettings::FromJson(engine::Assets::ReadJson(kProjectSettingsFile),
                                                           kProjectSettingsFile);
    }
    return *settings;
}

void StartInScene(const std::string& sceneName) {
    if (sceneName == kInitScene) return;
    for (const auto& module : ProjectSettings().InitModules()) {
        if (auto* loader = dynamic_cast<Kestrune::SceneLoaderInitModule*>(module.get()))
            loader->loadSceneOnStart = false;
    }
}

// Ends the life of every reference ProjectSettings() has returned and drops StartInScene's changes
// with it.
void ForgetProjectSettings() { Settings().reset(); }

}  // namespace Ringfall
