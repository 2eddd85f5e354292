#pragma once
#include <memory>
#include <nlohmann/json.hpp>

#include "core/InitModule.h"
#include "core/PrefsSettings.h"

namespace Kestrune {

// Loads the typed settings at start-up.
class PrefsInitModule : public InitModule {
public:
    PrefsInitModule() { moduleName = "Preferences"; }

    std::unique_ptr<PrefsSettings> prefsSettings;

    void CreateComponent(Initialiser& initialiser) override;

    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);
};

}  // namespace Kestrune
