/*
 * Reads the ad start-up entry from JSON and, when the component is created, passes itself to
 * AdsManager::Init with the load-on-start flag. Configuration mistakes checked here are logged,
 * and the module is still returned.
 */
#include "ads/AdsManagerInitModule.h"

#include "ads/AdsManager.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Template.h"

namespace Kestrune {

void AdsManagerInitModule::CreateComponent(Initialiser& /*initialiser*/) { AdsManager::Init(*this, loadAdOnStart); }

std::unique_ptr<InitModule> AdsManagerInitModule::FromJson(const nlohmann::json& entry, const std::string& file,
                                                           const std::string& where) {
    auto module = std::make_unique<AdsManagerInitModule>();
    module->loadAdOnStart = engine::Assets::FieldOr<bool>(entry, "loadAdOnStart", true, file, where);
    const auto settingsPath = engine::Assets::FieldOr<std::string>(entry, "settings", "", file, where);
    // A missing field falls back to the empty string, so it is reported like an empty one, and
    // settings keeps its initial value.
    if (settingsPath.empty())
        engine::Debug::LogError("AdsManagerInitModule: ", file, " ", where, ".settings is empty");
    else
        module->settings = AdsData::Load(settingsPath);
    const auto templateName = engine::Assets::FieldOr<std::string>(entry, "dummyCanvasTemplate", "", file, where);
    // The placeholder canvas is optional: no name passes silently, while an unknown name logs an
    // error and leaves the pointer null.
    if (!templateName.empty()) {
        module->dummyCanvasTemplate = engine::Templates::Find(templateName);
        if (!module->dummyCanvasTemplate)
            engine::Debug::LogError("AdsManagerInitModule: ", file, " ", where, ".dummyCanvasTemplate names unknown template '",
                                    templateName, "'");
    }
    return module;
}

}  // namespace Kestrune
