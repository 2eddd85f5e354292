#include "core/FrameRateInitModule.h"

#include "engine/core/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace Kestrune {
namespace {
AllowedFrameRates ParseRate(const nlohmann::json& entry, const std::string& key, AllowedFrameRates fallback,
                            const std::string& file, const std::string& where) {
    const std::string name = engine::Assets::FieldOr<std::string>(entry, key, "", file, where);
    if (name.empty()) return fallback;
    if (name == "Rate30") return AllowedFrameRates::Rate30;
    if (name == "Rate60") return AllowedFrameRates::Rate60;
    if (name == "Rate90") return AllowedFrameRates::Rate90;
    if (name == "Rate120") return AllowedFrameRates::Rate120;
    throw engine::AssetError(file, where + "." + key, "must be one of Rate30, Rate60, Rate90, Rate120");
}
}  // namespace

void FrameRateInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    if (setFrameRateAutomatically) {
        engine::Application::SetTargetFrameRate(engine::Screen::currentResolution().refreshRate);
    } else {
        engine::Application::SetTargetFrameRate(static_cast<int>(defaultFrameRate));
    }
}

std::unique_ptr<InitModule> FrameRateInitModule::FromJson(const nlohmann::json& entry, const std::string& file,
                                                          const std::string& where) {
    auto module = std::make_unique<FrameRateInitModule>();
    module->setFrameRateAutomatically =
        engine::Assets::FieldOr<bool>(entry, "setFrameRateAutomatically", false, file, where);
    module->defaultFrameRate = ParseRate(entry, "defaultFrameRate", AllowedFrameRates::Rate60, file, where);
    module->batterySaveFrameRate = ParseRate(entry, "batterySaveFrameRate", AllowedFrameRates::Rate30, file, where);
    return module;
}

}  // namespace Kestrune
