#include <gtest/gtest.h>

#include <algorithm>

#include "app/SettingsMenu.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawOrder.h"
#include "game/HudCanvas.h"
#include "reward/base/AppRootTemplate.h"
#include "tests/game_hud/HudFixture.h"

namespace {

// The reward layer's views (popups, the in-game panel, the launch view) must cover the game's HUD
// and its settings menu, drawn and hit first; only fades and toasts go above them.
class HudLayering : public hud_test::HudFixture {};

TEST_F(HudLayering, RewardViewsDrawAboveTheHudAndTheSettingsMenu) {
    [[maybe_unused]] Kestrune::HudCanvas hud = Kestrune::BuildHudCanvas();
    [[maybe_unused]] Ringfall::SettingsMenu settings = Ringfall::BuildSettingsMenu(nullptr);
    Reward::AppRoot& root = Reward::AppRootTemplate::Create();
    engine::GameObject& popup = engine::GameObject::Create<engine::RectTransform>("Popup", root.panelLayer.get());
    engine::Image& image = popup.AddComponent<engine::Image>();
    Frames(1);

    const auto& items = engine::UiDrawOrder::Collect();
    const auto at = std::find_if(items.begin(), items.end(),
                                 [&](const engine::UiDrawItem& item) { return item.graphic == &image; });
    ASSERT_NE(at, items.end()) << "the popup's image is drawn";
    int gameItemsAfter = 0;
    for (auto it = at + 1; it != items.end(); ++it) {
        const std::string& name = it->rootCanvas->gameObject().name();
        if (name == "HudCanvas" || name == "SettingsCanvas") ++gameItemsAfter;
    }
    EXPECT_EQ(gameItemsAfter, 0) << "HUD or settings graphics drawn over a reward view";
}

}  // namespace
