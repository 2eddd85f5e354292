#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "core/InitModule.h"

namespace Kestrune {

// Calls Init() on the listed assets at start-up.
class AssetInitModule : public InitModule {
public:
    AssetInitModule() { moduleName = "Assets"; }

    // An empty entry (nullptr) is reported and skipped.
    std::vector<engine::Object*> initObjects;

    void CreateComponent(Initialiser& initialiser) override;

    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);
};

// Named assets that modules can list; owned here for the life of the program.
class AssetObjects {
public:
    static engine::Object& Add(std::unique_ptr<engine::Object> asset);
    static engine::Object* Find(const std::string& name);
    static void Clear();
};

}  // namespace Kestrune
