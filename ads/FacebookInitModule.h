#pragma once
// Facebook SDK stand-in: a component on the start-up object that takes the app id and does nothing.
#include <nlohmann/json.hpp>

#include "core/InitModule.h"
#include "engine/core/Component.h"

namespace Kestrune {

class FacebookManager : public engine::Behaviour {
public:
    void Init(const std::string& appID);
};

class FacebookInitModule : public InitModule {
public:
    FacebookInitModule() { moduleName = "Facebook"; }
    void CreateComponent(Initialiser& initialiser) override;
    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);

private:
    std::string appID;
};

}  // namespace Kestrune
