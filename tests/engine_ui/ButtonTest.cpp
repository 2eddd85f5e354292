/*
 * Sends pointer states through the event system to a button on a canvas and checks clicks and
 * tint. The fixture builds the scene and counts clicks with a listener of its own, so each test
 * only moves the pointer or changes the button. Tint is read from the image's canvas renderer,
 * where the button writes it. Pointer events act at once, while fades need frames to pass.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace {

using namespace engine;
using uitest::At;

class ButtonTest : public uitest::UiTest {
protected:
    void SetUp() override {
        // The base fixture sets up first, before objects are added to the scene.
        UiTest::SetUp();
        system = &MakeEventSystem();
        canvas = &MakeCanvas("Canvas");
        // The image covers 100 by 100 units, so (50, 50) hits it and (300, 300) misses.
        image = &MakeImage("Button", canvas->transform(), 0, 0, 100, 100);
        button = &image->gameObject().AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
    }
    // A click needs both halves: a press and then a release over the same button.
    void Tap(float x, float y) {
        system->ProcessPointer(At(x, y, true));
        system->ProcessPointer(At(x, y, false));
    }
    EventSystem* system = nullptr;
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickFiresOnlyWhenInteractable) {
    Tap(50, 50);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap(50, 50);
    EXPECT_EQ(clicks, 1);
    button->SetEnabled(false);
    // Made interactable again while still disabled, so that only the disabled component can hold
    // back the next click.
    button->SetInteractable(true);
    Tap(50, 50);
    EXPECT_EQ(clicks, 1) << "a disabled button does not click";
    button->SetEnabled(true);
    Tap(50, 50);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, PressingAndLeavingDoesNotClick) {
    system->ProcessPointer(At(50, 50, true));
    // The pointer leaves while still pressed, so the release happens outside the button.
    system->ProcessPointer(At(300, 300, true));
    system->ProcessPointer(At(300, 300, false));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ColourTintFollowsTheState) {
    ColorBlock colors;
    colors.normalColor = Color(1, 1, 1, 1);
    colors.highlightedColor = Color(0.9f, 0.9f, 0.9f, 1);
    colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    colors.selectedColor = Color(0.8f, 0.8f, 0.8f, 1);
    colors.disabledColor = Color(0.2f, 0.2f, 0.2f, 0.5f);
    // Without a fade, each colour is in place as soon as the state changes, so no frames are
    // stepped here.
    colors.fadeDuration = 0.0f;
    button->SetColors(colors);
    auto tint = [&] { return image->canvasRenderer().GetColor(); };
    EXPECT_EQ(tint(), colors.normalColor);
    system->ProcessPointer(At(50, 50, false));
    EXPECT_EQ(tint(), colors.highlightedColor);
    system->ProcessPointer(At(50, 50, true));
    EXPECT_EQ(tint(), colors.pressedColor);
    // The pointer is still over the button after the release, yet the selected colour wins over
    // the highlighted one.
    system->ProcessPointer(At(50, 50, false));
    EXPECT_EQ(tint(), colors.selectedColor);
    button->SetInteractable(false);
    EXPECT_EQ(tint(), colors.disabledColor);
}

TEST_F(ButtonTest, TintFadesOverTime) {
    ColorBlock colors;
    colors.pressedColor = Color(0, 0, 0, 1);
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    system->ProcessPointer(At(50, 50, true));
    // No frame has passed since the press, so the fade still shows its starting colour.
    EXPECT_NEAR(image->canvasRenderer().GetColor().r, 1.0f, 1e-4f);
    // Half of the 0.1 s fade, so red is near 0.5. The limits are wide enough for a step more or
    // less.
    Engine::StepSeconds(0.05, 0.01);
    const float midway = image->canvasRenderer().GetColor().r;
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.8f);
    Engine::StepSeconds(0.2, 0.01);
    EXPECT_NEAR(image->canvasRenderer().GetColor().r, 0.0f, 1e-4f);
}

TEST_F(ButtonTest, ListenerMayDestroyTheButton) {
    // Runs after the counting listener within the same click, so the button goes away while its
    // own event is being sent.
    button->onClick.Add([this] { Object::Destroy(&button->gameObject()); });
    Tap(50, 50);
    // The lookup waits until a frame has passed after Destroy. The fixture's image and button
    // pointers must not be used from here on.
    Engine::StepFrames(1);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
