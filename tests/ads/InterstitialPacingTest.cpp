/*
 * Checks when an interstitial may be shown, on simulated time moved on by Frames and Seconds.
 * LastInterstitialTime holds the moment the gate opens next, not the moment of the last ad: the
 * first delay sets it at start-up, and a closed interstitial or a granted reward moves it to now
 * plus the showing delay. A refused request answers false, while a shown ad answers after its
 * close button is pressed.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"

namespace AdsTesting {
namespace {

class InterstitialPacingTest : public AdsFixture {
protected:
    // Asks for an interstitial and returns what the caller received one frame later (nullopt: nothing).
    std::optional<bool> AskOnce() {
        std::optional<bool> result;
        AdsManager::ShowInterstitial([&result](bool shown) { result = shown; });
        Frames(1);
        return result;
    }
};

TEST_F(InterstitialPacingTest, TheGateOpensAfterTheFirstDelayAtStartUp) {
    Start(Settings({{"insterstitialFirstDelay", 5}, {"interstitialShowingDelay", 3}}));
    EXPECT_DOUBLE_EQ(AdsManager::LastInterstitialTime(), kEpoch + 5);
    ASSERT_TRUE(UntilFirstAdsLoaded());
    EXPECT_TRUE(AdsManager::IsInterstitialLoaded()) << "loading ignores the gate";
    EXPECT_EQ(AskOnce(), false);
    EXPECT_FALSE(Canvas()->InterstitialObject()->activeSelf());
    // Moves the clock to 5.1 seconds whatever loading has used up, just past the gate at 5.
    Seconds(5 - engine::Time::time() + 0.1);
    EXPECT_EQ(AskOnce(), std::nullopt) << "shown: the answer waits for the close button";
    EXPECT_TRUE(Canvas()->InterstitialObject()->activeSelf());
}

TEST_F(InterstitialPacingTest, EveryShownClosedOrRewardedAdKeepsTheGateClosedForTheShowingDelay) {
    Start(Settings({{"insterstitialFirstDelay", 0}, {"interstitialShowingDelay", 3}}));
    ASSERT_TRUE(UntilFirstAdsLoaded());
    Frames(1);

    std::optional<bool> result;
    AdsManager::ShowInterstitial([&](bool shown) { result = shown; });
    Seconds(1);
    Canvas()->CloseInterstitialButton();
    // The close does not answer inside the button call; the callback runs in the next frame.
    EXPECT_FALSE(result.has_value());
    Frames(1);
    EXPECT_EQ(result, true);
    EXPECT_NEAR(AdsManager::LastInterstitialTime(), kEpoch + engine::Time::time() + 3, 2 * kFrame)
        << "the close re-armed the gate";

    // With a delay of 3 seconds, 2.5 after the close is still too early, and one more second makes
    // 3.5, which is late enough.
    Seconds(2.5);
    EXPECT_EQ(AskOnce(), false) << "inside the showing delay";
    Seconds(1);
    EXPECT_EQ(AskOnce(), std::nullopt) << "shown again without a new request";
    Canvas()->CloseInterstitialButton();
    Frames(1);

    // A granted reward re-arms the gate too.
    Seconds(4);
    AdsManager::ShowRewardBasedVideo([](bool) {}, false);
    Canvas()->GetRewardButton();
    Seconds(2);
    EXPECT_EQ(AskOnce(), false);
    Seconds(1.5);
    EXPECT_EQ(AskOnce(), std::nullopt);
}

TEST_F(InterstitialPacingTest, AnExtraConditionThatFailsKeepsInterstitialsBack) {
    Start(Settings({{"insterstitialFirstDelay", 0}}));
    ASSERT_TRUE(UntilFirstAdsLoaded());
    Frames(1);
    bool allowed = false;
    int asked = 0;
    auto token = AdsManager::ExtraInterstitialReadyConditions.Add([&] {
        ++asked;
        return allowed;
    });
    int later = 0;
    // Holds whenever it is asked and counts the calls, so later staying at 0 proves that the check
    // stopped at the failing condition before it.
    AdsManager::ExtraInterstitialReadyConditions.Add([&] { return ++later > 0; });
    EXPECT_EQ(AskOnce(), false);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(later, 0) << "conditions after the first false are not asked";
    AdsManager::ExtraInterstitialReadyConditions.Remove(token);
    EXPECT_EQ(AskOnce(), std::nullopt);
    EXPECT_TRUE(AdsManager::CheckExtraBannerCondition()) << "an empty list holds";
}

}  // namespace
}  // namespace AdsTesting
