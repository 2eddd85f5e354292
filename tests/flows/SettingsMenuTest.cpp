/*
 * Builds the settings menu in a small scene of its own and works it with pointer taps, checking
 * what a player would see: the column opening, the policy link and the sound icon. Links are
 * caught in a list instead of opening a browser. Tests open the column by tapping the gear, wait
 * for it to unfold, then find each button by name and tap its centre. Tween and settings statics
 * are reset around each test.
 */
#include <gtest/gtest.h>

#include "app/SettingsMenu.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "tween/Tween.h"
#include "ui/AudioController.h"
#include "ui/SettingsPanel.h"
#include "ui/UiIcons.h"

using engine::Engine;
using engine::GameObject;

namespace {

class SettingsMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        engine::Screen::Reset();
        Kestrune::Tween::ResetStatics();
        Kestrune::SettingsPanel::ResetStatics();
        // Returning true tells the caller that the link was opened. The callback holds this
        // fixture, so TearDown resets Application before the fixture is gone.
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // The builder runs inside LoadSceneNow below. The tween runner and the event system are
        // created before the menu, which needs them to animate and to receive taps.
        engine::SceneManager::Register("Settings", [this] {
            GameObject::Create("Tween").AddComponent<Kestrune::Tween>();
            GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
            menu = Ringfall::BuildSettingsMenu();
        });
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Settings"));
        Engine::StepFrames(2);
    }
    void TearDown() override {
        Engine::Reset();
        Kestrune::Tween::ResetStatics();
        Kestrune::SettingsPanel::ResetStatics();
        Kestrune::AudioController::ResetStatics();
        engine::Application::Reset();
        engine::PointerSource::manual().Reset();
    }
    // Press and release fall on separate frames, so the event system sees both halves of the
    // click.
    void Tap(engine::Vector2 at) {
        engine::PointerSource::manual().Press(at);
        Engine::Step(1.0 / 60);
        engine::PointerSource::manual().Release();
        Engine::Step(1.0 / 60);
    }

    Ringfall::SettingsMenu menu;
    std::vector<std::string> opened;
};

// On the default 540x960 screen the 1080x1920 layout is drawn at half size: the gear sits 15 px in
// from the top-right corner.
const engine::Vector2 kGear(494, 914);

// The centre of a button where the column has put it.
engine::Vector2 CentreOf(const GameObject& object) {
    // The column's layout may not have been applied yet, so it is forced before the corners are
    // read. Corners 0 and 2 are diagonally opposite; their average is the centre.
    engine::Canvas::ForceUpdateCanvases();
    engine::Vector3 corners[4];
    static_cast<const engine::RectTransform&>(object.transform()).GetWorldCorners(corners);
    return engine::Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
}

TEST_F(SettingsMenuTest, TheGearRevealsTheColumnAndThePrivacyButtonOpensThePolicy) {
    // Find gives nothing for the button while the column is hidden, which is why the lookup is
    // made again after opening.
    EXPECT_FALSE(GameObject::Find("Privacy")) << "the column starts hidden";
    // The point (494, 914) is 46 px from the right and top edges of the 540x960 screen: the 15 px
    // margin and 31 px more, well inside the gear.
    Tap(kGear);
    // Time for the opening animation to finish; a centre read earlier could be on a button that is
    // still moving.
    Engine::StepSeconds(2);
    EXPECT_TRUE(menu.isOpen());
    GameObject* privacy = GameObject::Find("Privacy");
    ASSERT_NE(privacy, nullptr);
    // The consent button is left out while consent is not asked for, so the privacy button is third.
    EXPECT_LT(CentreOf(*privacy).y, kGear.y - 3 * 60) << "below the gear, sound and vibration";
    Tap(CentreOf(*privacy));
    // Comparing the whole list also catches a tap that opens the link twice.
    EXPECT_EQ(opened, (std::vector<std::string>{Ringfall::kPrivacyPolicyUrl}));
    menu.hide();
    Engine::StepSeconds(2);
    EXPECT_FALSE(menu.isOpen());
}

TEST_F(SettingsMenuTest, TheSoundToggleSwapsItsOnAndOffIcons) {
    using Icon = Kestrune::UiIcons::Icon;
    Tap(kGear);
    Engine::StepSeconds(2);
    GameObject* sound = GameObject::Find("Sound");
    ASSERT_NE(sound, nullptr);
    // The same Image is kept for the whole test, so the toggle must change its sprite, not replace
    // the component. Icons are compared by address, which relies on Get returning the same sprite
    // for the same icon.
    const engine::Image* face = sound->GetComponent<engine::Image>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->sprite(), &Kestrune::UiIcons::Get(Icon::SoundOn));
    Tap(CentreOf(*sound));
    EXPECT_EQ(face->sprite(), &Kestrune::UiIcons::Get(Icon::SoundOff)) << "muted: the struck-through speaker";
    Tap(CentreOf(*sound));
    EXPECT_EQ(face->sprite(), &Kestrune::UiIcons::Get(Icon::SoundOn));
    // The gear has an icon of its own, which the sound toggle must leave alone.
    EXPECT_EQ(GameObject::Find("Gear")->GetComponent<engine::Image>()->sprite(),
              &Kestrune::UiIcons::Get(Icon::Gear));
}

}  // namespace
