#pragma once
// Firebase analytics stand-in: the module creates the wrapper, which only notes that it started.
// No service is reached from this build.
#include <nlohmann/json.hpp>

#include "core/InitModule.h"
#include "engine/core/Event.h"

namespace Kestrune {

class FirebaseManager {
public:
    using OnFirebaseInitialisedCallback = std::function<void()>;
    // Never raised in this build: nothing connects to the service.
    static inline engine::Event<> OnFirebaseInitialised;
    static bool IsInitialised() { return isInitialised; }

    void Init();

private:
    static inline bool isInitialised = false;
};

class FirebaseInitModule : public InitModule {
public:
    FirebaseInitModule() { moduleName = "Firebase"; }
    void CreateComponent(Initialiser& initialiser) override;
    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);
};

}  // namespace Kestrune
