#include "core/PrefsInitModule.h"

#include "engine/core/Assets.h"

namespace Kestrune {

void PrefsInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    if (prefsSettings) prefsSettings->Init();
}

std::unique_ptr<InitModule> PrefsInitModule::FromJson(const nlohmann::json& entry, const std::string& file,
                                                      const std::string& where) {
    auto module = std::make_unique<PrefsInitModule>();
    const auto asset = engine::Assets::Field<nlohmann::json>(entry, "prefsSettings", file, where);
    module->prefsSettings = PrefsSettings::FromJson(asset, file, where + ".prefsSettings");
    return module;
}

}  // namespace Kestrune
