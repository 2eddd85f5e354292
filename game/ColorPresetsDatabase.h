#pragma once
// The colour-preset module's database: named presets of material colours and textures, paired by
// position with the scene's references when a preset is applied. The scene side (the references and
// the controller that writes materials) builds on these records.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace Kestrune {

struct ConfigurationElement {
    std::string name;
    std::string uuid;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& UUID() const { return uuid; }
    void SetUUID(std::string value) { uuid = std::move(value); }
};

struct PresetItem {
    std::string groupUUID;

    const std::string& GroupUUID() const { return groupUUID; }
};

struct MaterialPresetItem : PresetItem {
    engine::Color albedoColor = engine::Color::white;
    bool isEmisionEnabled = false;
    engine::Color emissionColor = engine::Color::black;

    const engine::Color& AlbedoColor() const { return albedoColor; }
    bool IsEmisionEnabled() const { return isEmisionEnabled; }
    const engine::Color& EmissionColor() const { return emissionColor; }
};

struct TexturePresetItem : PresetItem {
    // Name of the texture in the engine's registry.
    std::string texture;

    const std::string& Texture() const { return texture; }
};

struct UIImagePresetItem : PresetItem {
    engine::Color color = engine::Color::white;

    const engine::Color& Color() const { return color; }
};

struct ColorsPreset {
    std::string name;
    std::vector<MaterialPresetItem> materialPresetItems;
    std::vector<UIImagePresetItem> uIImagePresetItems;
    std::vector<TexturePresetItem> texturePresetItems;

    const std::vector<MaterialPresetItem>& MaterialPresetItems() const { return materialPresetItems; }
    const std::vector<UIImagePresetItem>& UIImagePresetItems() const { return uIImagePresetItems; }
    const std::vector<TexturePresetItem>& TexturePresetItems() const { return texturePresetItems; }
};

class ColorPresetsDatabase {
public:
    std::vector<ColorsPreset> presets;
    std::vector<ConfigurationElement> materialGroups;
    std::vector<ConfigurationElement> uiImageGroups;
    std::vector<ConfigurationElement> textureGroups;

    const std::vector<ColorsPreset>& Presets() const { return presets; }
    const std::vector<ConfigurationElement>& MaterialGroups() const { return materialGroups; }
    const std::vector<ConfigurationElement>& UiImageGroups() const { return uiImageGroups; }
    const std::vector<ConfigurationElement>& TextureGroups() const { return textureGroups; }

    // The preset SelectPreset applies for an index: clamped to [0, count - 1]; 0 when there are none.
    int ClampPresetIndex(int index) const;
    // The preset for a level number: its remainder by the count (keeping the sign), then clamped,
    // so 7 of three presets is 1 and -2 is 0.
    int PresetIndexByLevel(int levelNumber) const;
    // A uniformly random preset index (engine::Random); 0 when there are none.
    int RandomPresetIndex() const;

    // At least one preset; known fields only; colours as AssetFields::ColorOr reads them
    // (albedo and UI colours white and emission black when absent); each item's groupUUID must
    // name a group of its kind. Throws engine::AssetError naming the file and the entry.
    static ColorPresetsDatabase FromJson(const nlohmann::json& asset, const std::string& file);
    static ColorPresetsDatabase Load(const std::string& relative);
};

}  // namespace Kestrune
