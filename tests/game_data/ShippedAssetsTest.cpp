// The assets the game ships with load and follow the content rules.
#include <gtest/gtest.h>

#include "app/GameTemplates.h"
#include "game/LevelDatabase.h"
#include "game/ProjectData.h"

using Kestrune::Level;
using Kestrune::LevelDatabase;

namespace {
// One obstacle byte anywhere in the ring is enough.
bool HasObstacle(const Level::LevelBytes& ring) {
    for (uint8_t byte : ring.data) {
        if (byte == Level::LevelBytes::kObstacle) return true;
    }
    return false;
}

bool HasNormal(const Level::LevelBytes& ring) {
    for (uint8_t byte : ring.data) {
        if (byte == Level::LevelBytes::kNormal) return true;
    }
    return false;
}
}  // namespace

// One side is read from the asset, the other is a default-constructed object, so a default and its
// shipped value have to change together.
TEST(ShippedAssets, ProjectDataHoldsTheDefaults) {
    const Kestrune::ProjectData shipped = Kestrune::ProjectData::Load();
    const Kestrune::ProjectData defaults;
    EXPECT_EQ(shipped.isOrthographicCamera, defaults.isOrthographicCamera);
    EXPECT_EQ(shipped.comboStartColums, defaults.comboStartColums);
    EXPECT_EQ(shipped.comboRequireColums, defaults.comboRequireColums);
    EXPECT_FLOAT_EQ(shipped.comboActiveTime, defaults.comboActiveTime);
    EXPECT_FLOAT_EQ(shipped.minScaleValue, defaults.minScaleValue);
    EXPECT_FLOAT_EQ(shipped.maxScaleValue, defaults.maxScaleValue);
    EXPECT_FLOAT_EQ(shipped.scaleStep, defaults.scaleStep);
    EXPECT_FLOAT_EQ(shipped.platformsRotationSpeed, defaults.platformsRotationSpeed);
    EXPECT_FLOAT_EQ(shipped.playerFallTime, defaults.playerFallTime);
    EXPECT_FLOAT_EQ(shipped.playerSafeTime, defaults.playerSafeTime);
    EXPECT_EQ(shipped.minReviveScore, defaults.minReviveScore);
}

// The rules cover the whole sequence: platform counts may stay level or rise but not drop, the
// last ring in each list, which is the top one, has no obstacle, and each ring keeps at least one
// normal segment.
TEST(ShippedAssets, LevelsFollowTheContentRules) {
    const LevelDatabase db = LevelDatabase::Load();
    // A fatal check, because front() and back() below are undefined on an empty list.
    ASSERT_EQ(db.levels.size(), 50u);
    EXPECT_GE(db.levelColorPresets.size(), 8u);

    EXPECT_LE(db.levels.front().PlatformsCount(), 14);
    EXPECT_GE(db.levels.back().PlatformsCount(), 50);
    for (std::size_t i = 0; i < db.levels.size(); ++i) {
        const Level& level = db.levels[i];
        if (i > 0) {
            EXPECT_GE(level.PlatformsCount(), db.levels[i - 1].PlatformsCount()) << "level " << i;
        }
        EXPECT_FALSE(HasObstacle(level.levelPlatformsData.back())) << "top ring of level " << i;

        int obstacleRings = 0;
        for (std::size_t p = 0; p < level.levelPlatformsData.size(); ++p) {
            EXPECT_TRUE(HasNormal(level.levelPlatformsData[p])) << "level " << i << ", ring " << p;
            // Counts rings, not segments: a ring with three obstacles adds 1.
            obstacleRings += HasObstacle(level.levelPlatformsData[p]) ? 1 : 0;
        }
        // The first level must have no obstacle ring at all; each later level needs at least one.
        if (i == 0) {
            EXPECT_EQ(obstacleRings, 0) << "the first level is free of obstacles";
        } else {
            EXPECT_GT(obstacleRings, 0) << "level " << i;
        }
    }
}

// Contrast is tested at its worst: the darker end of the tower's gradient against the lighter end
// of the background's. Tower greys of 0.6 and 0.8 over 0.2 and 0.45 leave 0.15, which passes the
// limit of 0.1.
TEST(ShippedAssets, PresetsAreDistinctAndTheTowerStandsOutFromTheBackground) {
    const LevelDatabase db = LevelDatabase::Load();
    for (std::size_t i = 0; i < db.levelColorPresets.size(); ++i) {
        const auto& preset = db.levelColorPresets[i];
        EXPECT_FALSE(preset.name.empty()) << "preset " << i;
        // The rings must read against the background they spin in front of.
        const float tower = std::min(preset.startColor.grayscale(), preset.endColor.grayscale());
        const float background =
            std::max(preset.cameraStartColor.grayscale(), preset.cameraEndColor.grayscale());
        EXPECT_GT(tower - background, 0.1f) << preset.name;
        // Comparing with earlier presets alone covers each pair once. Two presets may share an
        // endColor, but not a startColor.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(preset.startColor, db.levelColorPresets[j].startColor) << preset.name;
        }
    }
}

// Registration has to come first, so that the check has the game's templates to find. Load runs
// inside the same expression, so a database that fails to load fails this test as well.
TEST(ShippedAssets, LevelTemplatesExistInTheGame) {
    Ringfall::RegisterGameTemplates();
    EXPECT_NO_THROW(LevelDatabase::Load().CheckTemplates());
}
