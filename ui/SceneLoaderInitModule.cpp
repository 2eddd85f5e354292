/*
 * Reads the scene loader's settings from JSON, then adds the SceneLoader component and initialises
 * it at start-up.
 */
#include "ui/SceneLoaderInitModule.h"

#include "core/Initialiser.h"
#include "engine/core/Assets.h"
#include "ui/SceneLoader.h"

namespace Kestrune {

void SceneLoaderInitModule::CreateComponent(Initialiser& initialiser) {
    auto& loader = initialiser.gameObject().AddComponent<SceneLoader>();
    // An empty name makes InitModule skip the first load, so firstScene has no effect while
    // loadSceneOnStart is false.
    loader.InitModule(initialiser, loadSceneOnStart ? firstScene : std::string());
}

std::unique_ptr<InitModule> SceneLoaderInitModule::FromJson(const nlohmann::json& entry,
                                                            const std::string& file,
                                                            const std::string& where) {
    auto module = std::make_unique<SceneLoaderInitModule>();
    // Both fields are optional; by default no scene is loaded.
    module->loadSceneOnStart = engine::Assets::FieldOr<bool>(entry, "loadSceneOnStart", false, file, where);
    module->firstScene = engine::Assets::FieldOr<std::string>(entry, "firstScene", "", file, where);
    return module;
}

}  // namespace Kestrune
