#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "core/InitModule.h"
#include "engine/core/Template.h"

namespace Kestrune {

// Instantiates object templates under the start-up object, so they survive scene loads.
class TemplateInitModule : public InitModule {
public:
    TemplateInitModule() { moduleName = "Templates"; }

    // An empty entry (nullptr) is reported and skipped.
    std::vector<const engine::Template*> templates;

    void CreateComponent(Initialiser& initialiser) override;

    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);
};

}  // namespace Kestrune
