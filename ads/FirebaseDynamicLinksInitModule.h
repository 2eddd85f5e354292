#pragma once
// Firebase dynamic-links stand-in: the wrapper only notes that it started.
#include <nlohmann/json.hpp>

#include "core/InitModule.h"

namespace Kestrune {

class FirebaseDynamicLinks {
public:
    void Init();
};

class FirebaseDynamicLinksInitModule : public InitModule {
public:
    FirebaseDynamicLinksInitModule() { moduleName = "Firebase Dynamic Links"; }
    void CreateComponent(Initialiser& initialiser) override;
    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);
};

}  // namespace Kestrune
