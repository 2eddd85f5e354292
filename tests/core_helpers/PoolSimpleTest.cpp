/*
 * Checks pools that fill themselves from a template with inactive instances and hand them out by
 * scanning for a free one. An instance counts as free while it is inactive, so activating it is
 * what takes it and deactivating it is what gives it back. When nothing is free, a growable pool
 * adds one instance and a fixed pool returns null. The component pool follows the same rule but
 * keeps a parallel list of one component per instance.
 */
#include "core/PoolSimple.h"

#include <gtest/gtest.h>

#include "core/PoolSimpleComponent.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"

using namespace Kestrune;
using engine::GameObject;

namespace {

// Gives the component pool a distinct type to look up on each instance.
class Marker : public engine::Behaviour {};

class PoolSimpleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // Registered again after every reset, so that tpl never carries over from an earlier test.
        tpl = &engine::Templates::Register("PoolItem", [](GameObject& root) { root.AddComponent<Marker>(); });
    }
    void TearDown() override { engine::Engine::Reset(); }
    const engine::Template* tpl = nullptr;
};

TEST_F(PoolSimpleTest, HandsOutInactiveInstancesAndGrowsByOne) {
    PoolSimple pool("items", tpl, 2, true);
    ASSERT_EQ(pool.pooledObjects.size(), 2u);
    for (auto& ref : pool.pooledObjects) EXPECT_FALSE(ref->activeSelf());
    GameObject* a = pool.GetPooledObject();
    GameObject* b = pool.GetPooledObject(engine::Vector3(1, 2, 3));
    // Both initial instances are active by now, so this request adds a third and returns it.
    GameObject* c = pool.GetPooledObject();
    EXPECT_EQ(a, pool.pooledObjects[0].get());
    EXPECT_EQ(b, pool.pooledObjects[1].get());
    EXPECT_EQ(b->transform().position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(c, pool.pooledObjects[2].get());
    EXPECT_EQ(pool.pooledObjects.size(), 3u);
    EXPECT_TRUE(a->activeSelf() && b->activeSelf() && c->activeSelf());

    pool.ReturnToPoolEverything();
    for (auto& ref : pool.pooledObjects) EXPECT_FALSE(ref->activeSelf());
    // The scan starts from the front, so after everything is returned the first instance comes out
    // again.
    EXPECT_EQ(pool.GetPooledObject(), a);
}

TEST_F(PoolSimpleTest, FixedPoolReturnsNoneWhenEmpty) {
    PoolSimple pool("items", tpl, 2, false);
    pool.GetPooledObject();
    pool.GetPooledObject();
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(pool.pooledObjects.size(), 2u);
}

TEST_F(PoolSimpleTest, TakeWithoutActivationHandsOutTheSameInstanceAgain) {
    PoolSimple pool("items", tpl, 2, true);
    // Passing false leaves the instance inactive, and nothing else marks it as taken. A caller
    // must activate it before asking again or it will get the same one.
    GameObject* first = pool.GetPooledObject(false);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool.GetPooledObject(false), first);
}

TEST_F(PoolSimpleTest, HierarchyTakeCountsAnInstanceUnderAnInactiveParentAsFree) {
    auto& container = GameObject::Create("Container").transform();
    PoolSimple pool("items", tpl, 1, false, &container);
    GameObject* instance = pool.pooledObjects[0].get();
    EXPECT_EQ(instance->transform().parent(), &container);
    instance->SetActive(true);
    // The instance keeps its own active flag but is inactive through its parent. The plain take
    // reads the instance's own flag and finds nothing free; the hierarchy take reads the combined
    // state and returns it.
    container.gameObject().SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(pool.GetHierarchyPooledObject(), instance);

    // The true argument also detaches instances from the container.
    pool.ReturnToPoolEverything(true);
    EXPECT_EQ(instance->transform().parent(), nullptr);
}

TEST_F(PoolSimpleTest, EmptyPoolGrowsOnFirstRequestAndNoTemplateGivesNone) {
    PoolSimple pool("items", tpl, 0, true);
    EXPECT_TRUE(pool.pooledObjects.empty());
    EXPECT_NE(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(pool.pooledObjects.size(), 1u);

    engine::Debug::Capture capture;
    PoolSimple none("none", nullptr, 3, true);
    EXPECT_TRUE(none.pooledObjects.empty());
    // Without a template even a growable pool cannot add anything, so the result is null.
    // Construction and this request together log one warning.
    EXPECT_EQ(none.GetPooledObject(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(PoolSimpleTest, ComponentPoolRecordsEveryInstancesComponent) {
    PoolSimpleComponent<Marker> pool("markers", tpl, 3, true);
    ASSERT_EQ(pool.pooledComponents.size(), 3u) << "filled by its own constructor";
    Marker* first = pool.GetPooledComponent();
    EXPECT_EQ(first, pool.pooledComponents[0].get());
    EXPECT_FALSE(first->gameObject().activeSelf());
    // Taking a component does not activate its object, so the same one is returned until the
    // caller does.
    EXPECT_EQ(pool.GetPooledComponent(), first);
    first->gameObject().SetActive(true);
    EXPECT_EQ(pool.GetPooledComponent(), pool.pooledComponents[1].get());
    // One of the three is already active, so the third request has to grow the pool to four.
    // Growth through the object method must record a component too, or the two lists would drift
    // apart.
    for (int i = 0; i < 3; ++i) pool.GetPooledObject();
    EXPECT_EQ(pool.pooledComponents.size(), pool.pooledObjects.size());
}

TEST_F(PoolSimpleTest, DestroyedInstancesAreSkipped) {
    PoolSimple pool("items", tpl, 2, false);
    engine::Object::DestroyImmediate(pool.pooledObjects[0].get());
    EXPECT_EQ(pool.GetPooledObject(), pool.pooledObjects[1].get());
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
}

}  // namespace
