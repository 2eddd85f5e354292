/*
 * FromJson copies two strings from the settings entry into the module, and CreateComponent later
 * hands them to a manager that ignores them.
 */
#include "ads/AppsFlyerInitModule.h"

#include "core/Initialiser.h"
#include "engine/core/Assets.h"

namespace Kestrune {

void AppsFlyerManager::Init(const std::string& /*developerKey*/, const std::string& /*appleID*/,
                            engine::GameObject* /*callbackObject*/) {}

void AppsFlyerInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    // The manager is a local and is gone when this returns, so nothing may keep a pointer to it.
    AppsFlyerManager manager;
    manager.Init(developerKey, appleID, Initialiser::InitialiserObject());
}

std::unique_ptr<InitModule> AppsFlyerInitModule::FromJson(const nlohmann::json& entry, const std::string& file,
                                                          const std::string& where) {
    auto module = std::make_unique<AppsFlyerInitModule>();
    // An empty string is the fallback for both keys.
    module->developerKey = engine::Assets::FieldOr<std::string>(entry, "developerKey", "", file, where);
    module->appleID = engine::Assets::FieldOr<std::string>(entry, "appleID", "", file, where);
    return module;
}

}  // namespace Kestrune
