#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/DesktopFullscreenAdSdk.h"

namespace {

using engine::AdErrorInfo;
using engine::AdInfo;
using engine::DesktopFullscreenAdSdk;
using engine::FullscreenAdKind;

// Notes every event with the thread it came on.
struct Listener {
    explicit Listener(DesktopFullscreenAdSdk& sdk) {
        sdk.initialized += [this] { Note("initialized"); };
        // Both ad kinds have the same set of events, so one loop hooks them all and the prefix
        // tells them apart.
        for (auto* events : {&sdk.rewarded, &sdk.interstitial}) {
            const std::string kind = events == &sdk.rewarded ? "rewarded " : "interstitial ";
            // The prefix is captured by value because it is local to one pass of the loop, while
            // the handler lives on in the SDK.
            events->loaded += [this, kind](const std::string& unit, const AdInfo& info) {
                Note(kind + "loaded " + unit + " " + info.networkName);
            };
            events->displayed +=
                [this, kind](const std::string& unit, const AdInfo&) { Note(kind + "displayed " + unit); };
            events->displayFailed +=
                [this, kind](const std::string& unit, const AdErrorInfo& error, const AdInfo&) {
                    Note(kind + "displayFailed " + unit + " " + std::to_string(error.code));
                };
            events->clicked +=
                [this, kind](const std::string& unit, const AdInfo&) { Note(kind + "clicked " + unit); };
            events->rewardReceived +=
                [this, kind](const std::string& unit, const AdInfo&) { Note(kind + "reward " + unit); };
            events->hidden +=
                [this, kind](const std::string& unit, const AdInfo&) { Note(kind + "hidden " + unit); };
        }
    }
    void Note(std::string what) {
        std::lock_guard lock(mutex);
        // One event on the constructing thread is enough to clear the flag for good, so it stays
        // true only if none came that way.
        if (std::this_thread::get_id() == mainThread) offMainThread = false;
        events.push_back(std::move(what));
    }
    std::vector<std::string> Take(DesktopFullscreenAdSdk& sdk) {
        sdk.Flush();
        std::lock_guard lock(mutex);
        return std::exchange(events, {});
    }

    std::mutex mutex;
    std::vector<std::string> events;
    // Taken when the listener is built, so the listener must be created on the test's own thread.
    std::thread::id mainThread = std::this_thread::get_id();
    bool offMainThread = true;
};

TEST(DesktopFullscreenAdSdk, LoadsAfterAboutASecondOnItsOwnThread) {
    DesktopFullscreenAdSdk sdk;
    Listener listener(sdk);
    sdk.Initialize();
    sdk.LoadRewardedAd("r");
    sdk.LoadInterstitial("i");
    // At 0.9 s the start has been reported but neither load has. The further 0.2 s brings the
    // total to 1.1 s, past the load time of about one second.
    sdk.Tick(0.9);
    EXPECT_EQ(listener.Take(sdk), std::vector<std::string>{"initialized"});
    EXPECT_FALSE(sdk.IsRewardedAdReady("r"));
    sdk.Tick(0.2);
    EXPECT_EQ(listener.Take(sdk),
              (std::vector<std::string>{"rewarded loaded r Desktop", "interstitial loaded i Desktop"}));
    EXPECT_TRUE(sdk.IsRewardedAdReady("r"));
    EXPECT_TRUE(sdk.IsInterstitialReady("i"));
    EXPECT_EQ(sdk.GetAdInfo("r")->networkName, DesktopFullscreenAdSdk::kNetworkName);
    EXPECT_TRUE(listener.offMainThread);
}

// Both cases share the steps up to the click and then part: one lets the countdown run out, the
// other closes with 3 seconds left. The reward must come before the hidden event, and closing
// early must leave it out.
TEST(DesktopFullscreenAdSdk, ARewardedAdCountsDownGrantsAndClosesOrClosesEarlyWithout) {
    struct Case {
        const char* name;
        bool closeEarly;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"watched to the end", false, {"rewarded reward r", "rewarded hidden r"}},
        {"closed early", true, {"rewarded hidden r"}},
    };
    for (const Case& c : cases) {
        // The times are set here so that the sums are exact: the load takes 1 s, and a show of 5 s
        // has 3 s left after a Tick of 2 s.
        DesktopFullscreenAdSdk sdk(engine::DesktopAdTiming{1.0, 5.0, 0.0});
        Listener listener(sdk);
        sdk.LoadRewardedAd("r");
        sdk.Tick(1.0);
        listener.Take(sdk);
        sdk.ShowRewardedAd("r");
        EXPECT_EQ(listener.Take(sdk), std::vector<std::string>{"rewarded displayed r"}) << c.name;
        EXPECT_FALSE(sdk.IsRewardedAdReady("r")) << "a shown ad is used up";
        sdk.Tick(2.0);
        ASSERT_TRUE(sdk.showing()) << c.name;
        EXPECT_DOUBLE_EQ(sdk.showing()->secondsLeft, 3.0) << c.name;
        sdk.Click();
        EXPECT_EQ(listener.Take(sdk), std::vector<std::string>{"rewarded clicked r"}) << c.name;
        if (c.closeEarly)
            sdk.Close();
        else
            sdk.Tick(3.0);
        EXPECT_EQ(listener.Take(sdk), c.after) << c.name;
        EXPECT_FALSE(sdk.showing()) << c.name;
        // Neither more time nor a second Close may grant the reward or report the close again.
        sdk.Tick(10);
        sdk.Close();
        EXPECT_TRUE(listener.Take(sdk).empty()) << c.name << ": a finished show raises nothing more";
    }
}

TEST(DesktopFullscreenAdSdk, AnInterstitialStaysUntilClosedAndShowsWithoutAnAdFail) {
    DesktopFullscreenAdSdk sdk;
    Listener listener(sdk);
    // Nothing was loaded, so the refusal comes as an event with the not-ready code.
    sdk.ShowInterstitial("i");
    EXPECT_EQ(listener.Take(sdk),
              (std::vector<std::string>{"interstitial displayFailed i " +
                                        std::to_string(DesktopFullscreenAdSdk::kErrorNotReady)}));
    sdk.LoadInterstitial("i");
    sdk.LoadRewardedAd("r");
    sdk.Tick(1.0);
    listener.Take(sdk);
    sdk.ShowInterstitial("i");
    // This ad is loaded, but the interstitial holds the screen. The refusal must not use the ad
    // up, which the last check of the test confirms.
    sdk.ShowRewardedAd("r");
    // Ten minutes pass to show that an interstitial has no countdown that closes it.
    sdk.Tick(600);
    EXPECT_EQ(listener.Take(sdk),
              (std::vector<std::string>{"interstitial displayed i",
                                        "rewarded displayFailed r " +
                                            std::to_string(DesktopFullscreenAdSdk::kErrorAlreadyShowing)}));
    ASSERT_TRUE(sdk.showing());
    EXPECT_EQ(sdk.showing()->kind, FullscreenAdKind::Interstitial);
    sdk.Close();
    EXPECT_EQ(listener.Take(sdk), std::vector<std::string>{"interstitial hidden i"});
    EXPECT_TRUE(sdk.IsRewardedAdReady("r")) << "the refused rewarded ad is still there";
}

TEST(DesktopFullscreenAdSdk, IsTheDefaultSdkAndTheFrameLoopDrivesIt) {
    // Clearing the slot first makes Get fall back to the default, whatever an earlier test had
    // set.
    engine::FullscreenAdSdk::Set(nullptr);
    auto* sdk = dynamic_cast<DesktopFullscreenAdSdk*>(&engine::FullscreenAdSdk::Get());
    ASSERT_NE(sdk, nullptr);
    sdk->LoadRewardedAd("r");
    // Nothing here calls Tick, so the ad can become ready only through the frame loop. At 60
    // frames a second, 70 frames make about 1.17 s, enough for the one-second load.
    engine::Engine::StepFrames(70);
    EXPECT_TRUE(sdk->IsRewardedAdReady("r"));
    // The slot is cleared again so that the loaded ad does not reach later tests; the pointer
    // taken above is not used after this.
    engine::FullscreenAdSdk::Set(nullptr);
    engine::Engine::Reset();
}

}  // namespace
