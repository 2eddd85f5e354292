#pragma once
// Adds the tween scheduler to the start-up object with the capacities of the project settings.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/InitModule.h"

namespace Kestrune {

class TweenInitModule : public InitModule {
public:
    TweenInitModule() { moduleName = "Tween"; }

    // Each array is allocated whole at start; far more cases than a scene ever runs at once, and
    // the arrays still grow by 50 beyond it.
    static constexpr int kMaxCapacity = 100000;

    int tweensUpdateCount = 300;
    int tweensFixedStepCount = 30;
    int tweensLateFrameCount = 0;
    bool enableSystemLogs = false;

    void CreateComponent(Initialiser& initialiser) override;

    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);
};

}  // namespace Kestrune
