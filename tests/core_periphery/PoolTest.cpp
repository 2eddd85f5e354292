#include "core/Pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "PoolTestSupport.h"
#include "core/PoolSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

namespace {

using Kestrune::Pool;
using Kestrune::PooledObjectSettings;
using Kestrune::PoolSettings;
using pooltest::PoolFixture;
using Template = Pool::MultiPoolTemplate;

class PoolTest : public PoolFixture {};

TEST_F(PoolTest, SinglePoolGrowsByOneNamedWithGrowthTextAndRunningCount) {
    Pool pool(PoolSettings("cubes", &pooltest::Cube(), 2, true));
    pool.Initialize();
    ASSERT_TRUE(pool.inited);
    ASSERT_EQ(pool.pooledObjects.size(), 2u);
    EXPECT_FALSE(pool.pooledObjects[0]->activeSelf());

    engine::GameObject* first = pool.GetPooledObject();
    engine::GameObject* second = pool.GetPooledObject();
    engine::GameObject* third = pool.GetPooledObject();
    EXPECT_EQ(first, pool.pooledObjects[0].get());
    EXPECT_EQ(second, pool.pooledObjects[1].get());
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(pool.pooledObjects.size(), 3u);
    EXPECT_EQ(third->name(), std::string("PoolCube(Clone)") + Pool::GROWTH_NAME_ADDITION + "3");
    EXPECT_EQ(first->name(), std::string("PoolCube(Clone)") + Pool::FILL_NAME_ADDITION + "1");
    EXPECT_TRUE(third->activeSelf());
}

TEST_F(PoolTest, PoolThatMayNotGrowReturnsNoneWhenAllAreTaken) {
    Pool pool(PoolSettings("cubes", &pooltest::Cube(), 1, false));
    EXPECT_NE(pool.GetPooledObject(), nullptr);  // The first request fills the pool
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(pool.pooledObjects.size(), 1u);
}

TEST_F(PoolTest, RequestSettingsParentPlaceAndKeepInactive) {
    engine::GameObject& holder = engine::GameObject::Create("holder");
    holder.transform().SetPosition({5, 0, 0});
    Pool pool(PoolSettings("cubes", &pooltest::Cube(), 2, true));
    pool.Initialize();

    PooledObjectSettings settings;
    settings.SetParrent(&holder.transform()).SetPosition({1, 2, 3}).SetLocalScale(2.0f).SetActivate(false);
    engine::GameObject* instance = pool.GetPooledObject(settings);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform().parent(), &holder.transform());
    EXPECT_EQ(instance->transform().position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(instance->transform().localScale(), engine::Vector3(2, 2, 2));
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_EQ(pool.GetPooledObject(settings), instance) << "an instance left inactive is still free";
}

TEST_F(PoolTest, HierarchyRequestCountsAnInstanceUnderAnInactiveParentAsFree) {
    engine::GameObject& container = engine::GameObject::Create("container");
    Pool pool(PoolSettings("cubes", &pooltest::Cube(), 1, false, &container.transform()));
    engine::GameObject* instance = pool.GetPooledObject();
    ASSERT_NE(instance, nullptr);
    container.SetActive(false);

    EXPECT_EQ(pool.GetPooledObject(), nullptr) << "own flag is on";
    EXPECT_EQ(pool.GetHierarchyPooledObject(false), instance);
}

TEST_F(PoolTest, ReturnToPoolEverythingDeactivatesAndReparentsToContainer) {
    engine::GameObject& container = engine::GameObject::Create("container");
    engine::GameObject& elsewhere = engine::GameObject::Create("elsewhere");
    Pool pool(PoolSettings("cubes", &pooltest::Cube(), 2, false, &container.transform()));
    pool.Initialize();
    for (int i = 0; i < 2; ++i)
        pool.GetPooledObject(PooledObjectSettings().SetParrent(&elsewhere.transform()));

    pool.ReturnToPoolEverything(true);
    for (const auto& entry : pool.pooledObjects) {
        EXPECT_FALSE(entry->activeSelf());
        EXPECT_EQ(entry->transform().parent(), &container.transform());
    }
    EXPECT_EQ(pool.GetPooledObject(), pool.pooledObjects[0].get());
}

TEST_F(PoolTest, ClearDestroysInstancesAndASinglePoolThenGrowsPerRequest) {
    Pool pool(PoolSettings("cubes", &pooltest::Cube(), 2, true));
    pool.Initialize();
    engine::Ref<engine::GameObject> old = pool.pooledObjects[0];
    pool.Clear();
    engine::Engine::StepFrames(1);

    EXPECT_FALSE(old.alive());
    EXPECT_TRUE(pool.pooledObjects.empty());
    EXPECT_TRUE(pool.inited);
    EXPECT_NE(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(pool.pooledObjects.size(), 1u);
}

TEST_F(PoolTest, MultiPoolAfterClearReturnsNoneWithAnError) {
    Pool pool(PoolSettings("mixed", {Template(&pooltest::Cube(), 100, false)}, 1, true));
    pool.Initialize();
    pool.Clear();

    engine::Debug::Capture capture;
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);

    pool.Initialize();
    EXPECT_NE(pool.GetPooledObject(), nullptr) << "filling again makes it usable";
}

TEST_F(PoolTest, OutOfRangeRequestsReturnNoneWithAnError) {
    struct Case {
        const char* what;
        std::vector<Template> templates;
        int index;  // -1: weighted pick
    };
    const Case cases[] = {
        {"weighted pick over an empty list", {}, -1},
        {"index past the list", {Template(&pooltest::Cube(), 100, false)}, 1},
        {"negative index", {Template(&pooltest::Cube(), 100, false)}, -2},
    };
    for (const Case& c : cases) {
        Pool pool(PoolSettings("mixed", c.templates, 1, true));
        pool.Initialize();
        engine::Debug::Capture capture;
        engine::GameObject* got = c.index == -1
                                      ? pool.GetPooledObject()
                                      : pool.GetMultiPooledObjectByIndex(c.index, PooledObjectSettings());
        EXPECT_EQ(got, nullptr) << c.what;
        EXPECT_GE(capture.Count(engine::LogLevel::Error), 1u) << c.what;
    }

    Pool pool(PoolSettings("mixed", {Template(&pooltest::Cube(), 100, false)}, 1, true));
    engine::Debug::Capture capture;
    EXPECT_FALSE(pool.MultiPoolTemplateByIndex(3).has_value());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    ASSERT_TRUE(pool.MultiPoolTemplateByIndex(0).has_value());
    EXPECT_EQ(pool.MultiPoolTemplateByIndex(0)->poolTemplate, &pooltest::Cube());
}

TEST_F(PoolTest, RollsMapToTemplatesByRunningWeight) {
    const std::vector<Template> templates = {Template(&pooltest::Cube(), 50, false),
                                             Template(&pooltest::Sphere(), 30, false),
                                             Template(&pooltest::Cone(), 20, false)};
    for (int roll = 1; roll <= 100; ++roll) {
        const int expected = roll <= 50 ? 0 : (roll <= 80 ? 1 : 2);
        EXPECT_EQ(Pool::TemplateIndexForRoll(templates, roll), expected) << "roll " << roll;
    }
    EXPECT_EQ(Pool::TemplateIndexForRoll({Template(&pooltest::Cube(), 10, false)}, 11), -1);
}

TEST_F(PoolTest, WeightedPicksFollowTheSeededRandomSource) {
    const std::vector<Template> templates = {Template(&pooltest::Cube(), 50, false),
                                             Template(&pooltest::Sphere(), 30, false),
                                             Template(&pooltest::Cone(), 20, false)};
    const char* names[] = {"PoolCube", "PoolSphere", "PoolCone"};
    Pool pool(PoolSettings("mixed", templates, 1, true));
    pool.Initialize();

    constexpr int kPicks = 40;
    engine::Random::InitState(1234);
    std::vector<int> expected;
    for (int i = 0; i < kPicks; ++i)
        expected.push_back(Pool::TemplateIndexForRoll(templates, engine::Random::Range(1, 101)));

    engine::Random::InitState(1234);
    for (int i = 0; i < kPicks; ++i) {
        engine::GameObject* got = pool.GetPooledObject(false);
        ASSERT_NE(got, nullptr);
        EXPECT_TRUE(pooltest::StartsWith(got->name(), names[expected[i]]))
            << "pick " << i << ": " << got->name();
    }
}

TEST_F(PoolTest, WeightsBelowTheRollFallBackToTheFirstTemplateWithAnError) {
    Pool pool(PoolSettings(
        "mixed", {Template(&pooltest::Cube(), 0, false), Template(&pooltest::Sphere(), 0, false)}, 1, true));
    pool.Initialize();
    engine::Debug::Capture capture;
    engine::GameObject* got = pool.GetPooledObject();
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(pooltest::StartsWith(got->name(), "PoolCube"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "mixed"));
}

TEST_F(PoolTest, MissingTemplateLeavesThePoolEmptyAndRequestsReturnNone) {
    Pool pool(PoolSettings("empty", nullptr, 3, true));
    engine::Debug::Capture capture;
    pool.Initialize();
    EXPECT_FALSE(pool.inited);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_FALSE(pool.inited);

    Pool multi(PoolSettings("mixed", {Template(nullptr, 50, false), Template(&pooltest::Cube(), 50, false)},
                            2, true));
    multi.Initialize();
    ASSERT_EQ(multi.multiPooledObjects.size(), 2u);
    EXPECT_TRUE(multi.multiPooledObjects[0].empty());
    EXPECT_EQ(multi.multiPooledObjects[1].size(), 2u);
    EXPECT_EQ(multi.GetMultiPooledObjectByIndex(0, PooledObjectSettings()), nullptr);
}

TEST_F(PoolTest, AllTemplatesAssigned) {
    struct Case {
        const char* what;
        PoolSettings settings;
        bool expected;
    };
    const Case cases[] = {
        {"single with template", PoolSettings("a", &pooltest::Cube(), 1, true), true},
        {"single without template", PoolSettings("a", nullptr, 1, true), false},
        {"multi empty", PoolSettings("a", std::vector<Template>{}, 1, true), false},
        {"multi with a hole",
         PoolSettings("a", {Template(&pooltest::Cube(), 50, false), Template(nullptr, 50, false)}, 1, true),
         false},
        {"multi complete",
         PoolSettings("a", {Template(&pooltest::Cube(), 50, false), Template(&pooltest::Cone(), 50, false)},
                      1, true),
         true},
    };
    for (const Case& c : cases) EXPECT_EQ(Pool(c.settings).IsAllTemplatesAssigned(), c.expected) << c.what;
}

TEST_F(PoolTest, RecalculateWeightsSpreadsTheUnlockedShare) {
    struct Case {
        std::vector<Template> in;
        std::vector<int> expected;
    };
    const engine::Template* t = &pooltest::Cube();
    const Case cases[] = {
        {{Template(t, 40, true), Template(t, 0, false), Template(t, 0, false), Template(t, 0, false)},
         {40, 20, 20, 20}},
        {{Template(t, 10, true), Template(t, 0, false), Template(t, 0, false)}, {10, 45, 45}},
        {{Template(t, 0, false), Template(t, 0, false), Template(t, 0, false)}, {34, 33, 33}},
        {{Template(t, 60, true), Template(t, 40, true)}, {60, 40}},
        {{Template(t, 70, true), Template(t, 50, true), Template(t, 0, false), Template(t, 0, false)},
         {70, 50, -10, -10}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Pool pool(PoolSettings("w", c.in, 0, true));
        pool.RecalculateWeights();
        PoolSettings settings("w", c.in, 0, true);
        settings.RecalculateWeights();
        ASSERT_EQ(pool.multiPoolTemplatesList.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(pool.multiPoolTemplatesList[i].weight, c.expected[i]) << "entry " << i;
            EXPECT_EQ(settings.multiPoolTemplatesList[i].weight, c.expected[i]) << "settings entry " << i;
            EXPECT_EQ(pool.multiPoolTemplatesList[i].isWeightLocked, c.in[i].isWeightLocked);
        }
    }
}

TEST_F(PoolTest, SettingsCopyAPoolAndResetToDefaults) {
    engine::GameObject& container = engine::GameObject::Create("container");
    Pool pool(
        PoolSettings("mixed", {Template(&pooltest::Cube(), 100, true)}, 4, false, &container.transform()));
    PoolSettings copy(pool);
    EXPECT_EQ(copy.name, "mixed");
    EXPECT_EQ(copy.type, Pool::PoolType::Multi);
    EXPECT_EQ(copy.size, 4);
    EXPECT_FALSE(copy.autoSizeIncrement);
    EXPECT_EQ(copy.objectsContainer.get(), &container.transform());
    ASSERT_EQ(copy.multiPoolTemplatesList.size(), 1u);

    PoolSettings chained = copy.SetName("renamed").SetSize(7);
    EXPECT_EQ(chained.name, "renamed");
    EXPECT_EQ(chained.size, 7);

    copy.Reset();
    EXPECT_EQ(copy.type, Pool::PoolType::Single);
    EXPECT_TRUE(copy.name.empty());
    EXPECT_TRUE(copy.multiPoolTemplatesList.empty());
    EXPECT_EQ(copy.size, 10);
    EXPECT_TRUE(copy.autoSizeIncrement);
    EXPECT_EQ(copy.objectsContainer.get(), nullptr);
}

}  // namespace
