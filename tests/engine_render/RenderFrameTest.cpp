#include "engine/render/RenderFrame.h"

#include <gtest/gtest.h>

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
    const std::vector<std::string> expected = {"early queue", "behind",     "tie first", "tie second",
                                               "near",        "far",        "below",     "back",
                                               "front",       "later queue"};

    GameObject::Create("Camera").AddComponent<Camera>();
    for (const Drawn& d : drawn) {
        auto& object = GameObject::Create(d.name);
        object.transform().SetPosition(Vector3(0.0f, 0.0f, d.z));
        auto& renderer = object.AddComponent<MeshRenderer>();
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

}  // namespace
