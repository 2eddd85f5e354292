#include "RewardTestFixture.h"
#include "engine/core/GameObject.h"
#include "reward/base/ListToggle.h"

namespace {

using Reward::ListToggle;

TEST(ListToggle, ShowsItsObjectWhileTheKeysValueIsInItsList) {
    engine::Engine::Reset();
    ListToggle::Clear();
    auto& toggle = engine::GameObject::Create("Badge").AddComponent<ListToggle>();
    toggle.checkKey = "stage";
    toggle.list = {"2", "3"};
    struct Case {
        int value;
        bool shown;
    };
    EXPECT_FALSE(toggle.Matches()) << "a key never set reads 0";
    for (const Case c : {Case{2, true}, Case{5, false}, Case{3, true}, Case{0, false}}) {
        ListToggle::SetValue("stage", c.value);
        toggle.Refresh();
        EXPECT_EQ(toggle.gameObject().activeSelf(), c.shown) << "value " << c.value;
    }
    ListToggle::Clear();
    engine::Engine::Reset();
}

}  // namespace
