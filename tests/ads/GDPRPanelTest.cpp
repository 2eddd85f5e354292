/*
 * Covers the consent panel, the stored answer and the settings button that reopens the panel. When
 * consent is required, the manager holds its modules back until an answer exists. The panel's
 * button stores the answer in PlayerPrefs, starts the modules and closes the panel. Static calls
 * act on one panel instance, and tests call Start before building it so that the settings are
 * there when it wakes.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "ads/GDPRPanel.h"
#include "ads/SettingsGDPRButton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/AudioController.h"

namespace AdsTesting {
namespace {

using Kestrune::GDPRPanel;
using Kestrune::SettingsGDPRButton;

class GDPRPanelTest : public AdsFixture {
protected:
    void TearDown() override {
        // The audio controller used below is local to its test, so the audio statics must not
        // carry over into the next one.
        Kestrune::AudioController::ResetStatics();
        AdsFixture::TearDown();
    }
    // A consent panel as a scene would hold it: the component on a root, the visible panel under it.
    // Built from a template, so the panel is set before the component wakes.
    static GDPRPanel& CreatePanel(const std::string& name = "GDPR") {
        // The template is registered under the given name, so a test that builds two panels passes
        // two names.
        const auto& tpl = engine::Templates::Register(name, [](engine::GameObject& root) {
            auto& panel = engine::GameObject::Create<engine::RectTransform>("Panel", &root.transform());
            root.AddComponent<GDPRPanel>().panelObject = &panel;
        });
        return *engine::Instantiate(tpl).GetComponent<GDPRPanel>();
    }
};

TEST_F(GDPRPanelTest, AnAnswerIsStoredAsOneOrZeroStartsTheModulesAndClosesThePanel) {
    // Declining counts as an answer too: it must start the modules and close the panel just as
    // agreeing does.
    for (bool agreed : {true, false}) {
        SCOPED_TRACE(agreed ? "agree" : "decline");
        SetUp();
        Start(Settings({{"isGDPREnabled", true}}));
        GDPRPanel& panel = CreatePanel();
        EXPECT_TRUE(GDPRPanel::IsPanelOpened()) << "consent required and not yet given";
        EXPECT_FALSE(Dummy().IsInitialized());
        EXPECT_FALSE(AdsManager::IsGDPRStateExist());
        EXPECT_FALSE(AdsManager::GetGDPRState()) << "no stored answer reads as false";

        panel.SetGDPRStateButton(agreed);
        // The default of -1 tells a missing entry apart from a stored 0, which means declined.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR_STATE", -1), agreed ? 1 : 0);
        EXPECT_TRUE(AdsManager::IsGDPRStateExist());
        EXPECT_EQ(AdsManager::GetGDPRState(), agreed);
        EXPECT_FALSE(GDPRPanel::IsPanelOpened());
        EXPECT_TRUE(Dummy().IsInitialized());
        EXPECT_TRUE(UntilFirstAdsLoaded());
        TearDown();
    }
}

TEST_F(GDPRPanelTest, AStoredAnswerKeepsThePanelClosedAndStartsTheModulesAtOnce) {
    // Stored before Start, because the manager looks for an answer while starting. The value 0 is
    // a refusal, yet it still counts as an answer.
    engine::PlayerPrefs::SetInt("GDPR_STATE", 0);
    Start(Settings({{"isGDPREnabled", true}}));
    EXPECT_TRUE(Dummy().IsInitialized());
    CreatePanel();
    EXPECT_FALSE(GDPRPanel::IsPanelOpened());
    // Opening by hand works even though an answer is stored.
    GDPRPanel::OpenWindow();
    EXPECT_TRUE(GDPRPanel::IsPanelOpened());
}

TEST_F(GDPRPanelTest, ASecondPanelDestroysItselfAndTheFirstStaysInCharge) {
    Start(Settings({{"isGDPREnabled", true}}));
    GDPRPanel& first = CreatePanel("first");
    GDPRPanel& second = CreatePanel("second");
    // The plain reference is no longer valid once the object is destroyed, so a Ref is taken first
    // to ask whether the object is still alive.
    engine::Ref<engine::GameObject> secondObject = &second.gameObject();
    Frames(1);
    EXPECT_FALSE(secondObject.alive());
    EXPECT_EQ(GDPRPanel::Instance(), &first);
    // The static call must still reach the first panel, which shows that the second one's removal
    // did not clear the shared instance.
    GDPRPanel::CloseWindow();
    EXPECT_FALSE(first.panelObject->activeSelf());
}

TEST_F(GDPRPanelTest, LinkButtonsOpenTheConfiguredAddressesAndLeaveThePanelOpen) {
    std::vector<std::string> opened;
    // Takes the place of the platform's opener, so addresses are recorded and no browser starts.
    // Returning true reports success.
    engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Start(Settings({{"isGDPREnabled", true},
                    {"privacyLink", "https://example.com/privacy"},
                    {"termsOfUseLink", "https://example.com/terms"}}));
    GDPRPanel& panel = CreatePanel();
    panel.OpenPrivacyLinkButton();
    panel.OpenTermsOfUseLinkButton();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy", "https://example.com/terms"}));
    EXPECT_TRUE(GDPRPanel::IsPanelOpened());
}

TEST_F(GDPRPanelTest, WithoutSettingsThePanelStaysClosedAndLinksOnlyLog) {
    // Null settings stand for a manager that has nothing configured, so neither a consent rule nor
    // a link address is available.
    Start(nullptr);
    GDPRPanel& panel = CreatePanel();
    EXPECT_FALSE(GDPRPanel::IsPanelOpened());
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    panel.OpenPrivacyLinkButton();
    EXPECT_TRUE(opened.empty());
    // Opened by hand so that the answer button has something to close. It must close the panel
    // even when there are no settings.
    GDPRPanel::OpenWindow();
    panel.SetGDPRStateButton(true);
    EXPECT_FALSE(GDPRPanel::IsPanelOpened());
}

TEST_F(GDPRPanelTest, TheSettingsButtonShowsOnlyWhenConsentIsRequiredAndReopensThePanel) {
    Start(Settings({{"isGDPREnabled", true}}));
    // Answering closes the panel, so finding it open later can only be the work of the settings
    // button.
    CreatePanel().SetGDPRStateButton(true);
    // The audio service with a button sound of its own.
    Kestrune::AudioSettings audio;
    // The clip's name is what the play log is compared with after the click.
    audio.sounds.buttonSound =
        engine::AudioClip::Create("consent button", std::vector<float>(800, 0.1f), 1, 8000);
    Kestrune::AudioController controller;
    controller.Init(&audio, engine::GameObject::Create("Audio"));
    // Emptied just before the click, so the log holds nothing from the set-up.
    engine::AudioMixer::ClearPlayLog();
    auto& button = engine::GameObject::Create("GDPRButton").AddComponent<SettingsGDPRButton>();
    // Consent has been given by now, so the button's visibility depends on whether consent is
    // required and not on whether an answer is missing.
    EXPECT_TRUE(button.IsActive());
    button.OnClick();
    EXPECT_TRUE(GDPRPanel::IsPanelOpened());
    const auto played = engine::AudioMixer::PlayLog();
    ASSERT_EQ(played.size(), 1u) << "one button sound per click";
    EXPECT_EQ(played[0].clip, "consent button");

    // The settings are handed over at Start, so the case without required consent needs a fresh
    // engine and manager. Objects from the first half must not be used after this.
    TearDown();
    SetUp();
    Start(Settings({{"isGDPREnabled", false}}));
    auto& hidden = engine::GameObject::Create("GDPRButton").AddComponent<SettingsGDPRButton>();
    EXPECT_FALSE(hidden.IsActive());
}

}  // namespace
}  // namespace AdsTesting
