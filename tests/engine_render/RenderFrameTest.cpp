/*
 * Collects a frame from a camera and a set of renderers, and checks the order of the draw items in
 * its single pass. The first test compares a small hand-made scene with a written list. The second
 * keeps one RenderFrame through 30 steps of pseudo-random changes and compares each result with a
 * plain sort, so an order carried over from an earlier frame would show up. Renderers have no mesh
 * in these tests, because only material queue, sorting order, distance and creation order matter.
 */
#include "engine/render/RenderFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

// The screen size is set for each test and put back afterwards, separately from the engine reset.
class RenderFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Screen::SetSize(200, 100);
    }
    void TearDown() override {
        Engine::Reset();
        Screen::Reset();
    }
};

TEST_F(RenderFrameTest, OpaqueFrontToBackThenTransparentBySortingOrderAndBackToFront) {
    struct Drawn {
        const char* name;
        int queue;
        int sortingOrder;
        float z;  // The distance from a camera at the origin looking along +Z
    };
    // Created in this order; the expected draw order is below.
    const Drawn drawn[] = {
        {"far", RenderQueue::Geometry, 0, 10.0f},
        {"back", RenderQueue::Transparent, 0, 20.0f},
        {"tie first", RenderQueue::Geometry, 0, -0.0f},
        {"later queue", RenderQueue::Transparent + 100, 0, 100.0f},
        {"near", RenderQueue::Geometry, 0, 2.0f},
        {"tie second", RenderQueue::Geometry, 0, 0.0f},
        {"front", RenderQueue::Transparent, 0, 5.0f},
        {"early queue", 1000, 0, 50.0f},
        {"below", RenderQueue::Transparent, -1, 1.0f},
        {"behind", RenderQueue::Geometry, 0, -3.0f},
    };
    // The distance is signed, so "behind" at -3 comes before the ties at 0. Zero and minus zero
    // compare equal, which leaves "tie first" and "tie second" in creation order. Queue 1000 beats
    // the other opaque items although it is 50 away. Among the transparent ones, sorting order -1
    // puts "below" first despite being nearest, then queue decides, then the greater distance.
    const std::vector<std::string> expected = {"early queue", "behind",     "tie first", "tie second",
                                               "near",        "far",        "below",     "back",
                                               "front",       "later queue"};

    // One camera gives one pass, and it stays at the origin so that z is the distance.
    GameObject::Create("Camera").AddComponent<Camera>();
    for (const Drawn& d : drawn) {
        auto& object = GameObject::Create(d.name);
        object.transform().SetPosition(Vector3(0.0f, 0.0f, d.z));
        auto& renderer = object.AddComponent<MeshRenderer>();
        // Each renderer gets its own material, since the queue is stored there and a shared one
        // would give them all the same queue.
        auto material = std::make_shared<Material>();
        material->SetRenderQueue(d.queue);
        renderer.SetSharedMaterial(material);
        renderer.SetSortingOrder(d.sortingOrder);
    }

    RenderFrame frame;
    frame.Collect();
    ASSERT_EQ(frame.passCount(), 1u);
    std::vector<std::string> order;
    for (const DrawItem& item : frame.passes()[0].items) order.push_back(item.renderer->gameObject().name());
    EXPECT_EQ(order, expected);
}

TEST_F(RenderFrameTest, OrderFollowsRenderersThatMoveBetweenFrames) {
    // The order of each frame against a plain sort by the same rules, as renderers move, change
    // queue, come and go.
    GameObject::Create("Camera").AddComponent<Camera>();
    // These pointers stay usable through the test because renderers leave a frame by being
    // disabled and are not destroyed.
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 40; ++i) {
        std::string name = "renderer ";
        name += std::to_string(i);
        auto& object = GameObject::Create(name);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<Material>());
        renderers.push_back(&renderer);
    }
    // A fixed seed makes a failing step come back on the next run.
    uint32_t seed = 99u;
    auto next = [&seed](uint32_t range) {
        // Unsigned overflow wraps by definition, which this generator relies on. The low bits of
        // such a sequence repeat quickly, so the lowest 8 are dropped before the remainder gives a
        // value from 0 to range - 1.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    // Kept outside the loop so that each Collect follows the one before on the same object.
    RenderFrame frame;
    for (int step = 0; step < 30; ++step) {
        // Most frames move a few renderers a little; some shuffle everything.
        const bool shuffle = step % 10 == 9;
        for (MeshRenderer* r : renderers) {
            // Outside a shuffle, about one renderer in four is changed.
            if (!shuffle && next(4) != 0) continue;
            const float z = static_cast<float>(next(200)) - 100.0f;
            // z runs from -100 to 99. A shuffle uses it as the new position, while other steps add
            // a fiftieth of it, so a renderer shifts by at most 2.
            r->transform().SetPosition(Vector3(0, 0, shuffle ? z : r->transform().position().z + z / 50.0f));
            r->material().SetRenderQueue(next(3) == 0 ? RenderQueue::Transparent : RenderQueue::Geometry);
            r->SetSortingOrder(static_cast<int>(next(3)) - 1);
            // About one pick in eight disables the renderer. It then stays out until a later pick
            // enables it again.
            r->SetEnabled(next(8) != 0);
        }
        frame.Collect();
        ASSERT_EQ(frame.passCount(), 1u);
        // Starts from the collected items themselves, so the comparison is about their order and
        // not about which renderers were gathered.
        std::vector<DrawItem> expected = frame.passes()[0].items;
        std::sort(expected.begin(), expected.end(), [](const DrawItem& a, const DrawItem& b) {
            const bool at = a.queue >= RenderQueue::Transparent, bt = b.queue >= RenderQueue::Transparent;
            // With one item of each kind, a goes first exactly when b is the transparent one.
            if (at != bt) return bt;
            if (!at) {
                if (a.queue != b.queue) return a.queue < b.queue;
                if (a.distance != b.distance) return a.distance < b.distance;
            } else {
                if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
                if (a.queue != b.queue) return a.queue < b.queue;
                // Reversed against the opaque branch: farther items are drawn first so that nearer
                // ones blend over them.
                if (a.distance != b.distance) return a.distance > b.distance;
            }
            // Settles the remaining ties. std::sort is not stable, so without this, equal items
            // could land in either order.
            return a.sequence < b.sequence;
        });
        const auto& got = frame.passes()[0].items;
        ASSERT_EQ(got.size(), expected.size()) << "step " << step;
        for (std::size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i].renderer, expected[i].renderer) << "step " << step << ", place " << i;
    }
}

}  // namespace
