/*
 * A start-up module that logs one line through a short-lived manager.
 */
#include "ads/FirebaseInitModule.h"

#include "engine/core/Debug.h"

namespace Kestrune {

void FirebaseManager::Init() { engine::Debug::Log("Firebase: analytics is not connected in this build"); }

void FirebaseInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    FirebaseManager manager;
    // Init leaves isInitialised false and raises no event, so IsInitialised still answers false
    // afterwards.
    manager.Init();
}

std::unique_ptr<InitModule> FirebaseInitModule::FromJson(const nlohmann::json& /*entry*/, const std::string& /*file*/,
                                                         const std::string& /*where*/) {
    return std::make_unique<FirebaseInitModule>();
}

}  // namespace Kestrune
