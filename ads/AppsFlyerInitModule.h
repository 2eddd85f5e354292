#pragma once
// Install-attribution stand-in: the wrapper takes its keys and does nothing with them.
// The keys are never logged.
#include <nlohmann/json.hpp>

#include "core/InitModule.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class AppsFlyerManager {
public:
    void Init(const std::string& developerKey, const std::string& appleID, engine::GameObject* callbackObject);
};

class AppsFlyerInitModule : public InitModule {
public:
    AppsFlyerInitModule() { moduleName = "AppsFlyer"; }
    void CreateComponent(Initialiser& initialiser) override;
    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);

private:
    std::string developerKey;
    std::string appleID;
};

}  // namespace Kestrune
