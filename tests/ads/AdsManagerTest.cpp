/*
 * Tests the ads manager from start-up to the first load: which module serves each kind, when load
 * attempts happen, and what callers hear when there is nothing to show. Modules are added before
 * Start, and the first load is tried at about 1 s, with growing waits after a failure. Results
 * come back through the executor's queue, so the tests step a frame before reading them. A fake
 * AdMob module records its calls in a list the test owns.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "app/InitScene.h"
#include "core/ProjectInitSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace AdsTesting {
namespace {

using engine::Debug;
using engine::LogLevel;

class AdsManagerTest : public AdsFixture {};

TEST_F(AdsManagerTest, EachKindGoesToTheModuleItsSettingsChoose) {
    struct Case {
        const char* banner;
        const char* interstitial;
        const char* rewarded;
        std::vector<std::string> fakeCalls;  // What the AdMob stand-in is asked during the first load
        bool dummyInterstitial, dummyRewarded;
    };
    // In the first row AdMob serves only the banner and is asked for nothing else. In the second
    // it gets the rewarded request before the interstitial one. In the third no kind chooses it,
    // so it is not even initialised.
    const Case cases[] = {
        {"AdMob", "Dummy", "Disable", {"Init", "ShowBanner"}, true, false},
        {"Dummy", "AdMob", "AdMob", {"Init", "RequestRewardedVideo", "RequestInterstitial"}, false, false},
        {"Disable", "Dummy", "Dummy", {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.banner) + "/" + c.interstitial + "/" + c.rewarded);
        SetUp();
        // The fake writes into this list, so the list must outlive it; TearDown runs before the
        // list goes out of scope.
        std::vector<std::string> calls;
        AdsManager::AddModule(std::make_unique<FakeModule>(AdvertisingModules::AdMob, calls));
        Start(Settings({{"bannerType", c.banner}, {"interstitialType", c.interstitial}, {"rewardedVideoType", c.rewarded}}));
        ASSERT_TRUE(UntilFirstAdsLoaded());
        EXPECT_EQ(calls, c.fakeCalls);
        EXPECT_EQ(Dummy().IsInterstitialLoaded(), c.dummyInterstitial);
        EXPECT_EQ(Dummy().IsRewardedVideoLoaded(), c.dummyRewarded);
        // Disable is a setting and not a module, so it must not count as enabled even in the rows
        // that choose it.
        EXPECT_FALSE(AdsManager::IsModuleEnabled(AdvertisingModules::Disable));
        EXPECT_FALSE(AdsManager::IsModuleActive(AdvertisingModules::IronSource));
        TearDown();
    }
}

TEST_F(AdsManagerTest, MissingSettingsSwitchEveryKindOffButKeepThePump) {
    Debug::Capture capture;
    Start(nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no ads settings"));
    EXPECT_FALSE(AdsManager::HasSettings());
    // The executor must exist even without settings, since it delivers the two false answers
    // below.
    ASSERT_NE(AdsManager::Executor(), nullptr);
    for (auto kind : {AdvertisingModules::Dummy, AdvertisingModules::AdMob}) {
        EXPECT_FALSE(AdsManager::IsModuleEnabled(kind));
        EXPECT_FALSE(AdsManager::IsModuleActive(kind));
    }
    // Null settings are replaced by ones with the kinds disabled, so callers can still read
    // Settings().
    EXPECT_EQ(AdsManager::Settings().InterstitialType(), AdvertisingModules::Disable);

    std::vector<bool> results;
    AdsManager::ShowInterstitial([&](bool shown) { results.push_back(shown); });
    AdsManager::ShowRewardBasedVideo([&](bool rewarded) { results.push_back(rewarded); }, false);
    Frames(1);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_TRUE(UntilFirstAdsLoaded()) << "with nothing to load, the first load succeeds at once";
}

TEST_F(AdsManagerTest, AllKindsDisableLoadsNothingAndEveryShowReportsFalse) {
    std::vector<std::string> calls;
    AdsManager::AddModule(std::make_unique<FakeModule>(AdvertisingModules::AdMob, calls));
    Start(Settings({{"bannerType", "Disable"}, {"interstitialType", "Disable"}, {"rewardedVideoType", "Disable"}}));
    ASSERT_TRUE(UntilFirstAdsLoaded());
    EXPECT_NEAR(engine::Time::time(), 1.0, kFrame + 1e-6) << "loaded at the first attempt";
    // The fake is registered but no kind uses it, so it must not receive even an Init.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Dummy().IsInitialized());
    std::vector<bool> results;
    AdsManager::ShowInterstitial([&](bool shown) { results.push_back(shown); });
    AdsManager::ShowRewardBasedVideo([&](bool rewarded) { results.push_back(rewarded); }, false);
    Frames(1);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

TEST_F(AdsManagerTest, TryToLoadFirstAdsBeforeStartUpIsSafe) {
    Debug::Capture capture;
    AdsManager::TryToLoadFirstAds();
    Frames(3);
    // Without a start-up there is nothing to run the routine on, so the request must leave none
    // behind.
    EXPECT_FALSE(AdsManager::IsRetryRoutineRunning());
    EXPECT_EQ(AdsManager::Executor(), nullptr);
    EXPECT_FALSE(AdsManager::IsModuleEnabled(AdvertisingModules::Dummy));
    EXPECT_FALSE(AdsManager::IsInterstitialLoaded());
    std::vector<bool> results;
    AdsManager::ShowInterstitial([&](bool shown) { results.push_back(shown); });
    // With no executor to queue on, the callback must not be run inside the call either.
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "before start-up"));
}

TEST_F(AdsManagerTest, RetriesFollowTheGrowingWaitWithOneRoutineWhenAskedTwice) {
    // Consent required and not given: every attempt fails, so the attempt times show the schedule.
    Start(Settings({{"isGDPREnabled", true}}));
    // Both calls must join the routine that Start launched; a second routine would add attempts
    // between the expected times.
    AdsManager::TryToLoadFirstAds();
    AdsManager::TryToLoadFirstAds();
    std::vector<double> attempts;
    // The counter first changes with the second attempt, so index 0 below is attempt 2, which is
    // why the message prints i + 2.
    int seen = AdsManager::InitAttempsCount();
    while (engine::Time::time() < 30) {
        Frames(1);
        if (AdsManager::InitAttempsCount() != seen) {
            seen = AdsManager::InitAttempsCount();
            attempts.push_back(engine::Time::time());
        }
    }
    // The first attempt is at 1 s; each later one follows a wait one second longer than the last.
    const std::vector<double> expected{2, 4, 7, 11, 16, 22, 29};
    ASSERT_EQ(attempts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(attempts[i], expected[i], kFrame + 1e-3) << "attempt " << i + 2;
    EXPECT_FALSE(AdsManager::IsFirstAdLoaded());
}

TEST_F(AdsManagerTest, ConsentGivenAtTwentySecondsLoadsAtTheNextAttempt) {
    Start(Settings({{"isGDPREnabled", true}}));
    EXPECT_FALSE(Dummy().IsInitialized()) << "modules wait for the answer";
    Seconds(20);
    EXPECT_FALSE(AdsManager::IsFirstAdLoaded());
    // Consent initialises the modules at once but leaves the retry schedule alone. Attempts fall
    // at 16 and 22 s, so an answer at 20 s takes effect at 22.
    AdsManager::SetGDPR(true);
    EXPECT_TRUE(Dummy().IsInitialized());
    EXPECT_FALSE(AdsManager::IsFirstAdLoaded()) << "the answer itself loads nothing";
    ASSERT_TRUE(UntilFirstAdsLoaded());
    EXPECT_NEAR(engine::Time::time(), 22.0, kFrame + 1e-3);
    EXPECT_TRUE(Dummy().IsInterstitialLoaded());
    EXPECT_TRUE(Dummy().IsRewardedVideoLoaded());
    EXPECT_TRUE(Canvas()->BannerObject()->activeSelf());
}

TEST_F(AdsManagerTest, AChosenModuleThatDoesNotExistStopsRetriesAfterThirtyAttempts) {
    Debug::Capture capture;
    Start(Settings({{"bannerType", "IronSource"}, {"systemLogs", true}}));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "IronSource"));
    // The thirty waits of 1 to 30 s add up to 465 s, so the engine is stepped until the routine
    // ends instead of for a fixed number of frames.
    EXPECT_TRUE(engine::Engine::StepUntil([] { return !AdsManager::IsRetryRoutineRunning(); }, 20000, 0.5));
    EXPECT_FALSE(AdsManager::IsFirstAdLoaded());
    // The counter ends one past the limit, because it is the step beyond the last allowed attempt
    // that stops the routine.
    EXPECT_EQ(AdsManager::InitAttempsCount(), AdsManager::INIT_ATTEMPTS_AMOUNT + 1);
    // One missing module holds back the other kinds too: the interstitial is set to Dummy, which
    // exists, and still is not loaded.
    EXPECT_FALSE(Dummy().IsInterstitialLoaded()) << "no kind is requested";
}

TEST_F(AdsManagerTest, ASecondStartOnlyLogs) {
    Start(Settings());
    auto* pump = AdsManager::Executor();
    Debug::Capture capture;
    AdsManagerInitModule other;
    // The second settings differ on purpose: if they were taken, the interstitial type would read
    // Disable below.
    other.settings = Settings({{"interstitialType", "Disable"}});
    AdsManager::Init(other, true);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "already started"));
    EXPECT_EQ(AdsManager::Executor(), pump);
    EXPECT_EQ(AdsManager::Settings().InterstitialType(), AdvertisingModules::Dummy);
    // A repeated start-up that registered its ready condition again would make this 2.
    EXPECT_EQ(AdsManager::ExtraInterstitialReadyConditions.Count(), 1u);
}

TEST_F(AdsManagerTest, StartUpPutsThePumpUnderTheStartUpObjectAndLoadsOnce) {
    Kestrune::ProjectInitSettings project;
    auto ads = std::make_unique<AdsManagerInitModule>();
    ads->settings = Settings();
    ads->dummyCanvasTemplate = engine::Templates::Find(Kestrune::AdsDummyController::TEMPLATE_NAME);
    project.AddModule(std::move(ads));
    // The builder refers to project without copying it, so project must still be alive when the
    // scene is loaded.
    engine::SceneManager::Register("AdsInit", [&] { Ringfall::BuildInitScene(project); });
    engine::SceneManager::LoadSceneNow("AdsInit");
    Frames(1);
    ASSERT_NE(AdsManager::Executor(), nullptr);
    EXPECT_EQ(AdsManager::Executor()->transform().parent(), &Kestrune::Initialiser::InitialiserObject()->transform());
    int loadedEvents = 0;
    // Subscribed before the first load, which is about a second away, so that no event is missed.
    AdsManager::OnInterstitialLoadedEvent.Add([&] { ++loadedEvents; });
    ASSERT_TRUE(UntilFirstAdsLoaded());
    // Ten more seconds give a second routine, if there were one, time to load again and raise the
    // count.
    Seconds(10);
    EXPECT_EQ(loadedEvents, 1) << "the start-up request joins the routine started by Init";
    // The pump and the placeholder canvas survive a scene load.
    engine::SceneManager::Register("Elsewhere", [] { engine::GameObject::Create("other"); });
    engine::SceneManager::LoadSceneNow("Elsewhere");
    Frames(1);
    EXPECT_NE(AdsManager::Executor(), nullptr);
    EXPECT_NE(Canvas(), nullptr);
}

}  // namespace
}  // namespace AdsTesting
