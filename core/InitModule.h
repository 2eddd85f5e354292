#pragma once
// Base of every service module listed in the project settings: CreateComponent sets the service up in
// the creation pass, StartInit runs in the start pass.
#include <string>

#include "engine/core/Object.h"

namespace Kestrune {

class Initialiser;

class InitModule : public engine::Object {
public:
    ~InitModule() override = default;
    virtual void CreateComponent(Initialiser& initialiser) = 0;
    virtual void StartInit(Initialiser& /*initialiser*/) {}
    const std::string& ModuleName() const { return moduleName; }

protected:
    std::string moduleName;
};

// Assets that AssetInitModule initialises at start-up.
class IInitialized {
public:
    virtual ~IInitialized() = default;
    virtual void Init() = 0;
};

}  // namespace Kestrune
