/*
 * Holds the colour palette and answers lookups from whichever palette was last initialised. A
 * palette is built from the defaults or from JSON, and takes effect only when Init stores it in
 * the shared instance. Lookups go by position in the list, not by the stored colorEnum, so entries
 * have to stand in the order of the enum's values.
 */
#include "core/ColorDebugSettings.h"

#include "core/ColorDebug.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace Kestrune {

// The order matters: Turquoise has the value 2 and is therefore the third entry.
ColorDebugSettings::ColorDebugSettings()
    : ColorDebugSettings({{CustomColor::WarmOrange, engine::Color(1.0f, 0.6f, 0.2f)},
                          {CustomColor::VeryLightYellow, engine::Color(1.0f, 1.0f, 0.8f)},
                          {CustomColor::Turquoise, engine::Color(0.25f, 0.88f, 0.82f)},
                          {CustomColor::DirtyViollet, engine::Color(0.55f, 0.4f, 0.6f)}}) {}

ColorDebugSettings::ColorDebugSettings(std::vector<ColorInfo> colorInfos)
    : engine::Object("ColorDebugSettings"), colorInfos(std::move(colorInfos)) {}

void ColorDebugSettings::Init() {
    // A later Init of another palette replaces this one. The banner below passes its colour as hex
    // text, so it doesn't depend on the palette's contents.
    instance = this;
    ColorDebug::Log(ColoredText("#4FC3F7", "Kestrune").MakeBold().Append(" colour log ready"));
}

engine::Color ColorDebugSettings::GetColorByEnum(CustomColor color) {
    const ColorDebugSettings* settings = instance.get();
    if (!settings) {
        engine::Debug::LogWarning("ColorDebugSettings: no palette has been initialised; white is used");
        return engine::Color::white;
    }
    // A signed 64-bit index lets one test catch negative values cast to the enum as well as values
    // past the end. With a two-entry palette, Turquoise gives 2 >= 2 and falls back to white.
    const auto index = static_cast<std::int64_t>(color);
    if (index < 0 || index >= static_cast<std::int64_t>(settings->colorInfos.size())) {
        engine::Debug::LogError("ColorDebugSettings: the palette has no entry ", index, "; white is used");
        return engine::Color::white;
    }
    return settings->colorInfos[static_cast<std::size_t>(index)].colorValue;
}

std::unique_ptr<ColorDebugSettings> ColorDebugSettings::FromJson(const nlohmann::json& entry,
                                                                 const std::string& file) {
    const auto infos = engine::Assets::Field<std::vector<nlohmann::json>>(entry, "colorInfos", file);
    std::vector<ColorInfo> palette;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const std::string where = "colorInfos[" + std::to_string(i) + "]";
        const auto rgba = engine::Assets::Field<std::vector<float>>(infos[i], "colorValue", file, where);
        if (rgba.size() != 3 && rgba.size() != 4)
            throw engine::AssetError(file, where + ".colorValue", "must hold 3 or 4 numbers");
        // Entries are kept in file order, which is the order GetColorByEnum indexes. Three numbers
        // mean an opaque colour, with alpha 1.
        palette.push_back(
            {static_cast<CustomColor>(engine::Assets::Field<int>(infos[i], "colorEnum", file, where)),
             engine::Color(rgba[0], rgba[1], rgba[2], rgba.size() == 4 ? rgba[3] : 1.0f)});
    }
    auto settings = std::make_unique<ColorDebugSettings>(std::move(palette));
    return settings;
}

}  // namespace Kestrune
