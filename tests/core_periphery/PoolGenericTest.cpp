#include "core/PoolGeneric.h"

#include <gtest/gtest.h>

#include "PoolTestSupport.h"
#include "engine/core/Debug.h"

namespace {

using Kestrune::Pool;
using Kestrune::PooledObjectSettings;
using Kestrune::PoolGeneric;
using Kestrune::PoolSettings;
using pooltest::Marker;
using Template = Pool::MultiPoolTemplate;

class PoolGenericTest : public pooltest::PoolFixture {};

TEST_F(PoolGenericTest, HandsOutTheComponentOfTheInstanceTheRequestTakes) {
    PoolGeneric<Marker> pool(PoolSettings("cubes", &pooltest::Cube(), 1, true));
    pool.Initialize();
    Marker* first = pool.GetPooledComponent();
    Marker* grown = pool.GetPooledComponent();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(&first->gameObject(), pool.pooledObjects[0].get());
    EXPECT_EQ(&grown->gameObject(), pool.pooledObjects[1].get());
    EXPECT_EQ(pool.pooledComponents.size(), pool.pooledObjects.size());
}

TEST_F(PoolGenericTest, InstanceWithoutTheComponentKeepsAnEmptyEntryAndTheListsInStep) {
    PoolGeneric<Marker> pool(PoolSettings("bare", &pooltest::Bare(), 2, true));
    engine::Debug::Capture capture;
    pool.Initialize();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "bare"));
    ASSERT_EQ(pool.pooledComponents.size(), 2u);
    EXPECT_EQ(pool.pooledComponents[0].get(), nullptr);

    // A later template change must still hand out the matching component.
    pool.singlePoolTemplate = &pooltest::Cube();
    pool.GetPooledObject();
    pool.GetPooledObject();
    Marker* grown = pool.GetPooledComponent();
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(&grown->gameObject(), pool.pooledObjects[2].get());
}

TEST_F(PoolGenericTest, MultiPoolKeepsComponentsPerTemplate) {
    PoolGeneric<Marker> pool(PoolSettings(
        "mixed", {Template(&pooltest::Cube(), 50, false), Template(&pooltest::Bare(), 50, false)}, 2, false));
    pool.Initialize();
    ASSERT_EQ(pool.multiPooledComponents.size(), 2u);
    EXPECT_EQ(pool.multiPooledComponents[0].size(), 2u);
    ASSERT_EQ(pool.multiPooledComponents[1].size(), 2u);
    EXPECT_EQ(pool.multiPooledComponents[1][0].get(), nullptr);

    pool.Clear();
    EXPECT_TRUE(pool.multiPooledComponents.empty());
    EXPECT_TRUE(pool.pooledComponents.empty());
}

}  // namespace
