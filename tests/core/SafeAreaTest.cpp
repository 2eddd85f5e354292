/*
 * Exercises how a safe area rectangle becomes anchors on a list of panels, and when that work is
 * skipped. Each test sets the screen state first, then creates a panel and a component that refers
 * to it, and reads the panel's anchors back. Screen state is global, so teardown resets it along
 * with the engine.
 */
#include <gtest/gtest.h>

#include "core/SafeArea.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using engine::Engine;
using engine::GameObject;
using engine::RectTransform;
using engine::Screen;

namespace {

class SafeAreaTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        Engine::Reset();
        Screen::Reset();
    }
};

TEST_F(SafeAreaTest, FitsPanelsAndSpansTheWidthWhenNotConformingX) {
    Screen::SetSize(1080, 2400);
    // The expected y anchors are the area's edges divided by the screen height: 100 / 2400 =
    // 0.0416667 at the bottom and (100 + 2000) / 2400 = 0.875 at the top.
    Screen::SetSafeArea({0, 100, 1080, 2000});
    auto& panelObject = GameObject::Create<RectTransform>("panel");
    auto* panel = static_cast<RectTransform*>(&panelObject.transform());
    auto& go = GameObject::Create("safe");
    // Keeping the object inactive lets panels and ConformX be filled in before activation triggers
    // the fit.
    go.SetActive(false);
    auto& safe = go.AddComponent<Kestrune::SafeArea>();
    safe.panels = {panel};
    safe.ConformX = false;
    go.SetActive(true);  // fits when created
    EXPECT_NEAR(panel->anchorMin().x, 0, 1e-6);
    EXPECT_NEAR(panel->anchorMin().y, 0.0416667, 1e-6);
    EXPECT_NEAR(panel->anchorMax().x, 1, 1e-6);
    EXPECT_NEAR(panel->anchorMax().y, 0.875, 1e-6);
}

TEST_F(SafeAreaTest, RefreshWithNothingChangedLeavesPanelsAlone) {
    Screen::SetSize(1080, 2400);
    Screen::SetSafeArea({0, 100, 1080, 2000});
    auto& panelObject = GameObject::Create<RectTransform>("panel");
    auto* panel = static_cast<RectTransform*>(&panelObject.transform());
    auto& safe = GameObject::Create("safe").AddComponent<Kestrune::SafeArea>();
    safe.panels = {panel};
    safe.Refresh();  // first real fit
    // The hand-written anchor acts as a marker: a refit would overwrite 0.3, so its survival shows
    // that Refresh returned early.
    panel->SetAnchorMin({0.3f, 0.3f});
    safe.Refresh();
    EXPECT_EQ(panel->anchorMin(), engine::Vector2(0.3f, 0.3f)) << "nothing changed, so nothing is refitted";
    Screen::SetSize(1080, 2000);
    safe.Refresh();
    EXPECT_NE(panel->anchorMin(), engine::Vector2(0.3f, 0.3f)) << "a new screen size refits";
}

TEST_F(SafeAreaTest, NegativeAnchorsOrTinyScreenLeavePanelsAsTheyAre) {
    Screen::SetSize(1080, 2400);
    auto& panelObject = GameObject::Create<RectTransform>("panel");
    auto* panel = static_cast<RectTransform*>(&panelObject.transform());
    auto& safe = GameObject::Create("safe").AddComponent<Kestrune::SafeArea>();
    safe.panels = {panel};
    panel->SetAnchorMin({0.2f, 0.2f});
    // A left edge of -10 gives a negative minimum anchor, so the panel keeps 0.2.
    safe.ApplySafeArea({-10, 0, 100, 100});
    EXPECT_EQ(panel->anchorMin(), engine::Vector2(0.2f, 0.2f));
    EXPECT_EQ(safe.LastSafeArea, engine::Rect(-10, 0, 100, 100)) << "the area is stored before any check";
}

}  // namespace
