#include "core/PoolManager.h"

#include <gtest/gtest.h>

#include "PoolTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"

namespace {

using Kestrune::Pool;
using Kestrune::PoolManager;
using Kestrune::PoolSettings;

class PoolManagerTest : public pooltest::PoolFixture {
protected:
    // A manager on an object that wakes only when activated, so authored pools can be added first.
    PoolManager& CreateManager(bool withAuthoredPool) {
        engine::GameObject& object = engine::GameObject::Create("PoolManager");
        object.SetActive(false);
        auto& manager = object.AddComponent<PoolManager>();
        if (withAuthoredPool)
            manager.poolsList.push_back(
                std::make_unique<Pool>(PoolSettings("cubes", &pooltest::Cube(), 3, true)));
        object.SetActive(true);
        return manager;
    }
};

TEST_F(PoolManagerTest, WakingManagerBecomesTheInstanceAndFillsItsAuthoredPools) {
    PoolManager& manager = CreateManager(true);
    EXPECT_EQ(PoolManager::instance.get(), &manager);
    EXPECT_TRUE(manager.isInited);
    EXPECT_TRUE(PoolManager::PoolExists("cubes"));
    EXPECT_FALSE(PoolManager::PoolExists("spheres"));
    Pool* pool = PoolManager::GetPoolByName("cubes");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->pooledObjects.size(), 3u);
    EXPECT_EQ(PoolManager::GetPoolByName("spheres"), nullptr);
}

TEST_F(PoolManagerTest, AddingAPoolTwiceReturnsTheFirstAndLogsOneError) {
    CreateManager(false);
    Pool* first = PoolManager::AddPool(PoolSettings("spheres", &pooltest::Sphere(), 2, true));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isRuntimeCreated);
    EXPECT_TRUE(first->inited);

    engine::Debug::Capture capture;
    Pool* second = PoolManager::AddPool(PoolSettings("spheres", &pooltest::Cube(), 5, true));
    EXPECT_EQ(second, first);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(first->pooledObjects.size(), 2u);
    EXPECT_EQ(PoolManager::instance->poolsList.size(), 1u);
}

TEST_F(PoolManagerTest, WithoutAManagerLookupsAndAddsReturnNone) {
    EXPECT_FALSE(PoolManager::PoolExists("cubes"));
    EXPECT_EQ(PoolManager::GetPoolByName("cubes"), nullptr);
    engine::Debug::Capture capture;
    EXPECT_EQ(PoolManager::AddPool(PoolSettings("cubes", &pooltest::Cube(), 1, true)), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

// Wakes before the manager built after it in the same scene, and asks for a pool in its Awake.
struct EarlyUser : engine::Behaviour {
    Pool* found = nullptr;
    void Awake() override { found = PoolManager::GetPoolByName("cubes"); }
};

TEST_F(PoolManagerTest, LookupBeforeTheManagerWakesFindsItAndItsWakeDoesNotRefill) {
    engine::SceneManager::Register("PoolEarlyScene", [] {
        engine::GameObject::Create("user").AddComponent<EarlyUser>();
        auto& manager = engine::GameObject::Create("PoolManager").AddComponent<PoolManager>();
        manager.poolsList.push_back(
            std::make_unique<Pool>(PoolSettings("cubes", &pooltest::Cube(), 2, true)));
    });
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("PoolEarlyScene"));

    auto* user = engine::GameObject::Find("user")->GetComponent<EarlyUser>();
    ASSERT_NE(user->found, nullptr);
    EXPECT_EQ(user->found->pooledObjects.size(), 2u);
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 2)
        << "the manager's own wake must not fill the pool again";
    EXPECT_EQ(PoolManager::instance.get(),
              engine::GameObject::Find("PoolManager")->GetComponent<PoolManager>());
}

TEST_F(PoolManagerTest, PoolIndexHelpers) {
    PoolManager& manager = CreateManager(true);
    PoolManager::AddPool(PoolSettings(
        "mixed",
        {Pool::MultiPoolTemplate(&pooltest::Cube(), 10, true), Pool::MultiPoolTemplate(nullptr, 0, false)}, 1,
        true));
    EXPECT_TRUE(manager.IsAllTemplatesAssignedAtPool(0));
    EXPECT_FALSE(manager.IsAllTemplatesAssignedAtPool(1));
    EXPECT_TRUE(manager.IsAllTemplatesAssignedAtPool(7)) << "an index beyond the list reads as assigned";

    manager.RecalculateWeightsAtPool(1);
    EXPECT_EQ(manager.poolsList[1]->multiPoolTemplatesList[1].weight, 90);
    engine::Debug::Capture capture;
    manager.RecalculateWeightsAtPool(9);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
