#pragma once
// OneSignal push stand-in: the wrapper takes the app id of this platform and does nothing.
#include <nlohmann/json.hpp>

#include "core/InitModule.h"

namespace Kestrune {

class OneSignalManager {
public:
    void Init(const std::string& appID);
};

class OneSignalInitModule : public InitModule {
public:
    OneSignalInitModule() { moduleName = "OneSignal"; }
    void CreateComponent(Initialiser& initialiser) override;
    // The app id of this platform (the Android one).
    const std::string& GetAppID() const { return androidAppID; }
    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);

private:
    std::string iOSAppID;
    std::string androidAppID;
};

}  // namespace Kestrune
