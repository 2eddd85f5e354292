/*
 * Exercises the Dummy ad module and its placeholder canvas, mostly through AdsManager and partly
 * by calling the canvas's button methods directly. Start decides whether the module gets a canvas
 * template and whether ads load by themselves. Panels and manager events change within the call,
 * while results pass through the manager's queue, so a test steps frames before it reads them.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "engine/core/Debug.h"

namespace AdsTesting {
namespace {

using engine::Vector2;

class DummyHandlerTest : public AdsFixture {};

TEST_F(DummyHandlerTest, WithoutACanvasTemplateEveryShowAnswersFalseAndBannersDoNothing) {
    // Has to exist before Start, because the error is logged while the manager is starting.
    engine::Debug::Capture capture;
    // With no start delay, a refused interstitial cannot be blamed on asking too early.
    Start(Settings({{"insterstitialFirstDelay", 0}}), /*withCanvas=*/false);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no placeholder canvas template"));
    // Start-up still counts the first load as finished without a canvas, although neither ad kind
    // reports loaded below.
    ASSERT_TRUE(UntilFirstAdsLoaded());
    EXPECT_TRUE(Dummy().IsInitialized());
    EXPECT_FALSE(AdsManager::IsInterstitialLoaded()) << "nothing can be shown, so nothing reports loaded";
    EXPECT_FALSE(AdsManager::IsRewardBasedVideoLoaded());
    // There is no strip to act on, so these calls only have to return without harm.
    AdsManager::ShowBanner();
    AdsManager::HideBanner();
    AdsManager::DestroyBanner();

    std::vector<bool> results;
    AdsManager::ShowInterstitial([&](bool shown) { results.push_back(shown); });
    AdsManager::ShowRewardBasedVideo([&](bool rewarded) { results.push_back(rewarded); }, false);
    // Asked directly, the module answers false through the queue as well.
    AdsManager::ShowInterstitial(AdvertisingModules::Disable, [&](bool shown) { results.push_back(shown); });
    Dummy().ShowInterstitial(nullptr);
    Frames(1);
    EXPECT_EQ(results, (std::vector<bool>{false, false, false, false}));
}

TEST_F(DummyHandlerTest, TheBannerSitsFlushAgainstTheChosenEdgeAtFullWidth) {
    struct Case {
        const char* position;
        Vector2 pivot, anchorMin, anchorMax;
    };
    // Anchors from x 0 to x 1 stretch the strip over the full width. Equal y values for both
    // anchors and the pivot pin one edge of the strip to the same edge of its parent: y is 1
    // throughout for Top and 0 for Bottom.
    const Case cases[] = {
        {"Top", {0.5f, 1.f}, {0.f, 1.f}, {1.f, 1.f}},
        {"Bottom", {0.5f, 0.f}, {0.f, 0.f}, {1.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // The position comes from the settings given to Start, so each case needs a fresh manager
        // and canvas.
        SetUp();
        Start(Settings({{"dummyContainer", {{"bannerPosition", c.position}}}}));
        auto* strip = Canvas()->BannerRectTransform();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->pivot(), c.pivot);
        EXPECT_EQ(strip->anchorMin(), c.anchorMin);
        EXPECT_EQ(strip->anchorMax(), c.anchorMax);
        // With the pivot on the edge, a zero offset means there is no gap.
        EXPECT_EQ(strip->anchoredPosition(), Vector2(0.f, 0.f));
        TearDown();
    }
}

TEST_F(DummyHandlerTest, TheBannerAppearsAtFirstLoadAndReappearsAfterDestroy) {
    Start(Settings());
    EXPECT_FALSE(Canvas()->BannerObject()->activeSelf()) << "panels start hidden";
    // No ShowBanner call is made here: the first load brings the strip up by itself.
    ASSERT_TRUE(UntilFirstAdsLoaded());
    EXPECT_TRUE(Canvas()->BannerObject()->activeSelf());
    AdsManager::DestroyBanner();
    EXPECT_FALSE(Canvas()->BannerObject()->activeSelf());
    AdsManager::ShowBanner();
    EXPECT_TRUE(Canvas()->BannerObject()->activeSelf());
    AdsManager::ExtraBannerReadyConditions.Add([] { return false; });
    // The strip is still up from the earlier ShowBanner, so it is hidden first. Otherwise the last
    // check could not tell whether the condition stopped it from being shown.
    AdsManager::HideBanner();
    AdsManager::ShowBanner();
    EXPECT_FALSE(Canvas()->BannerObject()->activeSelf()) << "a failing banner condition holds it back";
}

TEST_F(DummyHandlerTest, TheRewardedPanelReportsTakeAsTrueAndCloseAsFalse) {
    struct Case {
        bool take;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.take ? "take reward" : "close");
        SetUp();
        Start(Settings());
        ASSERT_TRUE(UntilFirstAdsLoaded());
        int displayed = 0, hidden = 0;
        // These handlers capture counters that belong to this round of the loop, so they must not
        // be called once the round is over.
        AdsManager::OnRewardedAdDisplayedEvent.Add([&] { ++displayed; });
        AdsManager::OnRewardedAdHiddenEvent.Add([&] { ++hidden; });
        std::vector<bool> results;
        AdsManager::ShowRewardBasedVideo([&](bool rewarded) { results.push_back(rewarded); }, true);
        EXPECT_TRUE(Canvas()->RewardedVideoObject()->activeSelf());
        EXPECT_EQ(displayed, 1);
        // The canvas methods are called directly in place of pointer presses. Taking the reward
        // must answer true and closing must answer false.
        if (c.take)
            Canvas()->GetRewardButton();
        else
            Canvas()->CloseRewardedVideoButton();
        EXPECT_FALSE(Canvas()->RewardedVideoObject()->activeSelf());
        // The hidden event is raised within the button call, while the result below needs frames
        // to arrive.
        EXPECT_EQ(hidden, 1);
        Frames(2);
        EXPECT_EQ(results, std::vector<bool>{c.take});
        // The request asked for a notice, but that is meant for a video that is not loaded, so
        // none may appear here.
        EXPECT_TRUE(Toasts().empty());
        TearDown();
    }
}

TEST_F(DummyHandlerTest, AnInterstitialBeforeAnyRequestIsNotShown) {
    // Nothing is requested at start and there is no start delay, which leaves the missing request
    // as the reason for the refusal.
    Start(Settings({{"insterstitialFirstDelay", 0}}), true, /*loadOnStart=*/false);
    Frames(2);
    std::vector<bool> results;
    AdsManager::ShowInterstitial([&](bool shown) { results.push_back(shown); });
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(Canvas()->InterstitialObject()->activeSelf());
    int loaded = 0;
    AdsManager::OnInterstitialLoadedEvent.Add([&] { ++loaded; });
    AdsManager::RequestInterstitial();
    // No frame runs between the two calls, so the first must have loaded the ad already for the
    // second to be skipped.
    AdsManager::RequestInterstitial();
    EXPECT_EQ(loaded, 1) << "a loaded interstitial is not requested again";
    EXPECT_TRUE(AdsManager::IsInterstitialLoaded());
}

}  // namespace
}  // namespace AdsTesting
