/*
 * Tables of inputs and expected results pin down the level arithmetic: which platforms carry
 * money, how many spawn at the start, how indices wrap, and how progress, colour and placement
 * follow from a platform index. The functions are called as plain statics, with no engine or scene
 * set up. The size swing differs: it keeps state between calls, so its test resets one object and
 * then reads a run of values in order.
 */
#include "game/LevelRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

using Kestrune::LevelRules;
using Kestrune::PlatformScaleSwing;
using Kestrune::ProjectData;

// The rows fit a step of platforms / 4 in whole numbers, with money at platforms minus one, two
// and three steps. 53 platforms give step 13 and so 40, 27, 14. A step of 0 gives an empty list,
// since platforms - 0 would be one past the last index.
TEST(LevelRules, MoneyPlatformsByLevelCountAndNature) {
    const struct {
        int levelIndex;
        int platforms;
        bool isNature;
        std::vector<int> expected;
    } cases[] = {
        {3, 40, false, {}},  // The first four levels carry none.
        {0, 40, false, {}},
        {-1, 40, false, {}},
        {4, 40, false, {30, 20, 10}},  // step 10
        {40, 40, false, {30, 20, 10}},
        {4, 40, true, {}},
        {4, 6, false, {5, 4, 3}},  // step 1: the top three
        {6, 6, true, {}},
        {4, 3, false, {}},  // step 0
        {4, 4, false, {3, 2, 1}},
        {9, 13, false, {10, 7, 4}},     // step 3
        {49, 53, false, {40, 27, 14}},  // step 13
        {4, 0, false, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelRules::CalcMoneyIdx(c.levelIndex, c.platforms, c.isNature), c.expected)
            << "level " << c.levelIndex << ", L " << c.platforms << ", nature " << c.isNature;
    }
}

// At most 19 spawn for a window of 20. Of 35 platforms the top 19 are indices 34 down to 16, so 15
// comes next; -1 means none is left.
TEST(LevelRules, SpawnWindowOfTheTower) {
    const struct {
        int platforms;
        int spawned;
        int next;
    } cases[] = {{10, 10, -1}, {19, 19, -1}, {20, 19, 0}, {35, 19, 15}, {1, 1, -1}, {0, 0, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelRules::InitialSpawnCount(c.platforms, 20), c.spawned) << "L " << c.platforms;
        EXPECT_EQ(LevelRules::LastSpawnedIndexAfterStart(c.platforms, 20), c.next) << "L " << c.platforms;
    }
}

// Index 49 is the last to stand for itself and 50 starts over at 0. A negative index comes back
// unchanged, so callers can't rely on the result being a valid index.
TEST(LevelRules, ResolveLevelIndex) {
    EXPECT_EQ(LevelRules::ResolveLevelIndex(49), 49);
    EXPECT_EQ(LevelRules::ResolveLevelIndex(50), 0);
    EXPECT_EQ(LevelRules::ResolveLevelIndex(1000), 0);
    EXPECT_EQ(LevelRules::ResolveLevelIndex(-3), -3);
}

// The number is index + 1, except at INT_MAX, where the addition would overflow a signed int.
TEST(LevelRules, LevelNumberStaysAtTheTopOfTheRange) {
    const std::pair<int, int> cases[] = {{0, 1}, {7, 8}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}};
    for (const auto& [index, number] : cases)
        EXPECT_EQ(Kestrune::LevelRules::LevelNumber(index), number) << index;
}

// The swing starts midway, (0.95 + 1.3) / 2 = 1.125, and turns after passing a limit, not before
// it. Six steps of 0.03 reach 1.305 and twelve back reach 0.945, each 0.005 beyond its limit.
TEST(LevelRules, ScaleSwingPingPongsWithTheDefaults) {
    const ProjectData data;
    PlatformScaleSwing swing;
    swing.Reset(data);
    EXPECT_FLOAT_EQ(swing.currentScaleValue, 1.125f);
    std::vector<float> sizes;
    for (int i = 0; i < 24 + 24; ++i) sizes.push_back(swing.Advance(data));
    EXPECT_NEAR(sizes[0], 1.155f, 1e-5f);
    EXPECT_NEAR(sizes[1], 1.185f, 1e-5f);
    EXPECT_NEAR(sizes[2], 1.215f, 1e-5f);
    EXPECT_NEAR(sizes[5], 1.305f, 1e-5f);  // Peak: the swing turns.
    EXPECT_NEAR(sizes[6], 1.275f, 1e-5f);
    EXPECT_NEAR(sizes[17], 0.945f, 1e-5f);  // Trough.
    EXPECT_NEAR(sizes[18], 0.975f, 1e-5f);
    // The tolerance is wider here because rounding errors add up over 24 float additions.
    for (std::size_t i = 6; i + 24 < sizes.size(); ++i) {
        EXPECT_NEAR(sizes[i], sizes[i + 24], 1e-4f) << "a cycle of 24 spawns, at " << i;
    }
}

// Progress is the share already destroyed: 39 left of 40 gives 1 / 40. Colour runs from endColor
// at index 0 towards startColor, so 3 of 4 is three quarters white. Totals of zero yield full
// progress and endColor instead of a division by zero.
TEST(LevelRules, ProgressColourAndPitch) {
    EXPECT_NEAR(LevelRules::ProgressAfterDestruct(39, 40), 0.025f, 1e-6f);
    EXPECT_FLOAT_EQ(LevelRules::ProgressAfterDestruct(0, 40), 1.0f);
    EXPECT_FLOAT_EQ(LevelRules::ProgressAfterDestruct(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(LevelRules::PitchValue(10, 40), 0.25f);

    Kestrune::LevelColorPreset preset;
    preset.startColor = engine::Color::white;
    preset.endColor = engine::Color::black;
    EXPECT_EQ(LevelRules::PlatformColor(preset, 0, 4), engine::Color::black);
    EXPECT_EQ(LevelRules::PlatformColor(preset, 3, 4), engine::Color(0.75f, 0.75f, 0.75f, 1));
    EXPECT_EQ(LevelRules::PlatformColor(preset, 0, 0), engine::Color::black);
}

// Each index adds 0.5 in height and 5 degrees of turn, so 7 gives 3.5 and 35. The pillar's height
// offset is one less than its scale.
TEST(LevelRules, PlacementOfPlatformsAndPillar) {
    EXPECT_FLOAT_EQ(LevelRules::PlatformPosition(7).y, 3.5f);
    EXPECT_FLOAT_EQ(LevelRules::PlatformEulerAngles(7).y, 35.0f);
    EXPECT_FLOAT_EQ(LevelRules::PillarLocalScale(40).y, 40.0f);
    EXPECT_FLOAT_EQ(LevelRules::PillarLocalPosition(40).y, 39.0f);
}
