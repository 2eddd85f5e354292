/*
 * Turns the level asset into a checked database and hands out levels from it. Load reads the JSON
 * and FromJson builds the lists through the Read helpers, each of which gets the file name and the
 * path of its entry so that an error names the exact spot. The first bad value throws, so no
 * half-filled database is returned. Init then links each level to its platform kind, and GetLevel
 * gives a level a colour preset when it is asked for.
 */
#include "game/LevelDatabase.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "game/AssetFields.h"

namespace Kestrune {
namespace {
// Generous bounds: enough for any ring or tower we would draw, small enough to catch a typo.
constexpr int kMaxParts = 64;
constexpr int kMaxPlatforms = 10000;

LevelPlatformType ReadPlatformType(const nlohmann::json& entry, const std::string& file,
                                   const std::string& where) {
    AssetFields::RejectUnknownKeys(entry, {"name", "elementsAmount", "template"}, file, where);
    LevelPlatformType type;
    type.name = engine::Assets::FieldOr<std::string>(entry, "name", "", file, where);
    // This count is also the number of bytes that each platform of this kind must list; ReadBytes
    // enforces it.
    type.elementsAmount = AssetFields::Int(entry, "elementsAmount", 1, kMaxParts, file, where);
    type.template_ = engine::Assets::Field<std::string>(entry, "template", file, where);
    if (type.template_.empty())
        throw engine::AssetError(file, AssetFields::PathOf(where, "template"), "is empty");
    return type;
}

LevelColorPreset ReadPreset(const nlohmann::json& entry, const std::string& file, const std::string& where) {
    // The colours are optional, so a misspelt key would otherwise pass unnoticed and leave the
    // default in place.
    AssetFields::RejectUnknownKeys(
        entry, {"name", "startColor", "endColor", "cameraStartColor", "cameraEndColor"}, file, where);
    LevelColorPreset preset;
    preset.name = engine::Assets::FieldOr<std::string>(entry, "name", "", file, where);
    // The preset's own initial value serves as the fallback, so the defaults are kept in one
    // place, the struct.
    preset.startColor = AssetFields::ColorOr(entry, "startColor", preset.startColor, file, where);
    preset.endColor = AssetFields::ColorOr(entry, "endColor", preset.endColor, file, where);
    preset.cameraStartColor =
        AssetFields::ColorOr(entry, "cameraStartColor", preset.cameraStartColor, file, where);
    preset.cameraEndColor = AssetFields::ColorOr(entry, "cameraEndColor", preset.cameraEndColor, file, where);
    return preset;
}

// Reads one platform: one number per part, in order. `parts` comes from the level's platform kind,
// so a kind with 12 parts accepts exactly 12 entries.
Level::LevelBytes ReadBytes(const nlohmann::json& entry, int parts, const std::string& file,
                            const std::string& where) {
    // Tested before the size, because a JSON object has a size too and could pass the count by
    // chance.
    if (!entry.is_array()) throw engine::AssetError(file, where, "must be an array of part bytes");
    if (static_cast<int>(entry.size()) != parts) {
        throw engine::AssetError(file, where,
                                 "has " + std::to_string(entry.size()) + " bytes, the platform kind has " +
                                     std::to_string(parts) + " parts");
    }
    std::vector<uint8_t> data;
    data.reserve(entry.size());
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const auto& byte = entry[i];
        // The type test comes first and guards the reads after it: true, "1" and 1.0 are all
        // refused. Comparing as long long matters as well, since 256 cut down to a byte would
        // become 0 and pass as a normal part.
        const bool valid =
            byte.is_number_integer() && (byte.get<long long>() == Level::LevelBytes::kNormal ||
                                         byte.get<long long>() == Level::LevelBytes::kObstacle);
        if (!valid)
            throw engine::AssetError(file, AssetFields::IndexOf(where, i),
                                     "must be 0 (normal) or 1 (obstacle)");
        data.push_back(static_cast<uint8_t>(byte.get<long long>()));
    }
    return Level::LevelBytes(std::move(data));
}

Level ReadLevel(const nlohmann::json& entry, const std::vector<LevelPlatformType>& types,
                const std::string& file, const std::string& where) {
    AssetFields::RejectUnknownKeys(entry, {"levelPlatformTypeID", "levelPlatformsData"}, file, where);
    Level level;
    // The highest valid ID is the last kind in `types`, so 3 kinds allow 0 to 2. The kinds must
    // have been read, and must not be empty, before any level is; FromJson sees to both.
    level.levelPlatformTypeID =
        AssetFields::Int(entry, "levelPlatformTypeID", 0, static_cast<int>(types.size()) - 1, file, where);
    const int parts = types[static_cast<std::size_t>(level.levelPlatformTypeID)].elementsAmount;
    const auto& platforms = AssetFields::Array(entry, "levelPlatformsData", file, where);
    const std::string platformsWhere = AssetFields::PathOf(where, "levelPlatformsData");
    // An empty tower would leave nothing to land on and divide the progress by zero.
    if (platforms.empty()) throw engine::AssetError(file, platformsWhere, "has no platforms");
    if (platforms.size() > static_cast<std::size_t>(kMaxPlatforms)) {
        throw engine::AssetError(file, platformsWhere,
                                 "has more than " + std::to_string(kMaxPlatforms) + " platforms");
    }
    level.levelPlatformsData.reserve(platforms.size());
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        level.levelPlatformsData.push_back(
            ReadBytes(platforms[i], parts, file, AssetFields::IndexOf(platformsWhere, i)));
    }
    return level;
}
}  // namespace

// Looks up each level's kind by its ID. It can run again without harm, as it does when
// LevelController::Awake calls it on a loaded database. A bad ID is logged and leaves that level
// with an empty kind, while the others are still linked; levels read from JSON had their IDs
// checked already, so this concerns databases built in code.
void LevelDatabase::Init() {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        Level& level = levels[i];
        if (level.levelPlatformTypeID < 0 ||
            level.levelPlatformTypeID >= static_cast<int>(levelPlatformTypes.size())) {
            engine::Debug::LogError("Level ", i, " names platform kind ", level.levelPlatformTypeID,
                                    ", which the database does not hold");
            level.levelPlatformType = {};
            continue;
        }
        level.levelPlatformType = levelPlatformTypes[static_cast<std::size_t>(level.levelPlatformTypeID)];
    }
}

// An id above kLastIndexedLevel gives level 0; a negative one, or one past the end of the list up
// to that limit, gives null. The pointer leads into `levels`, so it lasts only as long as that
// vector is left unchanged.
Level* LevelDatabase::GetLevel(int id) {
    const int index = id > kLastIndexedLevel ? 0 : id;
    if (index < 0 || index >= static_cast<int>(levels.size())) return nullptr;
    Level& level = levels[static_cast<std::size_t>(index)];
    // A database built in code may have no presets; the level then keeps the one it has.
    if (!levelColorPresets.empty()) {
        // Drawn anew on each call and stored in the level itself, so asking for the same level
        // twice can change its colours, also for whoever already holds the pointer. The upper
        // bound is exclusive: 4 presets give 0 to 3.
        level.levelColorPreset = levelColorPresets[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(levelColorPresets.size())))];
    }
    return &level;
}

// The random pick is used only where GetLevel finds nothing; ids above kLastIndexedLevel still
// give level 0. With at least one level the second call cannot fail, because the index drawn is
// within the list, and so is the 0 that may replace it.
Level* LevelDatabase::GetLevelOrRandom(int id) {
    if (Level* level = GetLevel(id)) return level;
    if (levels.empty()) return nullptr;
    return GetLevel(engine::Random::Range(0, static_cast<int>(levels.size())));
}

LevelDatabase LevelDatabase::FromJson(const nlohmann::json& asset, const std::string& file) {
    AssetFields::RejectUnknownKeys(asset, {"levels", "levelPlatformTypes", "levelColorPresets"}, file, {});
    LevelDatabase database;

    // The kinds are read ahead of the levels because a level's ID range and byte counts are
    // checked against them.
    const auto& types = AssetFields::Array(asset, "levelPlatformTypes", file);
    if (types.empty()) throw engine::AssetError(file, "levelPlatformTypes", "has no platform kinds");
    for (std::size_t i = 0; i < types.size(); ++i) {
        database.levelPlatformTypes.push_back(
            ReadPlatformType(types[i], file, AssetFields::IndexOf("levelPlatformTypes", i)));
    }

    const auto& presets = AssetFields::Array(asset, "levelColorPresets", file);
    if (presets.empty()) throw engine::AssetError(file, "levelColorPresets", "has no colour presets");
    for (std::size_t i = 0; i < presets.size(); ++i) {
        database.levelColorPresets.push_back(
            ReadPreset(presets[i], file, AssetFields::IndexOf("levelColorPresets", i)));
    }

    const auto& levels = AssetFields::Array(asset, "levels", file);
    if (levels.empty()) throw engine::AssetError(file, "levels", "has no levels");
    database.levels.reserve(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        database.levels.push_back(
            ReadLevel(levels[i], database.levelPlatformTypes, file, AssetFields::IndexOf("levels", i)));
    }

    database.Init();
    return database;
}

// Separate from loading, since neither FromJson nor Load calls it: it needs the templates to be
// registered, while parsing does not. Call it once they are; it throws at the first kind whose
// template is not found.
void LevelDatabase::CheckTemplates(const std::string& file) const {
    for (std::size_t i = 0; i < levelPlatformTypes.size(); ++i) {
        const std::string& name = levelPlatformTypes[i].template_;
        if (!engine::Templates::Find(name)) {
            throw engine::AssetError(
                file, AssetFields::PathOf(AssetFields::IndexOf("levelPlatformTypes", i), "template"),
                "names unknown template '" + name + "'");
        }
    }
}

// The relative path doubles as the file name in error messages.
LevelDatabase LevelDatabase::Load(const std::string& relative) {
    return FromJson(engine::Assets::ReadJson(relative), relative);
}

}  // namespace Kestrune
