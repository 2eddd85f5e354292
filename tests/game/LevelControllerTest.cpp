/*
 * Checks which rings of the tower are alive, how each is placed and coloured, and how the tower is
 * replayed, unloaded and turned. Most tests build a level from layout strings, one character per
 * ring, and then read the controller's queue, whose front is the top ring and whose back is the
 * lowest spawned one. Indices count up from 0 at the bottom, so spawning and breaking both move
 * towards lower numbers. The scene must be built before the tower is read.
 */
#include "game/LevelController.h"

#include "GameTestSupport.h"
#include "game/Platform.h"

namespace game_test {
namespace {

class LevelControllerTest : public GameFixture {};

// Gives a layout of obstacle-free rings. The count must not be negative, since the cast to size_t
// would turn it into a huge length.
std::string Rings(int count) {
    return std::string(static_cast<std::size_t>(count), '.');
}

// Spawning starts at index L - 1 and stops after 19 rings or at index 0. For L = 35 the live rings
// are 34 down to 16, and lastSpawnedPlatformIndex holds 15, the next one to spawn; -1 means that
// none is left.
TEST_F(LevelControllerTest, SpawnWindowFollowsTheLevelLength) {
    struct Case {
        int platforms;
        int live;
        int lastSpawned;
        int top;
        int bottom;
    };
    const Case cases[] = {{10, 10, -1, 9, 0}, {20, 19, 0, 19, 1}, {35, 19, 15, 34, 16}};
    for (const Case& c : cases) {
        // Several levels are built inside one test body, so the fixture is torn down and set up
        // again by hand before each.
        Clean();
        SetUp();
        Build({Rings(c.platforms)});
        SCOPED_TRACE("L = " + std::to_string(c.platforms));
        EXPECT_EQ(tower().PlatformsQueueCount(), c.live);
        EXPECT_EQ(tower().lastSpawnedPlatformIndex, c.lastSpawned);
        EXPECT_EQ(tower().platformsQueue.front()->platformIndex, c.top);
        EXPECT_EQ(tower().platformsQueue.back()->platformIndex, c.bottom);
        EXPECT_EQ(tower().NextPlatform()->gameObject().name(), std::to_string(c.top));
    }
}

// With 20 rings the window holds 19 to 1. The first break spawns ring 0, which keeps the count at
// 19, and the second has nothing to refill from, so the count drops to 18.
TEST_F(LevelControllerTest, BreakingSlidesTheWindowDown) {
    Build({Rings(20)});
    tower().DestructPlatform(*tower().NextPlatform());
    EXPECT_EQ(tower().PlatformsQueueCount(), 19);
    EXPECT_EQ(tower().platformsQueue.back()->platformIndex, 0);
    EXPECT_EQ(tower().lastSpawnedPlatformIndex, -1);
    tower().DestructPlatform(*tower().NextPlatform());
    EXPECT_EQ(tower().PlatformsQueueCount(), 18) << "nothing is left to spawn";
}

TEST_F(LevelControllerTest, PlacesTurnsAndSizesBySpawnOrder) {
    Build({Rings(12)});
    auto& queue = tower().platformsQueue;
    // The scale grows by 0.03 from one spawned ring to the next, starting at the top of the tower.
    const float sizes[] = {1.155f, 1.185f, 1.215f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(queue[static_cast<std::size_t>(i)]->defaultScale, sizes[i], 1e-5f);
    Kestrune::Platform& top = *queue.front();
    // Ring 11 is the top of twelve: each index adds 0.5 of height and 5 degrees of turn, which
    // gives 5.5 and 55.
    EXPECT_NEAR(top.transform().position().y, 11 * 0.5f, 1e-5f);
    EXPECT_NEAR(top.transform().localEulerAngles().y, 55.0f, 1e-3f);
    // Colour runs from endColor at the bottom towards startColor at the top.
    EXPECT_NEAR(queue.back()->platformColor().b, 1.0f, 1e-6f);
    // Colour and pitch both use index / L. The bottom ring gets exactly 0, while the top one gets
    // 11/12 and so stops just short of startColor.
    EXPECT_NEAR(top.platformColor().r, 11.0f / 12.0f, 1e-5f);
    EXPECT_NEAR(top.pitchValue, 11.0f / 12.0f, 1e-6f);
    EXPECT_EQ(tower().pillarTransform->localScale(), engine::Vector3(1, 12, 1));
    EXPECT_EQ(tower().pillarTransform->localPosition(), engine::Vector3(0, 11, 0));
}

// Rings are marked from level index 4 on, if the level is long enough and the nature gate answers
// false. The marks are compared as a vector, so moneyDict must also iterate in ascending order.
TEST_F(LevelControllerTest, MoneyPlatformsByLevelAndLength) {
    struct Case {
        int levelIndex;
        int platforms;
        bool nature;
        std::vector<int> expected;
    };
    const Case cases[] = {{3, 40, false, {}},
                          {4, 40, false, {10, 20, 30}},
                          {4, 6, false, {3, 4, 5}},
                          {4, 6, true, {}},
                          {4, 3, false, {}}};
    for (const Case& c : cases) {
        Clean();
        SetUp();
        // The gate holds its own copy of the flag, so it does not depend on the loop variable.
        Kestrune::RewardHooks::SetNatureGate([nature = c.nature] { return nature; });
        // The stored index must name an existing level, hence levelIndex + 1 equal layouts; the
        // preference is written before Build so that the level starts from it.
        std::vector<std::string> levels(static_cast<std::size_t>(c.levelIndex + 1), Rings(c.platforms));
        engine::PlayerPrefs::SetInt(Kestrune::GameController::LAST_LEVEL_PREFS_NAME, c.levelIndex);
        Build(levels);
        SCOPED_TRACE("level " + std::to_string(c.levelIndex) + ", L = " + std::to_string(c.platforms) +
                     (c.nature ? ", nature" : ""));
        std::vector<int> marked;
        for (const auto& [index, flag] : tower().moneyDict) marked.push_back(index);
        EXPECT_EQ(marked, c.expected);
        // Only spawned rings can be compared. With 40 rings the window covers 39 to 21, so of the
        // three marks just 30 is seen here.
        for (const auto& platform : tower().platformsQueue)
            EXPECT_EQ(platform->hasGoal(), tower().moneyDict.contains(platform->platformIndex))
                << platform->platformIndex;
    }
}

// A second preset with a green end colour makes a new draw visible. The scene is built by hand
// because the database has to be extended first.
TEST_F(LevelControllerTest, ReplayKeepsTheColourPresetAndReusesThePool) {
    database = MakeDatabase({Rings(12)});
    Kestrune::LevelColorPreset other;
    other.endColor = engine::Color(0, 1, 0, 1);
    database->levelColorPresets.push_back(other);
    scene = Ringfall::BuildGameScene({database, StillTuning()});
    Frames(1);
    // The bottom ring shows endColor unmixed, so it tells the two presets apart best.
    const engine::Color before = tower().platformsQueue.back()->platformColor();
    const auto pooled = tower().platformPool->pooledObjects.size();
    for (int i = 0; i < 5; ++i) tower().DestructPlatform(*tower().NextPlatform());
    // ResetLevel comes before the spawn; the count of 12 afterwards shows that the seven rings
    // left over were not kept in the queue.
    tower().ResetLevel();
    tower().SpawnPlatforms(Kestrune::GameController::PLATFORMS_ON_START);
    EXPECT_EQ(tower().platformsQueue.back()->platformColor(), before);
    EXPECT_EQ(tower().PlatformsQueueCount(), 12);
    EXPECT_GE(tower().platformPool->pooledObjects.size(), pooled);
}

TEST_F(LevelControllerTest, UnloadDestroysEveryPooledPlatform) {
    Build({Rings(12)});
    // The references are copied out first because unloading drops the pool itself. They can still
    // be asked whether their object is alive after it has been destroyed.
    std::vector<engine::Ref<engine::GameObject>> made(tower().platformPool->pooledObjects.begin(),
                                                      tower().platformPool->pooledObjects.end());
    // The pool holds 20 objects even though the level has only 12 rings.
    EXPECT_EQ(made.size(), 20u);
    tower().UnloadLevel();
    Frames(1);
    for (const auto& object : made) EXPECT_FALSE(object.alive());
    EXPECT_EQ(tower().platformPool, nullptr);
    EXPECT_EQ(tower().NextPlatform(), nullptr);
}

// Ten steps of 0.02 s turn the container by 12 degrees, which is 60 degrees per second with
// default project data.
TEST_F(LevelControllerTest, TowerSpinsOnFixedSteps) {
    Build({Rings(12)}, std::make_shared<Kestrune::ProjectData>());
    const float before = tower().platformsContainer->localEulerAngles().y;
    Frames(10);
    EXPECT_NEAR(tower().platformsContainer->localEulerAngles().y - before, 12.0f, 1e-2f);
}

}  // namespace
}  // namespace game_test
