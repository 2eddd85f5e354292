#pragma once
// The project settings asset: the ordered list of init modules.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/InitModule.h"

namespace Kestrune {

class ProjectInitSettings : public engine::Object {
public:
    const std::vector<std::unique_ptr<InitModule>>& InitModules() const { return initModules; }
    void AddModule(std::unique_ptr<InitModule> module) { initModules.push_back(std::move(module)); }

    // CreateComponent of every module, from the first upward.
    void Init(Initialiser& initialiser);
    // StartInit of every module, from the first upward.
    void StartInit(Initialiser& initialiser);

    // Builds the settings from the project settings asset (JSON); each module entry names its type.
    // Throws engine::AssetError for an unknown type or a malformed entry.
    static std::unique_ptr<ProjectInitSettings> FromJson(const nlohmann::json& asset, const std::string& file);

private:
    std::vector<std::unique_ptr<InitModule>> initModules;
};

}  // namespace Kestrune
