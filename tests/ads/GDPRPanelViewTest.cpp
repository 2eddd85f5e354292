/*
 * Drives the consent panel by taps, as a player would, and checks what an answer leaves behind:
 * the stored GDPR_STATE (1 for agree, 0 for decline), a closed panel and a started ad module.
 * StartAsking starts the ads with consent switched on and then instantiates the template, so
 * whatever must already be in place, such as a stored answer or a screen size, is set before that
 * call. Addresses the panel wants to open are collected in opened by the opener that SetUp
 * installs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsUiTestSupport.h"
#include "ads/GDPRPanel.h"

namespace AdsTesting {
namespace {

using Kestrune::GDPRPanel;

class GDPRPanelViewTest : public AdsUiFixture {
protected:
    void SetUp() override {
        AdsUiFixture::SetUp();
        GDPRPanel::RegisterTemplate();
        // Replaces the real opener, so a link press leaves a record here instead of reaching a
        // browser; returning true reports the address as opened.
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The ad manager asking for consent, and the consent panel built from its template.
    engine::GameObject& StartAsking() {
        Start(Settings({{"isGDPREnabled", true},
                        {"privacyLink", "https://example.com/privacy"},
                        {"termsOfUseLink", "https://example.com/terms"}}));
        engine::GameObject& root = engine::Instantiate(*engine::Templates::Find(GDPRPanel::TEMPLATE_NAME));
        EXPECT_EQ(GDPRPanel::Instance(), root.GetComponent<GDPRPanel>());
        return *GDPRPanel::Instance()->panelObject;
    }

    std::vector<std::string> opened;
};

TEST_F(GDPRPanelViewTest, AnAnswerPressedIsStoredAndClosesThePanel) {
    struct Case {
        const char* button;
        int stored;
    };
    for (const Case& c : {Case{"Window/AgreeButton", 1}, Case{"Window/DeclineButton", 0}}) {
        SCOPED_TRACE(c.button);
        // Both answers need a fresh start: the 1 stored by the first case would keep the panel
        // closed in the second.
        SetUp();
        engine::GameObject& panel = StartAsking();
        ASSERT_TRUE(GDPRPanel::IsPanelOpened());
        EXPECT_FALSE(Dummy().IsInitialized()) << "no module starts before the answer";

        Tap(Child(panel, c.button));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR_STATE", -1), c.stored);
        EXPECT_FALSE(GDPRPanel::IsPanelOpened());
        EXPECT_TRUE(Dummy().IsInitialized());
        EXPECT_TRUE(UntilFirstAdsLoaded());
        EXPECT_TRUE(opened.empty());
        TearDown();
    }
}

TEST_F(GDPRPanelViewTest, TheQuestionIsDrawnWholeInPortraitAndLandscape) {
    for (const engine::Vector2 size : {engine::Vector2(540.f, 960.f), engine::Vector2(1280.f, 720.f)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        SetUp();
        // The size is set before the panel is built and one frame runs afterwards, so the text
        // positions are measured in the layout for this screen.
        engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        engine::GameObject& panel = StartAsking();
        Frames(1);
        ExpectTextsDrawnOnScreen(panel);
        TearDown();
    }
}

TEST_F(GDPRPanelViewTest, TheLinkButtonsOpenTheirAddressesAndLeaveTheQuestionOpen) {
    engine::GameObject& panel = StartAsking();
    Tap(Child(panel, "Window/PrivacyButton"));
    Tap(Child(panel, "Window/TermsButton"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy", "https://example.com/terms"}));
    EXPECT_TRUE(GDPRPanel::IsPanelOpened());
    EXPECT_FALSE(AdsManager::IsGDPRStateExist());
}

// A press at the corner is tried twice at the same point. While the question is open it leaves
// gamePresses at 0; after the answer the same tap raises it to 1, which shows that the panel was
// what blocked it.
TEST_F(GDPRPanelViewTest, TheOpenQuestionHoldsBackTapsUntilAnswered) {
    int gamePresses = 0;
    GameTouchArea(gamePresses);
    engine::GameObject& panel = StartAsking();
    const engine::Vector2 corner(10.f, 10.f);  // On the dimmed backdrop, outside the window
    TapAt(corner);
    EXPECT_EQ(gamePresses, 0);
    EXPECT_TRUE(GDPRPanel::IsPanelOpened()) << "a tap beside the question does not answer it";
    EXPECT_FALSE(AdsManager::IsGDPRStateExist());
    Tap(Child(panel, "Window/AgreeButton"));
    TapAt(corner);
    EXPECT_EQ(gamePresses, 1);
}

TEST_F(GDPRPanelViewTest, AStoredAnswerKeepsTheTemplatePanelClosedUntilReopened) {
    // Stored before the ads start, so the panel finds an answer and stays inactive; OpenWindow
    // then shows it despite that answer.
    engine::PlayerPrefs::SetInt("GDPR_STATE", 1);
    engine::GameObject& panel = StartAsking();
    EXPECT_FALSE(panel.activeSelf());
    GDPRPanel::OpenWindow();
    Tap(Child(panel, "Window/DeclineButton"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GDPR_STATE", -1), 0) << "a later answer overwrites the stored one";
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
}  // namespace AdsTesting
