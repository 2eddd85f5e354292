#pragma once
// The level database: the levels in play order, the kinds of ring they are built from and the colour
// presets that tint them. Plain records read once from assets/levels.json.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace Kestrune {

// One kind of ring: how many parts it has and the template that builds it.
struct LevelPlatformType {
    std::string name;
    int elementsAmount = 0;
    // Name of the platform template in the engine's registry ("template" in the asset).
    std::string template_;
};

// The colours of one level; each white unless the asset says otherwise.
struct LevelColorPreset {
    // Label for the asset; not shown.
    std::string name;
    // Platform gradient: the top of the tower tends to startColor, the lowest platform gets endColor.
    engine::Color startColor = engine::Color::white;
    engine::Color endColor = engine::Color::white;
    // Background gradient, bottom (also the camera's clear colour) to top.
    engine::Color cameraStartColor = engine::Color::white;
    engine::Color cameraEndColor = engine::Color::white;
};

struct Level {
    // One ring's layout: a byte per part, in the order of the ring's parts.
    struct LevelBytes {
        static constexpr uint8_t kNormal = 0;
        static constexpr uint8_t kObstacle = 1;

        std::vector<uint8_t> data;

        LevelBytes() = default;
        explicit LevelBytes(std::vector<uint8_t> data_) : data(std::move(data_)) {}
    };

    // Index into LevelDatabase::levelPlatformTypes.
    int levelPlatformTypeID = 0;
    // One entry per platform: index 0 the lowest, the last the top one where the ball starts.
    std::vector<LevelBytes> levelPlatformsData;
    // Resolved from levelPlatformTypeID by LevelDatabase::Init.
    LevelPlatformType levelPlatformType;
    // Drawn afresh by each LevelDatabase::GetLevel.
    LevelColorPreset levelColorPreset;

    // The platform count L.
    int PlatformsCount() const { return static_cast<int>(levelPlatformsData.size()); }
};

class LevelDatabase {
public:
    // Levels up to this index are reached by their index; above it GetLevel falls back to level 0.
    static constexpr int kLastIndexedLevel = 49;
    static constexpr const char* kFile = "levels.json";

    std::vector<Level> levels;
    std::vector<LevelPlatformType> levelPlatformTypes;
    std::vector<LevelColorPreset> levelColorPresets;

    // Resolves each level's platform kind; an id out of range (a database built in code) is logged
    // and leaves the kind empty.
    void Init();

    // Level id (0 for an id above 49) with a uniformly drawn colour preset, or null when the
    // database does not hold that index (a negative id, a short database). The pointer stays valid
    // for the database's life.
    Level* GetLevel(int id);
    // GetLevel, or else a uniformly random level (the game flow's fall-back); null only when empty.
    Level* GetLevelOrRandom(int id);

    // Validates the whole asset and calls Init: at least one level, kind and preset; known fields only;
    // kind ids in range; every level with at least one platform whose layout has exactly the kind's
    // part count of bytes 0 or 1; colours as AssetFields::ColorOr reads them.
    // Throws engine::AssetError naming the file and the rejected entry, e.g. "levels[3].levelPlatformTypeID".
    static LevelDatabase FromJson(const nlohmann::json& asset, const std::string& file);
    static LevelDatabase Load(const std::string& relative = kFile);
    // Throws engine::AssetError naming file and "levelPlatformTypes[i].template" when a platform kind
    // names a template the engine's registry does not hold; run once the templates are registered.
    void CheckTemplates(const std::string& file = kFile) const;
};

}  // namespace Kestrune
