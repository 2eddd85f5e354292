/*
 * Turns level indices and platform counts into the sizes, colours, positions and progress values a
 * tower is built from. PlatformScaleSwing carries its size and direction from one Advance to the
 * next until Reset; the LevelRules functions depend on their arguments alone. The divisions by the
 * platform count are guarded, so an empty level gives a fixed value.
 */
#include "game/LevelRules.h"

#include <limits>

namespace Kestrune {

void PlatformScaleSwing::Reset(const ProjectData& data) {
    isScaleGrow = true;
    currentScaleValue = (data.maxScaleValue + data.minScaleValue) * 0.5f;
}

// The bound is tested after the step and the value is not clamped, so the size that turns the
// swing round may pass the bound by part of a step.
float PlatformScaleSwing::Advance(const ProjectData& data) {
    if (isScaleGrow) {
        currentScaleValue += data.scaleStep;
        if (currentScaleValue >= data.maxScaleValue) isScaleGrow = false;
    } else {
        currentScaleValue -= data.scaleStep;
        if (currentScaleValue <= data.minScaleValue) isScaleGrow = true;
    }
    return currentScaleValue;
}

int LevelRules::LevelNumber(int index) {
    // INT_MAX + 1 would be signed overflow, which is undefined in C++.
    return index == std::numeric_limits<int>::max() ? index : index + 1;
}

int LevelRules::ResolveLevelIndex(int id) {
    // 49 stays 49 and 50 becomes 0; a negative id passes through unchanged.
    return id > LevelDatabase::kLastIndexedLevel ? 0 : id;
}

std::vector<int> LevelRules::CalcMoneyIdx(int currentLevelIndex, int platformsCount, bool isNature) {
    std::vector<int> indices;
    if (currentLevelIndex < kFirstMoneyLevel || isNature) return indices;
    const int step = platformsCount / 4;
    // The counter is raised before the test, so a step of 0 never marks anything.
    int counter = 0;
    // With 22 platforms the step is 5 and the walk down from 21 marks 17, 12 and 7; the break
    // keeps 2 from becoming a fourth.
    for (int index = platformsCount - 1; index >= 0; --index) {
        if (++counter != step) continue;
        indices.push_back(index);
        counter = 0;
        if (static_cast<int>(indices.size()) == kMoneyPlatformsPerLevel) break;
    }
    return indices;
}

int LevelRules::InitialSpawnCount(int platformsCount, int count) {
    if (platformsCount <= 0) return 0;
    // With 30 platforms and a count of 10, nine are spawned, 29 down to 21, and 20 is next. Ten
    // platforms with a count of 10 also give nine, leaving index 0.
    return platformsCount < count ? platformsCount : count - 1;
}

int LevelRules::LastSpawnedIndexAfterStart(int platformsCount, int count) {
    return platformsCount - 1 - InitialSpawnCount(platformsCount, count);
}

engine::Color LevelRules::PlatformColor(const LevelColorPreset& preset, int index, int platformsCount) {
    // For the top of 20 platforms t is 0.95, so startColor itself is not reached.
    const float t =
        platformsCount > 0 ? static_cast<float>(index) / static_cast<float>(platformsCount) : 0.0f;
    return engine::Color::Lerp(preset.endColor, preset.startColor, t);
}

float LevelRules::PitchValue(int index, int platformsCount) {
    return platformsCount > 0 ? static_cast<float>(index) / static_cast<float>(platformsCount) : 0.0f;
}

float LevelRules::ProgressAfterDestruct(int platformIndex, int platformsCount) {
    if (platformsCount <= 0) return 1.0f;
    return 1.0f - static_cast<float>(platformIndex) / static_cast<float>(platformsCount);
}

engine::Vector3 LevelRules::PlatformPosition(int index) {
    return {0.0f, static_cast<float>(index) * PLATFORM_POSITION_VALUE, 0.0f};
}

engine::Vector3 LevelRules::PlatformEulerAngles(int index) {
    return {0.0f, static_cast<float>(index) * PLATFORM_ROTATE_VALUE, 0.0f};
}

engine::Vector3 LevelRules::PillarLocalScale(int platformsCount) {
    return {1.0f, static_cast<float>(platformsCount), 1.0f};
}

engine::Vector3 LevelRules::PillarLocalPosition(int platformsCount) {
    return {0.0f, static_cast<float>(platformsCount - 1), 0.0f};
}

}  // namespace Kestrune
