#pragma once
// The numbers the tower, the ball and the HUD derive from a level and the tuning, kept free of scene
// objects so they can be checked on their own.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "game/LevelDatabase.h"
#include "game/ProjectData.h"

namespace Kestrune {

// The ping-pong size of consecutive platforms, advanced before each spawn uses it.
struct PlatformScaleSwing {
    float currentScaleValue = 1.0f;
    bool isScaleGrow = true;

    // Back to the middle of the band, growing (1.125 with the default tuning).
    void Reset(const ProjectData& data);
    // The size of the next spawned platform, in single precision: 1.155, 1.185, 1.215, ... by default.
    float Advance(const ProjectData& data);
};

class LevelRules {
public:
    LevelRules() = delete;

    // Turn in degrees and height per platform index.
    static constexpr float PLATFORM_ROTATE_VALUE = 5.0f;
    static constexpr float PLATFORM_POSITION_VALUE = 0.5f;
    // Money rings start at this level index and come three to a level.
    static constexpr int kFirstMoneyLevel = 4;
    static constexpr int kMoneyPlatformsPerLevel = 3;

    // The level number shown and reported for an index: index + 1, staying at INT_MAX where the
    // saved index stops counting.
    static int LevelNumber(int index);

    // The database index a level id plays: 0 above the last indexed level, else the id itself.
    static int ResolveLevelIndex(int id);

    // Indices of the platforms that carry a money ring, top first: none before level index 4 or with
    // isNature; else L - step, L - 2 step, L - 3 step with step = L / 4 (none when L < 4).
    static std::vector<int> CalcMoneyIdx(int currentLevelIndex, int platformsCount, bool isNature);

    // Platforms spawned at the start of a tower: all of a short level, else the top count - 1.
    static int InitialSpawnCount(int platformsCount, int count);
    // The next platform to spawn after the start (-1 when all are spawned).
    static int LastSpawnedIndexAfterStart(int platformsCount, int count);

    // Tint of platform index: endColor at the bottom, tending to startColor at the top (t = index / L).
    static engine::Color PlatformColor(const LevelColorPreset& preset, int index, int platformsCount);
    // Pitch input of the platform's break sound: index / L.
    static float PitchValue(int index, int platformsCount);
    // HUD progress once platform index has broken: 1 - index / L (1 / L for the top one, 1 for the
    // last); 1 for an empty level.
    static float ProgressAfterDestruct(int platformIndex, int platformsCount);

    // World position and local Euler angles of platform index relative to the spinning container.
    static engine::Vector3 PlatformPosition(int index);
    static engine::Vector3 PlatformEulerAngles(int index);
    // The pillar spans the tower: local scale (1, L, 1) at local position (0, L - 1, 0).
    static engine::Vector3 PillarLocalScale(int platformsCount);
    static engine::Vector3 PillarLocalPosition(int platformsCount);
};

}  // namespace Kestrune
