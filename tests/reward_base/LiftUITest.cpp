#include "RewardTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "reward/base/LiftUI.h"

namespace {

TEST(LiftUI, LiftedTwiceThenResetIsAsBeforeTheFirstLift) {
    engine::Engine::Reset();
    struct Case {
        const char* name;
        bool ownCanvas;
    };
    for (const Case c : {Case{"without a canvas", false}, Case{"with a canvas of its own", true}}) {
        engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>("Cash");
        if (c.ownCanvas) {
            auto& canvas = object.AddComponent<engine::Canvas>();
            canvas.SetSortingOrder(4);
            canvas.SetSortingLayerName("Hud");
        }
        auto& lift = object.AddComponent<Reward::LiftUI>();
        lift.Lift("Guide", 1);
        lift.Lift("Top", 7);
        engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr) << c.name;
        EXPECT_TRUE(canvas->overrideSorting()) << c.name;
        EXPECT_EQ(canvas->sortingLayerName(), "Top") << c.name;
        EXPECT_EQ(canvas->sortingOrder(), 7) << c.name;
        lift.Reset();
        EXPECT_FALSE(canvas->overrideSorting()) << c.name;
        EXPECT_EQ(canvas->sortingLayerName(), c.ownCanvas ? "Hud" : "Default") << c.name;
        EXPECT_EQ(canvas->sortingOrder(), c.ownCanvas ? 4 : 0) << c.name;
        EXPECT_FALSE(lift.lifted());
    }
    engine::Engine::Reset();
}

}  // namespace
