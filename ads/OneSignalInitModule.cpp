/*
 * Reads the two app ids from a JSON entry and passes the Android one to a wrapper whose Init does
 * nothing.
 */
#include "ads/OneSignalInitModule.h"

#include "engine/core/Assets.h"

namespace Kestrune {

void OneSignalManager::Init(const std::string& /*appID*/) {}

void OneSignalInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    // The manager lives only for this call, so an Init that does work must not leave references to
    // it behind.
    OneSignalManager manager;
    manager.Init(GetAppID());
}

std::unique_ptr<InitModule> OneSignalInitModule::FromJson(const nlohmann::json& entry, const std::string& file,
                                                          const std::string& where) {
    auto module = std::make_unique<OneSignalInitModule>();
    module->iOSAppID = engine::Assets::FieldOr<std::string>(entry, "iOSAppID", "", file, where);
    module->androidAppID = engine::Assets::FieldOr<std::string>(entry, "androidAppID", "", file, where);
    return module;
}

}  // namespace Kestrune
