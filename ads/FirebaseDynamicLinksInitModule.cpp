/*
 * A start-up module whose whole effect is one log line, written when CreateComponent runs the
 * wrapper's Init.
 */
#include "ads/FirebaseDynamicLinksInitModule.h"

#include "engine/core/Debug.h"

namespace Kestrune {

void FirebaseDynamicLinks::Init() { engine::Debug::Log("Firebase: dynamic links are not connected in this build"); }

void FirebaseDynamicLinksInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    // The wrapper has no state, so a local that ends with this call is enough.
    FirebaseDynamicLinks links;
    links.Init();
}

std::unique_ptr<InitModule> FirebaseDynamicLinksInitModule::FromJson(const nlohmann::json& /*entry*/,
                                                                     const std::string& /*file*/,
                                                                     const std::string& /*where*/) {
    // No entry field is read, so the entry's content cannot affect the module.
    return std::make_unique<FirebaseDynamicLinksInitModule>();
}

}  // namespace Kestrune
