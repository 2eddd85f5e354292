#pragma once
// Firebase push-message stand-in: the wrapper only notes that it started.
#include <nlohmann/json.hpp>

#include "core/InitModule.h"
#include "engine/core/Event.h"

namespace Kestrune {

class FirebaseMessages {
public:
    void Init();

private:
    // Would run Init once Firebase reports ready; nothing subscribes it in this build.
    void WaitForFirebaseInit();
    engine::Event<>::Token waitToken = 0;
};

class FirebaseMessagesInitModule : public InitModule {
public:
    FirebaseMessagesInitModule() { moduleName = "Firebase Messages"; }
    void CreateComponent(Initialiser& initialiser) override;
    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);
};

}  // namespace Kestrune
