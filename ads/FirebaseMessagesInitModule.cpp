/*
 * A start-up module that logs one line; CreateComponent calls Init directly and does not wait for
 * FirebaseManager's event.
 */
#include "ads/FirebaseMessagesInitModule.h"

#include "ads/FirebaseInitModule.h"
#include "engine/core/Debug.h"

namespace Kestrune {

void FirebaseMessages::Init() { engine::Debug::Log("Firebase: push messages are not connected in this build"); }

void FirebaseMessages::WaitForFirebaseInit() {
    // The subscription is dropped before Init runs, so a repeated event would not start the
    // wrapper twice through the same token.
    FirebaseManager::OnFirebaseInitialised.Remove(waitToken);
    Init();
}

void FirebaseMessagesInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    FirebaseMessages messages;
    messages.Init();
}

std::unique_ptr<InitModule> FirebaseMessagesInitModule::FromJson(const nlohmann::json& /*entry*/,
                                                                 const std::string& /*file*/,
                                                                 const std::string& /*where*/) {
    return std::make_unique<FirebaseMessagesInitModule>();
}

}  // namespace Kestrune
