/*
 * Drives the ad test panel with injected pointer presses and checks its titles, its buttons and
 * the text of its log view. A test starts the ad manager, builds the panel with OpenPanel, then
 * reaches controls by their path below the panel's background. Presses pass through the event
 * system, so a greyed-out button is met as a player would meet it. Tests that loop over cases run
 * SetUp and TearDown themselves, which gives each case a fresh engine and manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AdsUiTestSupport.h"
#include "ads/AdsManagerExampleScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace AdsTesting {
namespace {

using Kestrune::AdsManagerExampleScript;

class AdsTestPanelTest : public AdsUiFixture {
protected:
    // The test panel built from its template after the ad manager started; its first frame ran.
    AdsManagerExampleScript& OpenPanel() {
        // Must come before the lookup, whose result is dereferenced at once.
        AdsManagerExampleScript::RegisterTemplate();
        root = &engine::Instantiate(*engine::Templates::Find(AdsManagerExampleScript::TEMPLATE_NAME));
        Frames(1);
        return *root->GetComponent<AdsManagerExampleScript>();
    }
    // A wrong path fails the test and throws in Child, so callers can use the result directly.
    engine::GameObject& Control(const std::string& path) { return Child(*root, "Canvas/Background/" + path); }
    std::string Shown(const std::string& path) { return Control(path).GetComponent<engine::Text>()->text(); }
    std::string LogView() { return Shown("LogView/LogText"); }

    // Null until OpenPanel has run. The helpers above dereference it, so OpenPanel has to come
    // first.
    engine::GameObject* root = nullptr;
};

TEST_F(AdsTestPanelTest, TitlesNameTheModulesAndADisabledKindGreysOutItsButtons) {
    Start(Settings({{"rewardedVideoType", "Disable"}}));
    OpenPanel();
    EXPECT_EQ(Shown("BannerSection/Title"), "Banner (Dummy)");
    EXPECT_EQ(Shown("InterstitialSection/Title"), "Interstitial (Dummy)");
    EXPECT_EQ(Shown("RewardVideoSection/Title"), "Rewarded video (Disable)");
    for (const char* button : {"RequestButton", "ShowButton", "StatusButton"}) {
        SCOPED_TRACE(button);
        EXPECT_FALSE(Control(std::string("RewardVideoSection/") + button)
                         .GetComponent<engine::Button>()
                         ->interactable());
        EXPECT_TRUE(Control(std::string("InterstitialSection/") + button)
                        .GetComponent<engine::Button>()
                        ->interactable());
    }

    Tap(Control("RewardVideoSection/StatusButton"));
    Tap(Control("RewardVideoSection/ShowButton"));
    // Answers from the manager arrive a frame late, so a frame passes before the log view is
    // checked for being empty.
    Frames(1);
    EXPECT_EQ(LogView(), "") << "greyed-out buttons take no presses";
    EXPECT_TRUE(Toasts().empty());
    // The same kind of press on an enabled button does write a line, so the empty view above is
    // not explained by presses that miss.
    Tap(Control("InterstitialSection/StatusButton"));
    EXPECT_EQ(LogView(), "Interstitial: not loaded");
}

TEST_F(AdsTestPanelTest, EverySectionIsDrawnWholeInPortraitAndLandscape) {
    for (const engine::Vector2 size : {engine::Vector2(540.f, 960.f), engine::Vector2(1280.f, 720.f)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        // The framework also runs SetUp before the body and TearDown after it, so both must cope
        // with being run again.
        SetUp();
        // Comes after SetUp, which puts the screen back to 540 by 960, and before the panel is
        // built.
        engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Start(Settings());
        OpenPanel();
        // The text check looks at the texture each text was last drawn with, so a frame has to be
        // drawn first.
        Frames(1);
        for (const char* section : {"BannerSection", "InterstitialSection", "RewardVideoSection"})
            ExpectTextsDrawnOnScreen(Control(section));
        TearDown();
    }
}

TEST_F(AdsTestPanelTest, AnAdShownFromThePanelAndAnsweredByPointerReachesTheLogView) {
    // One row per way to end an ad: the panel button that shows it, which ad object to expect, the
    // button pressed on the ad, and the line the log view must start with.
    struct Case {
        const char* show;
        bool interstitial;
        const char* adButton;
        const char* line;
    };
    const Case cases[] = {
        {"InterstitialSection/ShowButton", true, "CloseButton", "Interstitial was displayed."},
        {"RewardVideoSection/ShowButton", false, "RewardButton", "Rewarded video: reward granted"},
        {"RewardVideoSection/ShowButton", false, "CloseButton", "Rewarded video: no reward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.show) + " then " + c.adButton);
        SetUp();
        // With the usual 5 second start delay an interstitial could be refused, so the delay is
        // set to zero.
        Start(Settings({{"insterstitialFirstDelay", 0}}));
        ASSERT_TRUE(UntilFirstAdsLoaded());
        OpenPanel();
        Tap(Control(c.show));
        engine::GameObject& ad =
            c.interstitial ? *Canvas()->InterstitialObject() : *Canvas()->RewardedVideoObject();
        ASSERT_TRUE(ad.activeInHierarchy());
        Tap(Child(ad, c.adButton));
        // The ad's result goes through the manager's queue and reaches the panel on a later frame.
        Frames(2);
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" test. The newest line is on top, so the answer must be the latest entry.
        EXPECT_EQ(LogView().rfind(c.line, 0), 0u) << LogView();
        TearDown();
    }
}

TEST_F(AdsTestPanelTest, TheBannerButtonsDriveTheStrip) {
    Start(Settings());
    ASSERT_TRUE(UntilFirstAdsLoaded());
    OpenPanel();
    engine::GameObject& banner = *Canvas()->BannerObject();
    struct Step {
        const char* button;
        bool shown;
    };
    // The strip is up after the first load, so every step flips its state and a button that did
    // nothing would fail. Showing must work after a hide and after a destroy.
    for (const Step& step : {Step{"HideButton", false}, Step{"ShowButton", true},
                             Step{"DestroyButton", false}, Step{"ShowButton", true}}) {
        SCOPED_TRACE(step.button);
        Tap(Control(std::string("BannerSection/") + step.button));
        EXPECT_EQ(banner.activeSelf(), step.shown);
    }
}

TEST_F(AdsTestPanelTest, TheLogViewShowsEngineLinesNewestFirstAndKeepsTheNewestOnly) {
    Start(Settings());
    auto& panel = OpenPanel();
    engine::Debug::Log("older line");
    engine::Debug::LogWarning("newer line");
    Frames(1);
    EXPECT_EQ(LogView().rfind("newer line\nolder line", 0), 0u) << LogView();

    // Fifty lines more than the view keeps, so the oldest ones must drop out.
    const std::size_t total = AdsManagerExampleScript::kMaxLogLines + 50;
    for (std::size_t i = 0; i < total; ++i) panel.Log("line " + std::to_string(i));
    // Read without stepping a frame, so Log has to update the visible text at once.
    const std::string view = LogView();
    EXPECT_EQ(view, panel.LogText());
    // Lines are joined by line breaks with none at the end, so there is one more line than there
    // are breaks.
    EXPECT_EQ(static_cast<std::size_t>(std::count(view.begin(), view.end(), '\n')) + 1,
              AdsManagerExampleScript::kMaxLogLines);
    EXPECT_EQ(view.rfind("line " + std::to_string(total - 1) + "\n", 0), 0u);
    EXPECT_EQ(view.substr(view.rfind('\n') + 1),
              "line " + std::to_string(total - AdsManagerExampleScript::kMaxLogLines));
}

}  // namespace
}  // namespace AdsTesting
