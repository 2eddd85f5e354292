#pragma once
// Adds the scene loader to the start-up object and, when so configured, loads the first scene.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/InitModule.h"

namespace Kestrune {

class SceneLoaderInitModule : public InitModule {
public:
    SceneLoaderInitModule() { moduleName = "Scene Loader"; }

    bool loadSceneOnStart = false;
    std::string firstScene;

    void CreateComponent(Initialiser& initialiser) override;

    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);
};

}  // namespace Kestrune
