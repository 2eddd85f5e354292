#pragma once
// Builds the toast canvas under the start-up object at start-up.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/InitModule.h"

namespace Kestrune {

class FloatingMessageInitModule : public InitModule {
public:
    FloatingMessageInitModule() { moduleName = "Floating Message"; }

    // The toast canvas template, looked up when the module runs.
    std::string canvas;

    void CreateComponent(Initialiser& initialiser) override;

    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);
};

}  // namespace Kestrune
