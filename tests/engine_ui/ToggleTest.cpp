/*
 * Drives toggles with simulated taps and compares their state with a log of change events. The
 * fixture builds an event system and a canvas, then MakeToggle adds 50x50 boxes along the bottom
 * edge and hooks their change events to the shared log. Tap presses and releases at mid-height, so
 * the x value alone selects the toggle.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using namespace engine;
using uitest::At;

class ToggleTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        system = &MakeEventSystem();
        canvas = &MakeCanvas("Canvas");
    }
    Toggle& MakeToggle(const std::string& name, float x) {
        Image& box = MakeImage(name, canvas->transform(), x, 0, 50, 50);
        Toggle& toggle = box.gameObject().AddComponent<Toggle>();
        Image& check = MakeImage(name + "Check", box.transform(), 10, 10, 30, 30);
        // The check mark covers the middle of the box, right where the taps land, so it is taken
        // out of hit testing to leave the box as the target.
        check.SetRaycastTarget(false);
        toggle.SetGraphic(&check);
        // The name is copied into the handler because the parameter is gone by the time an event
        // fires.
        toggle.onValueChanged.Add([this, name](bool on) { log.push_back(name + (on ? ":on" : ":off")); });
        return toggle;
    }
    void Tap(float x) {
        system->ProcessPointer(At(x, 25, true));
        system->ProcessPointer(At(x, 25, false));
    }
    EventSystem* system = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

TEST_F(ToggleTest, ClickFlipsAndReportsTheValue) {
    Toggle& toggle = MakeToggle("Sound", 0);
    EXPECT_TRUE(toggle.isOn());
    Tap(25);
    EXPECT_FALSE(toggle.isOn());
    Tap(25);
    EXPECT_TRUE(toggle.isOn());
    toggle.SetIsOn(true);  // no change, no event
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(log, (std::vector<std::string>{"Sound:off", "Sound:on"}));
    toggle.SetInteractable(false);
    Tap(25);
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(ToggleTest, CheckGraphicFadesWithTheValue) {
    Toggle& toggle = MakeToggle("Sound", 0);
    Graphic& check = *toggle.graphic();
    EXPECT_FLOAT_EQ(check.canvasRenderer().GetAlpha(), 1.0f);
    toggle.SetIsOn(false);
    // The check fades over time, so frames have to run before the alpha reaches zero.
    Engine::StepSeconds(0.2, 0.02);
    EXPECT_FLOAT_EQ(check.canvasRenderer().GetAlpha(), 0.0f);
    toggle.SetToggleTransition(Toggle::ToggleTransition::None);
    toggle.SetIsOn(true);
    EXPECT_FLOAT_EQ(check.canvasRenderer().GetAlpha(), 1.0f) << "no transition shows at once";
}

TEST_F(ToggleTest, GroupKeepsOneOn) {
    ToggleGroup& group = canvas->gameObject().AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("A", 0);
    Toggle& b = MakeToggle("B", 100);
    // Toggles start on, so B is switched off silently to leave A as the single one on when both
    // join the group.
    b.SetIsOnWithoutNotify(false);
    a.SetGroup(&group);
    b.SetGroup(&group);
    // Drops events from joining the group, so that the log holds nothing but the effects of the
    // taps.
    log.clear();

    Tap(125);
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
    Tap(125);
    EXPECT_TRUE(b.isOn()) << "the only toggle on stays on";
    EXPECT_EQ(log, (std::vector<std::string>{"A:off", "B:on"}));

    group.SetAllowSwitchOff(true);
    Tap(125);
    EXPECT_FALSE(b.isOn());
    EXPECT_FALSE(group.AnyTogglesOn());
}

}  // namespace
