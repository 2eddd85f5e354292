/*
 * Carries an app id from the settings entry to a component that CreateComponent adds to the
 * initialiser's own object.
 */
#include "ads/FacebookInitModule.h"

#include "core/Initialiser.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"

namespace Kestrune {

void FacebookManager::Init(const std::string& /*appID*/) {}

void FacebookInitModule::CreateComponent(Initialiser& initialiser) {
    // Init runs on the attached instance, which belongs to the object and not to this module.
    initialiser.gameObject().AddComponent<FacebookManager>().Init(appID);
}

std::unique_ptr<InitModule> FacebookInitModule::FromJson(const nlohmann::json& entry, const std::string& file,
                                                         const std::string& where) {
    auto module = std::make_unique<FacebookInitModule>();
    // The id falls back to an empty string.
    module->appID = engine::Assets::FieldOr<std::string>(entry, "appID", "", file, where);
    return module;
}

}  // namespace Kestrune
