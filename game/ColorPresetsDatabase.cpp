/*
 * Builds a preset database from JSON and turns level numbers or random draws into preset indices.
 * FromJson reads the three group lists first, then the presets, whose items are checked against
 * those lists. Any broken rule throws, so a caller gets a complete database or none. The index
 * methods return 0 for an empty database, so a caller must still check for presets before indexing
 * with the result.
 */
#include "game/ColorPresetsDatabase.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "game/AssetFields.h"

namespace Kestrune {
namespace {
// Reads one optional list of groups; a missing key gives an empty list. A uuid must be present,
// non-empty and unique within its list, while the name may be left out. Each call compares against
// its own list alone, so a material group and a texture group may share a uuid.
std::vector<ConfigurationElement> ReadGroups(const nlohmann::json& asset, const std::string& key,
                                             const std::string& file) {
    std::vector<ConfigurationElement> groups;
    if (!asset.contains(key)) return groups;
    const auto& entries = AssetFields::Array(asset, key, file);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string where = AssetFields::IndexOf(key, i);
        AssetFields::RejectUnknownKeys(entries[i], {"name", "uuid"}, file, where);
        ConfigurationElement group;
        group.name = engine::Assets::FieldOr<std::string>(entries[i], "name", "", file, where);
        group.uuid = engine::Assets::Field<std::string>(entries[i], "uuid", file, where);
        if (group.uuid.empty())
            throw engine::AssetError(file, AssetFields::PathOf(where, "uuid"), "is empty");
        // A plain scan over the groups read so far, so the error names the later of two equal
        // entries.
        for (const auto& other : groups) {
            if (other.uuid == group.uuid)
                throw engine::AssetError(file, AssetFields::PathOf(where, "uuid"), "is used twice");
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// Returns the item's group uuid once it is found among the groups passed in. Since ReadGroups
// refuses empty uuids, an empty reference fails here too, and so does every item of a kind that
// has no groups.
std::string ReadGroupUUID(const nlohmann::json& entry, const std::vector<ConfigurationElement>& groups,
                          const std::string& file, const std::string& where) {
    auto uuid = engine::Assets::Field<std::string>(entry, "groupUUID", file, where);
    const bool known =
        std::any_of(groups.begin(), groups.end(), [&](const auto& g) { return g.uuid == uuid; });
    if (!known)
        throw engine::AssetError(file, AssetFields::PathOf(where, "groupUUID"), "names no group of its kind");
    return uuid;
}

// Calls read for each entry of an optional array under key.
template <class Read>
void ForEachEntry(const nlohmann::json& object, const std::string& key, const std::string& file,
                  const std::string& where, Read read) {
    if (!object.contains(key)) return;
    const auto& entries = AssetFields::Array(object, key, file, where);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Builds the full path for error messages, such as "presets[0].materialPresetItems[2]".
        read(entries[i], AssetFields::IndexOf(AssetFields::PathOf(where, key), i));
    }
}
}  // namespace

int ColorPresetsDatabase::ClampPresetIndex(int index) const {
    // Without this check the upper bound would be -1, below the lower one, which std::clamp does
    // not allow.
    if (presets.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(presets.size()) - 1);
}

int ColorPresetsDatabase::PresetIndexByLevel(int levelNumber) const {
    if (presets.empty()) return 0;
    // The cast keeps the remainder signed; with an unsigned count a negative level would turn into
    // a huge number first. The empty check above also prevents a division by zero.
    return ClampPresetIndex(levelNumber % static_cast<int>(presets.size()));
}

int ColorPresetsDatabase::RandomPresetIndex() const {
    if (presets.empty()) return 0;
    // The count is passed as the upper bound, so this relies on Range leaving that bound out;
    // otherwise the index could fall one past the last preset.
    return engine::Random::Range(0, static_cast<int>(presets.size()));
}

ColorPresetsDatabase ColorPresetsDatabase::FromJson(const nlohmann::json& asset, const std::string& file) {
    // Runs before the lookups because contains() is simply false on a value that is not an object,
    // which would make the optional lists look absent.
    AssetFields::RejectUnknownKeys(asset, {"presets", "materialGroups", "uiImageGroups", "textureGroups"},
                                   file, {});
    ColorPresetsDatabase database;
    // The groups must be filled before the presets are read, since ReadGroupUUID searches them.
    // The order of the keys in the JSON does not matter.
    database.materialGroups = ReadGroups(asset, "materialGroups", file);
    database.uiImageGroups = ReadGroups(asset, "uiImageGroups", file);
    database.textureGroups = ReadGroups(asset, "textureGroups", file);

    const auto& presets = AssetFields::Array(asset, "presets", file);
    if (presets.empty()) throw engine::AssetError(file, "presets", "has no presets");
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const std::string where = AssetFields::IndexOf("presets", i);
        const auto& entry = presets[i];
        AssetFields::RejectUnknownKeys(
            entry, {"name", "materialPresetItems", "uIImagePresetItems", "texturePresetItems"}, file, where);
        ColorsPreset preset;
        preset.name = engine::Assets::FieldOr<std::string>(entry, "name", "", file, where);
        // The callbacks hold references to the local preset and run before ForEachEntry returns,
        // so preset may be moved into the database afterwards. Items keep their order in the
        // array, which matters because they are paired with scene references by position.
        ForEachEntry(
            entry, "materialPresetItems", file, where,
            [&](const nlohmann::json& item, const std::string& at) {
                AssetFields::RejectUnknownKeys(
                    item, {"groupUUID", "albedoColor", "isEmisionEnabled", "emissionColor"}, file, at);
                MaterialPresetItem read;
                read.groupUUID = ReadGroupUUID(item, database.materialGroups, file, at);
                // The fallback is the value the new item already holds, so the defaults live in
                // the member initialisers of the item structs.
                read.albedoColor = AssetFields::ColorOr(item, "albedoColor", read.albedoColor, file, at);
                read.isEmisionEnabled =
                    AssetFields::BoolOr(item, "isEmisionEnabled", read.isEmisionEnabled, file, at);
                read.emissionColor =
                    AssetFields::ColorOr(item, "emissionColor", read.emissionColor, file, at);
                preset.materialPresetItems.push_back(std::move(read));
            });
        ForEachEntry(entry, "uIImagePresetItems", file, where,
                     [&](const nlohmann::json& item, const std::string& at) {
                         AssetFields::RejectUnknownKeys(item, {"groupUUID", "color"}, file, at);
                         UIImagePresetItem read;
                         read.groupUUID = ReadGroupUUID(item, database.uiImageGroups, file, at);
                         read.color = AssetFields::ColorOr(item, "color", read.color, file, at);
                         preset.uIImagePresetItems.push_back(std::move(read));
                     });
        ForEachEntry(entry, "texturePresetItems", file, where,
                     [&](const nlohmann::json& item, const std::string& at) {
                         AssetFields::RejectUnknownKeys(item, {"groupUUID", "texture"}, file, at);
                         TexturePresetItem read;
                         read.groupUUID = ReadGroupUUID(item, database.textureGroups, file, at);
                         // The texture field is required but may be an empty string, which
                         // ColorsModuleController takes as a request to clear the slot.
                         read.texture = engine::Assets::Field<std::string>(item, "texture", file, at);
                         preset.texturePresetItems.push_back(std::move(read));
                     });
        database.presets.push_back(std::move(preset));
    }
    return database;
}

ColorPresetsDatabase ColorPresetsDatabase::Load(const std::string& relative) {
    // The relative path also serves as the file name in error messages.
    return FromJson(engine::Assets::ReadJson(relative), relative);
}

}  // namespace Kestrune
