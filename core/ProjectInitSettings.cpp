/*
 * Turns the project settings asset into an ordered list of init modules and runs them in two
 * passes. FromJson builds the list through InitModuleFactory, Init creates the components, and
 * StartInit starts the modules. Keeping the passes apart lets all components exist before the
 * first module starts, provided Init is called first.
 */
#include "core/ProjectInitSettings.h"

#include "core/InitModuleFactory.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace Kestrune {

void ProjectInitSettings::Init(Initialiser& initialiser) {
    for (auto& module : initModules) {
        module->CreateComponent(initialiser);
        engine::Debug::Log("Init module created: ", module->name());
    }
}

void ProjectInitSettings::StartInit(Initialiser& initialiser) {
    for (auto& module : initModules) module->StartInit(initialiser);
}

std::unique_ptr<ProjectInitSettings> ProjectInitSettings::FromJson(const nlohmann::json& asset,
                                                                   const std::string& file) {
    auto settings = std::make_unique<ProjectInitSettings>();
    settings->SetName("ProjectInitSettings");
    const auto modules = engine::Assets::Field<nlohmann::json>(asset, "initModules", file);
    if (!modules.is_array()) throw engine::AssetError(file, "initModules", "must be an array");
    for (std::size_t i = 0; i < modules.size(); ++i) {
        // Names the entry for error messages; the third one is "initModules[2]".
        const std::string where = "initModules[" + std::to_string(i) + "]";
        settings->AddModule(InitModuleFactory::Create(modules[i], file, where));
    }
    return settings;
}

}  // namespace Kestrune
