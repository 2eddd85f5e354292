/*
 * Checks the settings column behind the gear button, its three reveal animations and the buttons
 * in it, along with the main panel. BuildPanel registers and loads a small scene with fixed
 * positions, then keeps pointers to its panel and buttons for the test to use. Tests that care
 * about timing step the engine in ticks of 1/32 s and use RevealTime to measure how long the panel
 * stays busy. The controller is set up on the carrier object, so button sounds and volume changes
 * run through the real audio code and can be read back from the mixer log and the preferences.
 */
#include "ui/SettingsPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/UiFixture.h"
#include "ui/SettingsButtons.h"

using namespace Kestrune;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// 1/32 s is exact in binary and divides the delays used here evenly: 0.25 s is 8 ticks and 0.125 s
// is 4.
constexpr double kTick = 1.0 / 32.0;

enum class Kind { Fade, Position, Scale };

class SettingsPanelTest : public ui_test::UiFixture {
protected:
    // The base SetUp must run first, since it creates the carrier that the audio controller is
    // attached to.
    void SetUp() override {
        UiFixture::SetUp();
        SettingsPanel::ResetStatics();
        engine::Screen::SetSize(800, 600);
        audio.sounds.buttonSound = ui_test::Tone("button", 0.1f);
        controller.Init(&audio, *carrier);
    }
    // The engine is reset by the base class before the panel's static state is cleared and the
    // screen size is put back.
    void TearDown() override {
        UiFixture::TearDown();
        SettingsPanel::ResetStatics();
        engine::Screen::Reset();
    }

    // The three kinds differ in their own fields but share the delays set at the end. An element
    // moves or fades for 0.0625 s, half of the 0.125 s delay, so each one is finished before the
    // next one's turn and the length of a reveal depends only on the delays.
    static std::unique_ptr<SettingsAnimation> Animation(Kind kind) {
        std::unique_ptr<SettingsAnimation> animation;
        switch (kind) {
            case Kind::Fade: {
                auto fade = std::make_unique<SettingsFadeAnimation>();
                fade->elementFadeDuration = 0.0625f;
                animation = std::move(fade);
                break;
            }
            case Kind::Position: {
                auto slide = std::make_unique<SettingsPositionAnimation>();
                slide->elementMovementDuration = 0.0625f;
                slide->offsetPosition = 300.0f;
                animation = std::move(slide);
                break;
            }
            case Kind::Scale: {
                auto scale = std::make_unique<SettingsScaleAnimation>();
                scale->elementMovementDuration = 0.0625f;
                animation = std::move(scale);
                break;
            }
        }
        animation->initialDelay = 0.25f;
        animation->elementDelay = 0.125f;
        return animation;
    }

    template <class T>
    T& Button(const std::string& name, RectTransform& canvas) {
        GameObject& object = GameObject::Create<RectTransform>(name, &canvas);
        object.AddComponent<engine::Image>();
        return object.AddComponent<T>();
    }

    // The game scene: sound, link (inactive unless `linkShown`), an empty entry, vibration.
    void BuildPanel(Kind kind, bool linkShown = false) {
        // The builder runs when the scene is loaded, so kind and linkShown are captured by value.
        // A test may call BuildPanel again: the scene is registered anew and the pointers then
        // refer to the new objects.
        engine::SceneManager::Register("Game", [this, kind, linkShown] {
            GameObject& canvasObject = GameObject::Create<RectTransform>("Canvas");
            canvasObject.AddComponent<engine::Canvas>();
            auto& canvas = static_cast<RectTransform&>(canvasObject.transform());
            sound = &Button<SettingsSoundToggleButton>("Sound", canvas);
            link = &Button<SettingsLinkButton>("Link", canvas);
            link->isActive = linkShown;
            link->url = "https://example.com/privacy";
            vibration = &Button<SettingsVibrationToggleButton>("Vibration", canvas);
            auto& panel = canvasObject.AddComponent<SettingsPanel>();
            panel.settingsAnimation = Animation(kind);
            panel.xPanelPosition = 40.0f;
            panel.yPanelPosition = -60.0f;
            panel.elementSpace = 90.0f;
            // Entry 2 is left without a button on purpose, to cover a gap in the middle of the
            // list.
            panel.settingsButtonsInfo.resize(4);
            panel.settingsButtonsInfo[0].SetSettingsButton(sound);
            panel.settingsButtonsInfo[1].SetSettingsButton(link);
            panel.settingsButtonsInfo[3].SetSettingsButton(vibration);
            panel.mainRect.rect =
                &static_cast<RectTransform&>(GameObject::Create<RectTransform>("Main", &canvas).transform());
        });
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));
        panel = SettingsPanel::Instance();
        ASSERT_NE(panel, nullptr);
    }
    // Seconds until the running reveal has called back.
    double RevealTime() {
        // The limit of 1000 ticks (31.25 s) ends the loop if a reveal never calls back, so the
        // test fails on the time instead of hanging. The result is a whole number of ticks, hence
        // the tolerance in the checks.
        int ticks = 0;
        while (panel->IsAnimationActive() && ticks < 1000) {
            engine::Engine::Step(kTick);
            ++ticks;
        }
        return ticks * kTick;
    }
    // Counts every clip the mixer has played, so tests compare it before and after a press.
    std::size_t ButtonSounds() const { return engine::AudioMixer::PlayLog().size(); }

    AudioSettings audio;
    AudioController controller;
    SettingsPanel* panel = nullptr;
    SettingsSoundToggleButton* sound = nullptr;
    SettingsLinkButton* link = nullptr;
    SettingsVibrationToggleButton* vibration = nullptr;
};

TEST_F(SettingsPanelTest, OnlyShownButtonsTakeARowAndEmptyEntriesAreSkipped) {
    // The capture must exist before the scene is built, because the message about the empty entry
    // is logged while the panel starts.
    engine::Debug::Capture capture;
    BuildPanel(Kind::Scale);
    // Positions are indexed by entry, not by row. The sound button takes the first row at y = -60,
    // and the vibration button, though it is entry 3, takes the second at -60 - 90 = -150.
    const auto& positions = panel->ButtonPositions();
    ASSERT_EQ(positions.size(), 4u);
    EXPECT_EQ(positions[0], Vector2(40, -60));
    EXPECT_EQ(positions[1], Vector2::zero) << "the inactive link button takes no row";
    EXPECT_EQ(positions[2], Vector2::zero);
    EXPECT_EQ(positions[3], Vector2(40, -150)) << "the button after it moves up";
    EXPECT_TRUE(capture.Contains("entry 2"));
    // The three pointers have different types, so each is cast to the base class to let the braced
    // list have one element type.
    for (auto* button : {static_cast<SettingsButtonBase*>(sound), static_cast<SettingsButtonBase*>(link),
                         static_cast<SettingsButtonBase*>(vibration)})
        EXPECT_FALSE(button->gameObject().activeSelf()) << button->gameObject().name() << " starts hidden";
}

TEST_F(SettingsPanelTest, EveryRevealShowsAndHidesTheColumnOnTime) {
    for (const Kind kind : {Kind::Fade, Kind::Position, Kind::Scale}) {
        SCOPED_TRACE(static_cast<int>(kind));
        BuildPanel(kind);
        // The same call opens and closes the column. The open state flips at the press, while the
        // buttons follow over the next ticks.
        panel->SettingsButton();
        EXPECT_TRUE(panel->IsActiveSettingsButton()) << "open from the start of the reveal";
        // Two shown buttons; the inactive link and the empty entry cost nothing.
        EXPECT_NEAR(RevealTime(), 0.25 + 2 * 0.125, 2 * kTick);
        for (auto* button :
             {static_cast<SettingsButtonBase*>(sound), static_cast<SettingsButtonBase*>(vibration)}) {
            EXPECT_TRUE(button->gameObject().activeSelf());
            // Index() is the button's place in the entry list, 0 for sound and 3 for vibration,
            // which is also how ButtonPositions is indexed.
            EXPECT_EQ(button->RectTransform()->anchoredPosition(), panel->ButtonPositions()[button->Index()]);
            EXPECT_EQ(button->transform().localScale(), engine::Vector3::one);
        }
        EXPECT_FALSE(link->gameObject().activeSelf());
        if (kind == Kind::Fade) {
            EXPECT_FLOAT_EQ(sound->gameObject().GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
        }

        panel->SettingsButton();
        EXPECT_FALSE(panel->IsActiveSettingsButton());
        // Only waits for the hide to finish; its length is not checked.
        RevealTime();
        EXPECT_FALSE(sound->gameObject().activeSelf());
        EXPECT_FALSE(vibration->gameObject().activeSelf());
    }
}

TEST_F(SettingsPanelTest, ThreeShownButtonsCallBackAfterTheDelayOfEach) {
    BuildPanel(Kind::Scale, true);
    panel->Show();
    // Each shown button adds one delay: 0.25 + 3 * 0.125 = 0.625 s, or 20 ticks. The tolerance of
    // 2 ticks is half a delay, so one button too many or too few would be noticed.
    EXPECT_NEAR(RevealTime(), 0.25 + 3 * 0.125, 2 * kTick);
    // With the link shown, the vibration button moves down to the third row: -60 - 2 * 90 = -240.
    EXPECT_EQ(panel->ButtonPositions()[3], Vector2(40, -240));
}

TEST_F(SettingsPanelTest, AGearPressDuringARevealIsIgnoredWithoutSound) {
    BuildPanel(Kind::Fade);
    panel->SettingsButton();
    const std::size_t sounds = ButtonSounds();
    EXPECT_EQ(sounds, 1u);
    // One tick is well inside the initial delay of 0.25 s, so the reveal is certain to be running
    // when the second press comes.
    Frames(1, kTick);
    panel->SettingsButton();
    EXPECT_TRUE(panel->IsActiveSettingsButton());
    EXPECT_EQ(ButtonSounds(), sounds);
}

TEST_F(SettingsPanelTest, HideAtOnceStopsARunningReveal) {
    BuildPanel(Kind::Position);
    panel->SettingsButton();
    // 10 ticks are 0.3125 s: past the initial delay, but before the vibration button's turn 0.125
    // s later. The hide therefore meets one button that is shown and one that is still waiting.
    for (int i = 0; i < 10; ++i) engine::Engine::Step(kTick);  // The first button is on its way.
    ASSERT_TRUE(sound->gameObject().activeSelf());
    panel->Hide(true);
    EXPECT_FALSE(panel->IsActiveSettingsButton());
    EXPECT_FALSE(panel->IsAnimationActive());
    // 1.25 s is more than the whole reveal would have taken, so a step that was left running would
    // have shown the vibration button by then.
    for (int i = 0; i < 40; ++i) engine::Engine::Step(kTick);
    EXPECT_FALSE(sound->gameObject().activeSelf());
    EXPECT_FALSE(vibration->gameObject().activeSelf()) << "the reveal did not go on after the hide";
    panel->SettingsButton();
    EXPECT_TRUE(panel->IsAnimationActive()) << "the gear opens the column again";
}

TEST_F(SettingsPanelTest, TheSoundToggleStoresFullVolumeWhenTurnedOn) {
    BuildPanel(Kind::Scale);
    // Starting from 0.4 tells the two possible outcomes apart: turning the sound back on gives 1,
    // not the volume that was set before.
    AudioController::SetVolume(0.4f);
    panel->SettingsButton();
    RevealTime();
    sound->OnClick();
    EXPECT_FLOAT_EQ(AudioController::GetVolume(), 0.0f);
    sound->OnClick();
    EXPECT_FLOAT_EQ(AudioController::GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("settings_Volume"), 1.0f);
}

TEST_F(SettingsPanelTest, TheVibrationToggleAndTheLinkButton) {
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    BuildPanel(Kind::Scale, true);
    panel->Show();
    RevealTime();
    // The state is read first, so the check does not depend on the default in the preferences.
    const bool before = AudioController::IsVibrationEnabled();
    vibration->OnClick();
    EXPECT_EQ(AudioController::IsVibrationEnabled(), !before);
    link->OnClick();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
    // The opener refers to the local vector, so it is removed before that vector goes out of
    // scope.
    engine::Application::SetUrlOpener(nullptr);
}

TEST_F(SettingsPanelTest, TheMainPanelPopsInAndOutAndClosesTheColumn) {
    BuildPanel(Kind::Scale);
    // No frame is stepped in this test, so with true the scale must already be final when the call
    // returns.
    SettingsPanel::ShowPanel(true);
    EXPECT_TRUE(SettingsPanel::IsPanelActive());
    EXPECT_EQ(SettingsPanel::MainRect()->RectTransform()->localScale(), engine::Vector3::one);
    panel->SettingsButton();
    // The column is still opening at this point, so hiding the main panel has to close it in the
    // middle of a reveal.
    SettingsPanel::HidePanel(true);
    EXPECT_FALSE(SettingsPanel::IsPanelActive());
    EXPECT_FALSE(panel->IsActiveSettingsButton());
    EXPECT_EQ(SettingsPanel::MainRect()->RectTransform()->localScale(), engine::Vector3::zero);
}

}  // namespace
