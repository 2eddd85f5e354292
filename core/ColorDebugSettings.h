#pragma once
// The palette of named log colours, made current when the asset is initialised at start-up.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/InitModule.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace Kestrune {

enum class CustomColor : std::int32_t {
    WarmOrange = 0,
    VeryLightYellow = 1,
    Turquoise = 2,
    DirtyViollet = 3
};

class ColorDebugSettings : public engine::Object, public IInitialized {
public:
    struct ColorInfo {
        CustomColor colorEnum = CustomColor::WarmOrange;
        engine::Color colorValue;
    };

    // A palette with one entry per colour name.
    ColorDebugSettings();
    explicit ColorDebugSettings(std::vector<ColorInfo> colorInfos);

    // Makes this palette current and logs the banner.
    void Init() override;

    // The palette entry at the colour's value; white with a line in the log when there is no
    // current palette or it has no entry there.
    static engine::Color GetColorByEnum(CustomColor color);

    // From an asset entry: {"colorInfos": [{"colorEnum": 0, "colorValue": [r, g, b, a]}, ...]}.
    static std::unique_ptr<ColorDebugSettings> FromJson(const nlohmann::json& entry, const std::string& file);

private:
    static inline engine::Ref<ColorDebugSettings> instance;
    std::vector<ColorInfo> colorInfos;
};

}  // namespace Kestrune
