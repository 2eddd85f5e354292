/*
 * Plays the placeholder ads by tapping screen positions, so layout, hit testing and callbacks are
 * tested together. A press on an ad button hides its panel at once, but the caller's result waits
 * in a queue until a later frame, which is why the tests check the results both before and after
 * stepping frames. Positions assume a 540 by 960 screen unless a test sets another size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsUiTestSupport.h"

namespace AdsTesting {
namespace {

class AdsDummyCanvasTest : public AdsUiFixture {
protected:
    // The placeholder module started with every kind Dummy, the first ads loaded and the
    // interstitial gate open.
    void StartLoaded(const nlohmann::json& overrides = {}) {
        // A first delay of 0 opens the interstitial gate straight away. Overrides are merged
        // afterwards and so win over it; the default argument is a JSON null, which update would
        // reject, hence the check.
        nlohmann::json asset = {{"insterstitialFirstDelay", 0}};
        if (overrides.is_object()) asset.update(overrides);
        Start(Settings(asset));
        ASSERT_TRUE(UntilFirstAdsLoaded());
        Frames(1);
    }
};

TEST_F(AdsDummyCanvasTest, TheInterstitialCloseButtonAnswersTrueOnALaterFrame) {
    StartLoaded();
    std::vector<bool> results;
    AdsManager::ShowInterstitial([&](bool shown) { results.push_back(shown); });
    engine::GameObject& panel = *Canvas()->InterstitialObject();
    ASSERT_TRUE(panel.activeInHierarchy());

    Tap(Child(panel, "CloseButton"));
    EXPECT_FALSE(panel.activeSelf()) << "the press closes the panel at once";
    // Fails if the callback is ever run directly from the button press.
    EXPECT_TRUE(results.empty()) << "the caller is answered through the queue, not inside the press";
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{true});

    // The hidden panel takes no more presses where its button was.
    Tap(Child(panel, "CloseButton"));
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdsDummyCanvasTest, TheRewardedButtonsAnswerOnceWithRewardOrWithout) {
    struct Case {
        const char* button;
        bool rewarded;
    };
    for (const Case& c : {Case{"RewardButton", true}, Case{"CloseButton", false}}) {
        SCOPED_TRACE(c.button);
        // Each case gets a fresh fixture inside one test. The framework also runs SetUp before the
        // loop and TearDown after it, so both must stand being called repeatedly.
        SetUp();
        StartLoaded();
        int hidden = 0;
        AdsManager::OnRewardedAdHiddenEvent.Add([&] { ++hidden; });
        std::vector<bool> results;
        AdsManager::ShowRewardBasedVideo([&](bool rewarded) { results.push_back(rewarded); }, true);
        engine::GameObject& panel = *Canvas()->RewardedVideoObject();
        ASSERT_TRUE(panel.activeInHierarchy());
        engine::GameObject& button = Child(panel, c.button);
        // The centre is read while the panel is shown, so the second tap lands on the same spot
        // after the first has hidden the button.
        const engine::Vector2 where = ScreenRect(button).center();

        TapAt(where);
        TapAt(where);
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_EQ(hidden, 1);
        EXPECT_TRUE(results.empty());
        // Two frames leave room for a wrongly queued second answer to arrive and show up in the
        // results.
        Frames(2);
        EXPECT_EQ(results, std::vector<bool>{c.rewarded});
        EXPECT_TRUE(Toasts().empty());
        TearDown();
    }
}

TEST_F(AdsDummyCanvasTest, AShownAdTakesTheTapsMeantForTheGameBehindIt) {
    int gamePresses = 0;
    engine::GameObject& game = GameTouchArea(gamePresses);
    StartLoaded();
    // The centre of the 540 by 960 screen, away from the edge where the banner lies.
    const engine::Vector2 middle(270.f, 480.f);
    TapAt(middle);
    EXPECT_EQ(gamePresses, 1) << "with no ad shown the game gets the tap";

    AdsManager::ShowInterstitial([](bool) {});
    TapAt(middle);
    EXPECT_EQ(gamePresses, 1) << "the interstitial covers the whole screen";
    // The interstitial is closed first, so the next tap can be stopped only by the rewarded panel.
    // Once both are closed the count moves from 1 to 2.
    Tap(Child(*Canvas()->InterstitialObject(), "CloseButton"));
    AdsManager::ShowRewardBasedVideo([](bool) {}, false);
    TapAt(middle);
    EXPECT_EQ(gamePresses, 1) << "so does the rewarded panel";
    Tap(Child(*Canvas()->RewardedVideoObject(), "CloseButton"));
    TapAt(middle);
    EXPECT_EQ(gamePresses, 2);
    EXPECT_TRUE(game.activeInHierarchy());
}

TEST_F(AdsDummyCanvasTest, TheBannerStripSpansTheScreenWidthAtItsEdge) {
    struct Case {
        const char* position;
        bool top;
    };
    for (const Case& c : {Case{"Top", true}, Case{"Bottom", false}}) {
        SCOPED_TRACE(c.position);
        SetUp();
        StartLoaded({{"dummyContainer", {{"bannerPosition", c.position}}}});
        engine::GameObject& banner = *Canvas()->BannerObject();
        ASSERT_TRUE(banner.activeInHierarchy()) << "the first load shows the banner";
        const engine::Rect strip = ScreenRect(banner);
        EXPECT_FLOAT_EQ(strip.xMin(), 0.f);
        EXPECT_FLOAT_EQ(strip.xMax(), 540.f);
        EXPECT_GT(strip.height, 0.f);
        // The limit is a fifth of the height: 960 * 0.2 = 192.
        EXPECT_LT(strip.height, 960.f * 0.2f) << "a strip, not a panel";
        // Screen y grows upwards, so a top strip ends at 960 and a bottom strip begins at 0.
        if (c.top)
            EXPECT_FLOAT_EQ(strip.yMax(), 960.f);
        else
            EXPECT_FLOAT_EQ(strip.yMin(), 0.f);
        TearDown();
    }
}

TEST_F(AdsDummyCanvasTest, AShownPanelDrawsEveryTextOnScreenInPortraitAndLandscape) {
    for (const engine::Vector2 size : {engine::Vector2(540.f, 960.f), engine::Vector2(1280.f, 720.f)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        SetUp();
        // The size is set after SetUp and before the module starts, so the canvas meets it from
        // the beginning.
        engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        StartLoaded();
        AdsManager::ShowInterstitial([](bool) {});
        // Both panels are left open together; with the banner from the first load, all three can
        // be checked in one pass.
        AdsManager::ShowRewardBasedVideo([](bool) {}, false);
        Frames(1);
        for (engine::GameObject* panel :
             {Canvas()->BannerObject(), Canvas()->InterstitialObject(), Canvas()->RewardedVideoObject()})
            ExpectTextsDrawnOnScreen(*panel);
        TearDown();
    }
}

}  // namespace
}  // namespace AdsTesting
