#pragma once
#include <nlohmann/json.hpp>

#include "core/InitModule.h"

namespace Kestrune {

enum class AllowedFrameRates : int { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

// Sets the application's target frame rate at start-up.
class FrameRateInitModule : public InitModule {
public:
    FrameRateInitModule() { moduleName = "Frame Rate"; }

    bool setFrameRateAutomatically = false;
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    // Authored with the asset; nothing reads it.
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;

    void CreateComponent(Initialiser& initialiser) override;

    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);
};

}  // namespace Kestrune
