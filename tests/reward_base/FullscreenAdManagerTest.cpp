/*
 * Drives the full-screen ad manager against a scripted SDK and checks what callers, the hub and
 * the counters get from it. SetUp installs the SDK, adds the manager to the hub's object,
 * initialises it and steps frames, so a test begins after the first loads with an empty call log.
 * SDK events are raised from another thread and take effect when the engine steps, so a raise is
 * followed by stepping before its result is checked. Heard collects the callbacks of one request,
 * AdEventsModule the hub events, and SDK calls are compared by their text.
 */
#include <cmath>
#include <string>
#include <vector>

#include "RewardTestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/TestFullscreenAdSdk.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/FullscreenAdManager.h"
#include "reward/base/ModuleBase.h"

namespace {

using engine::AdErrorInfo;
using engine::AdInfo;
using engine::TestFullscreenAdSdk;
using Reward::AdPlacements;
using Reward::FullscreenAdManager;

const std::string kR1 = "rewarded-1";
const std::string kR2 = "rewarded-2";
const std::string kI1 = "inter-1";
const std::string kI2 = "inter-2";

// Hears the manager's two hub events.
class AdEventsModule : public Reward::ModuleBase {
public:
    void OnInit() override {
        Subscribe(Reward::BaseEventNames::RewardEarned,
                  [this](Reward::ArgsPtr args) { rewards.push_back(args); });
        Subscribe(Reward::BaseEventNames::InterstitialShown,
                  [this](Reward::ArgsPtr args) { interstitials.push_back(args); });
    }
    std::vector<Reward::ArgsPtr> rewards;
    std::vector<Reward::ArgsPtr> interstitials;
};

// What one request heard.
struct Heard {
    // The callbacks append here in the order they run, so one comparison checks order, repeats and
    // absence together. They capture this, so a Heard must live as long as its request can still
    // be answered.
    std::vector<std::string> events;
    Reward::FullscreenAdManager::UnitCallback Note(const std::string& what) {
        return [this, what](const std::string&) { events.push_back(what); };
    }
    Reward::FullscreenAdManager::FailedCallback Failed() {
        return [this](const std::string&, int code) { events.push_back("failed " + std::to_string(code)); };
    }
};

class FullscreenAdManagerTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        // The unit names are set before the manager is initialised, because it loads these four
        // units as soon as the SDK reports that it has started.
        AdPlacements::RewardedUnit1 = kR1;
        AdPlacements::RewardedUnit2 = kR2;
        AdPlacements::InterstitialUnit1 = kI1;
        AdPlacements::InterstitialUnit2 = kI2;
        Reward::EventRecorder::Reset();
        // SkipAd is static and would carry over from a test that turned it on.
        FullscreenAdManager::SkipAd = false;
        auto sdk = std::make_unique<TestFullscreenAdSdk>();
        // Set takes ownership, so sdk_ just observes. It must not be used once a test has
        // installed another SDK.
        sdk_ = sdk.get();
        engine::FullscreenAdSdk::Set(std::move(sdk));
        events_ = &Reward::AppFacade::RegisterModule<AdEventsModule>();
        manager_ = &Reward::AppFacade::Instance()->AddComponent<FullscreenAdManager>();
        manager_->Initialize("key");
        // The start is reported from another thread, so the first loads happen in the Step below.
        // Clearing the log after it lets tests count calls from zero.
        sdk_->RaiseFromThread([](TestFullscreenAdSdk& sdk) { sdk.initialized(); });
        Step();
        sdk_->ClearCalls();
    }
    void TearDown() override {
        engine::FullscreenAdSdk::Set(nullptr);
        RewardTest::TearDown();
    }

    static void Step(int frames = 2) { engine::Engine::StepFrames(frames); }
    void Raise(const std::function<void(TestFullscreenAdSdk&)>& raise) {
        sdk_->RaiseFromThread(raise);
        Step();
    }
    // The ad info and the ready flag are set before the event is raised, so whatever handles the
    // event finds an SDK that agrees with it.
    void Loaded(const std::string& unit, bool rewarded, const std::string& network = "Desktop") {
        const AdInfo info{unit, network};
        sdk_->SetAdInfo(unit, info);
        if (rewarded)
            sdk_->SetRewardedReady(unit, true);
        else
            sdk_->SetInterstitialReady(unit, true);
        Raise([&](TestFullscreenAdSdk& sdk) {
            (rewarded ? sdk.rewarded : sdk.interstitial).loaded(unit, info);
        });
    }
    // Does not step, unlike Raise, so that a test can put several failures into one frame or
    // choose how much time passes.
    void RewardedLoadFails(const std::string& unit) {
        sdk_->RaiseFromThread([&](TestFullscreenAdSdk& sdk) {
            sdk.rewarded.loadFailed(unit, AdErrorInfo{3, "no fill"});
        });
    }
    // Sums both rewarded units, so one retry that reloads the pair counts as 2.
    int RewardedLoads() const {
        return sdk_->CountCalls("LoadRewardedAd " + kR1) + sdk_->CountCalls("LoadRewardedAd " + kR2);
    }

    TestFullscreenAdSdk* sdk_ = nullptr;
    AdEventsModule* events_ = nullptr;
    FullscreenAdManager* manager_ = nullptr;
};

TEST_F(FullscreenAdManagerTest, StartsTheSdkOnceAndLoadsTheFourUnitsWhenItHasStarted) {
    // Two extra managers are tried, one on an object of its own and one on the hub's object. The
    // first takes its object with it, while the second must go alone, because destroying its
    // object would take down the hub.
    engine::Ref<engine::GameObject> newcomer = &engine::GameObject::Create("Newcomer");
    newcomer->AddComponent<FullscreenAdManager>();
    engine::Ref<Reward::AppFacade> hub = Reward::AppFacade::Instance();
    hub->AddComponent<FullscreenAdManager>();
    Step(1);
    EXPECT_EQ(FullscreenAdManager::Instance(), manager_) << "a second manager must not take over";
    EXPECT_FALSE(newcomer.alive()) << "a copy elsewhere goes with its object";
    ASSERT_TRUE(hub.alive()) << "a copy on the hub's object leaves the hub alone";
    EXPECT_EQ(Reward::AppFacade::Instance()->gameObject().GetComponents<FullscreenAdManager>().size(), 1u);
    // Drops the first manager, so that the one added below can become the instance and be watched
    // from its first call.
    ResetAll();
    auto second = std::make_unique<TestFullscreenAdSdk>();
    TestFullscreenAdSdk* raw = second.get();
    engine::FullscreenAdSdk::Set(std::move(second));
    auto& manager = Reward::AppFacade::Instance()->AddComponent<FullscreenAdManager>();
    manager.Initialize("the-key");
    // The second call must do nothing: neither "another" nor a second "Initialize" may appear in
    // the log.
    manager.Initialize("another");
    EXPECT_EQ(raw->calls(), (std::vector<std::string>{"SetSdkKey the-key", "Initialize"}));
    raw->RaiseFromThread([](TestFullscreenAdSdk& s) { s.initialized(); });
    EXPECT_EQ(raw->calls().size(), 2u) << "nothing may happen on the SDK's thread";
    Step();
    EXPECT_EQ(raw->calls(), (std::vector<std::string>{"SetSdkKey the-key", "Initialize",
                                                      "LoadRewardedAd " + kR1, "LoadRewardedAd " + kR2,
                                                      "LoadInterstitial " + kI1, "LoadInterstitial " + kI2}));
}

TEST_F(FullscreenAdManagerTest, BacksOffDoublingUpTo512SecondsThenStopsUntilASuccess) {
    // The failures alternate between the two units but share one counter. The wait is 2 to the
    // power of that counter: 2 s after the first, 8 s after the third, 512 s after the ninth.
    // After the tenth no retry comes, which is watched for 1200 s.
    for (int failure = 1; failure <= 10; ++failure) {
        RewardedLoadFails(failure % 2 ? kR1 : kR2);
        Step(1);
        sdk_->ClearCalls();
        const double wait = failure < 10 ? std::ldexp(1.0, failure) : 1200.0;
        // Brackets the retry from both sides. After the third failure there must be no load at 7.8
        // s and both loads by 8.2 s.
        engine::Engine::StepSeconds(wait - 0.2, 0.1);
        EXPECT_EQ(RewardedLoads(), 0) << "too early after failure " << failure;
        engine::Engine::StepSeconds(0.4, 0.1);
        EXPECT_EQ(RewardedLoads(), failure < 10 ? 2 : 0)
            << "after failure " << failure << " and " << wait << " s";
    }
    Loaded(kR1, true);
    EXPECT_EQ(manager_->rewardedFailures(), 0);
    // Loaded left this unit ready. Clearing the flag leaves both units without an ad, as they were
    // in the loop, before the next failure.
    sdk_->SetRewardedReady(kR1, false);
    RewardedLoadFails(kR1);
    Step(1);
    sdk_->ClearCalls();
    // The first wait is 2 s, so 2.2 s is enough. Without the reset by the success this would be
    // the eleventh failure and nothing would load.
    engine::Engine::StepSeconds(2.2, 0.1);
    EXPECT_EQ(RewardedLoads(), 2) << "a success starts the back-off from 2 s again";
}

TEST_F(FullscreenAdManagerTest, TwoFailuresInOneFrameShareOneWaitWithTheLaterDelay) {
    // The first failure asks for 2 s and the second, in the same frame, for 4 s. The later wait
    // replaces the earlier one: nothing loads by 3.8 s, both units load by 4.2 s, and the next 10
    // s bring no second reload.
    RewardedLoadFails(kR1);
    RewardedLoadFails(kR2);
    Step(1);
    sdk_->ClearCalls();
    engine::Engine::StepSeconds(3.8, 0.1);
    EXPECT_EQ(RewardedLoads(), 0) << "the later failure's wait is 4 s";
    engine::Engine::StepSeconds(0.4, 0.1);
    EXPECT_EQ(RewardedLoads(), 2) << "one routine reloads both units once";
    engine::Engine::StepSeconds(10, 0.1);
    EXPECT_EQ(RewardedLoads(), 2);
}

TEST_F(FullscreenAdManagerTest, NoRetryWhileTheGameIsPaused) {
    sdk_->RaiseFromThread([](TestFullscreenAdSdk& sdk) {
        sdk.interstitial.loadFailed(kI1, AdErrorInfo{2, ""});
    });
    Step(1);
    // The retry wait runs on scaled time, so 30 s of frames at scale 0 do not move it. Back at
    // scale 1 the 2 s wait runs out within 2.2 s, and both interstitials load although one of them
    // failed.
    engine::Time::SetTimeScale(0);
    sdk_->ClearCalls();
    engine::Engine::StepSeconds(30, 0.1);
    EXPECT_EQ(sdk_->calls().size(), 0u);
    engine::Time::SetTimeScale(1);
    engine::Engine::StepSeconds(2.2, 0.1);
    EXPECT_EQ(sdk_->CountCalls("LoadInterstitial " + kI1), 1);
    EXPECT_EQ(sdk_->CountCalls("LoadInterstitial " + kI2), 1);
}

TEST_F(FullscreenAdManagerTest, SkipAdGrantsAtOnceWithoutAnAdACountOrAnEvent) {
    FullscreenAdManager::SkipAd = true;
    Heard heard;
    const std::string before = Reward::EventRecorder::Instance().CurrentShowId();
    manager_->ShowRewarded("p", kR1, heard.Note("displayed"), heard.Note("clicked"), heard.Note("closed"),
                           heard.Note("earned"), heard.Failed());
    // The grant arrives inside the ShowRewarded call, before any frame is stepped, and the
    // displayed, clicked and closed callbacks stay silent.
    EXPECT_EQ(heard.events, std::vector<std::string>{"earned"});
    EXPECT_NE(Reward::EventRecorder::Instance().CurrentShowId(), before) << "a show id is still begun";
    EXPECT_EQ(sdk_->calls().size(), 0u);
    // Lets anything queued for the main thread run first, so that the zero count and the missing
    // hub event mean something.
    Step();
    EXPECT_EQ(FullscreenAdManager::AdCount(), 0);
    EXPECT_TRUE(events_->rewards.empty());
}

TEST_F(FullscreenAdManagerTest, RewardedWithoutAnAdFailsWithZeroAndLoads) {
    Heard heard;
    manager_->ShowRewarded("p", kR1, heard.Note("displayed"), {}, {}, heard.Note("earned"), heard.Failed());
    // The failure comes back within the call itself, with code 0. The request does not stay
    // pending, and the unit it asked for is loaded for a later try.
    EXPECT_EQ(heard.events, std::vector<std::string>{"failed 0"});
    EXPECT_EQ(sdk_->CountCalls("LoadRewardedAd " + kR1), 1);
    EXPECT_FALSE(manager_->IsShowingRewarded());
}

TEST_F(FullscreenAdManagerTest, ASecondRequestWhileOneIsPendingFailsAtOnce) {
    Loaded(kR1, true);
    Heard first, second;
    manager_->ShowRewarded("p", kR1, first.Note("displayed"), {}, first.Note("closed"), first.Note("earned"),
                           first.Failed());
    // The first request has had no SDK event yet and still holds the show. The second is turned
    // away with kBusyCode, never reaches the SDK, and leaves the first one's callbacks untouched.
    manager_->ShowRewarded("p", kR1, second.Note("displayed"), {}, second.Note("closed"),
                           second.Note("earned"), second.Failed());
    EXPECT_EQ(second.events,
              std::vector<std::string>{"failed " + std::to_string(FullscreenAdManager::kBusyCode)});
    EXPECT_TRUE(first.events.empty());
    EXPECT_EQ(sdk_->CountCalls("ShowRewardedAd " + kR1), 1);
}

TEST_F(FullscreenAdManagerTest, APendingShowOlderThanAMinuteNoLongerBlocks) {
    Loaded(kR1, true);
    Heard silent, later;
    manager_->ShowRewarded("p", kR1, {}, {}, {}, silent.Note("earned"), silent.Failed());
    // Time alone does not fail the silent request; it has still heard nothing after 61 s. The next
    // ShowRewarded finds it too old, fails it, and then starts its own show, which makes two SDK
    // shows in all.
    engine::Engine::StepSeconds(61, 0.5);
    EXPECT_TRUE(silent.events.empty());
    sdk_->SetRewardedReady(kR1, true);
    manager_->ShowRewarded("p", kR1, later.Note("displayed"), {}, {}, later.Note("earned"), later.Failed());
    EXPECT_EQ(silent.events.size(), 1u) << "the silent request hears it failed";
    EXPECT_TRUE(later.events.empty());
    EXPECT_EQ(sdk_->CountCalls("ShowRewardedAd " + kR1), 2);
    EXPECT_TRUE(manager_->IsShowingRewarded());
}

TEST_F(FullscreenAdManagerTest, ARewardedShowReportsItsEventsOnceAndOnTheMainThread) {
    Loaded(kR1, true, "Facebook Bidding");
    EXPECT_TRUE(manager_->GetLoadedAdInfo(kR1).has_value()) << "a watched network";
    Heard heard;
    manager_->ShowRewarded("spin", kR1, heard.Note("displayed"), heard.Note("clicked"), heard.Note("closed"),
                           heard.Note("earned"), heard.Failed());
    EXPECT_FALSE(manager_->GetLoadedAdInfo(kR1).has_value()) << "a shown unit has no loaded ad";
    const AdInfo info{kR1, "Facebook Bidding"};
    // The four events are raised together from the other thread. The check before Step shows that
    // none of them runs a callback there, and the one after it that they keep the order in which
    // they were raised.
    sdk_->RaiseFromThread([&](TestFullscreenAdSdk& sdk) {
        sdk.rewarded.displayed(kR1, info);
        sdk.rewarded.clicked(kR1, info);
        sdk.rewarded.rewardReceived(kR1, info);
        sdk.rewarded.hidden(kR1, info);
    });
    EXPECT_TRUE(heard.events.empty()) << "callbacks wait for the main thread";
    Step();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"displayed", "clicked", "earned", "closed"}));
    // Late or repeated events of the finished show reach nobody.
    Raise([&](TestFullscreenAdSdk& sdk) {
        sdk.rewarded.rewardReceived(kR1, info);
        sdk.rewarded.hidden(kR1, info);
        sdk.rewarded.displayFailed(kR1, AdErrorInfo{5, ""}, info);
    });
    EXPECT_EQ(heard.events.size(), 4u);
    // Counting does not depend on a waiting request. The late rewardReceived reaches no caller,
    // but it still raises a hub event and adds to the network count, so both read 2 here while
    // "earned" was heard once.
    ASSERT_EQ(events_->rewards.size(), 2u);
    EXPECT_EQ(events_->rewards[0]->Get<int>(FullscreenAdManager::kCountKey), 1);
    EXPECT_EQ(events_->rewards[0]->Get<std::string>(FullscreenAdManager::kPlacementKey), "spin");
    EXPECT_EQ(FullscreenAdManager::NetworkCounts(kR1).at("Facebook Bidding"), 2);
    EXPECT_EQ(Reward::EventRecorder::Instance().CountB("spin"), 1);
}

TEST_F(FullscreenAdManagerTest, ClosedEarlyRunsClosedButNotEarned) {
    Loaded(kR1, true);
    Heard heard;
    manager_->ShowRewarded("p", kR1, heard.Note("displayed"), {}, heard.Note("closed"), heard.Note("earned"),
                           heard.Failed());
    const AdInfo info{kR1, "Desktop"};
    Raise([&](TestFullscreenAdSdk& sdk) {
        sdk.rewarded.displayed(kR1, info);
        // Hidden comes without a rewardReceived before it, so the request ends with closed, earns
        // nothing and adds nothing to AdCount.
        sdk.rewarded.hidden(kR1, info);
    });
    EXPECT_EQ(heard.events, (std::vector<std::string>{"displayed", "closed"}));
    EXPECT_EQ(FullscreenAdManager::AdCount(), 0);
    EXPECT_FALSE(manager_->IsShowingRewarded());
    EXPECT_GE(sdk_->CountCalls("LoadRewardedAd " + kR1), 1) << "a closed unit reloads";
}

TEST_F(FullscreenAdManagerTest, CountersAfterOneInterstitialAndTwoRewards) {
    const AdInfo rewardedInfo{kR1, "Desktop"};
    for (int i = 0; i < 2; ++i) {
        // A shown unit has no loaded ad any more, so each round loads one again. The shows pass
        // empty callbacks, which the manager must accept.
        Loaded(kR1, true);
        manager_->ShowRewarded("p", kR1, {}, {}, {}, {}, {});
        Raise([&](TestFullscreenAdSdk& sdk) {
            sdk.rewarded.displayed(kR1, rewardedInfo);
            sdk.rewarded.rewardReceived(kR1, rewardedInfo);
            sdk.rewarded.hidden(kR1, rewardedInfo);
        });
    }
    Loaded(kI1, false);
    EXPECT_TRUE(manager_->ShowInterstitial("level", kI1, {}));
    // The interstitial counts when it is displayed; no hidden event is needed. AdCount stays at
    // the 2 rewards, while AdCountLimit adds the interstitial and reads 3.
    Raise([&](TestFullscreenAdSdk& sdk) { sdk.interstitial.displayed(kI1, AdInfo{kI1, "Desktop"}); });
    EXPECT_EQ(FullscreenAdManager::AdCount(), 2);
    EXPECT_EQ(FullscreenAdManager::AdCountLimit(), 3);
    EXPECT_EQ(FullscreenAdManager::RewardedShowCount(), 2);
    ASSERT_EQ(events_->interstitials.size(), 1u);
    EXPECT_EQ(events_->interstitials[0]->Get<int>(FullscreenAdManager::kInterCountKey), 1);
    EXPECT_EQ(events_->interstitials[0]->Get<std::string>(FullscreenAdManager::kPlacementKey), "level");
    EXPECT_EQ(Reward::EventRecorder::Instance().CountD("level"), 1);
}

TEST_F(FullscreenAdManagerTest, AnInterstitialThatFailsToDisplayAnswersItsCallerOnce) {
    struct Case {
        const char* name;
        bool withFailed;
        std::vector<std::string> heard;
    };
    // With a failure callback the caller hears "failed 9", and the hidden event that follows adds
    // no "closed". Without one, closed is run in its place, once, so the caller is not left
    // waiting.
    const Case cases[] = {{"failure callback given", true, {"failed 9"}}, {"closed only", false, {"closed"}}};
    for (const Case& c : cases) {
        // The second round uses the same unit, so it also shows that the failed display no longer
        // holds up a new request.
        Loaded(kI1, false);
        Heard heard;
        ASSERT_TRUE(
            manager_->ShowInterstitial("p", kI1, heard.Note("closed"),
                                       c.withFailed ? heard.Failed() : FullscreenAdManager::FailedCallback{}))
            << c.name;
        Raise([&](TestFullscreenAdSdk& sdk) {
            sdk.interstitial.displayFailed(kI1, AdErrorInfo{9, "broken"}, AdInfo{kI1, "Desktop"});
            sdk.interstitial.hidden(kI1, AdInfo{kI1, "Desktop"});
        });
        EXPECT_EQ(heard.events, c.heard) << c.name;
    }
    sdk_->SetInterstitialReady(kI1, false);
    EXPECT_FALSE(manager_->ShowInterstitial("p", kI1, {})) << "no ad ready";
}

TEST_F(FullscreenAdManagerTest, StoredNetworkCountsThatAreNotJsonReadAsEmpty) {
    EXPECT_EQ(manager_->DescribeAd(kR1), FullscreenAdManager::kNetworkCountsDefault);
    // The key is spelled out here and has to match the one the manager uses, or the broken text
    // would never be read.
    Reward::PrefsStore::SetString("ads.networks." + kR1, "not json {");
    Loaded(kR1, true);
    Heard heard;
    manager_->ShowRewarded("p", kR1, {}, {}, {}, heard.Note("earned"), {});
    // The broken text counts as an empty table. The reward therefore still reaches the caller, and
    // the table starts over with one entry of 1.
    Raise([&](TestFullscreenAdSdk& sdk) { sdk.rewarded.rewardReceived(kR1, AdInfo{kR1, "Desktop"}); });
    EXPECT_EQ(heard.events, std::vector<std::string>{"earned"}) << "the reward is not lost";
    EXPECT_EQ(manager_->DescribeAd(kR1), "{\"Desktop\":1}");
}

TEST_F(FullscreenAdManagerTest, DescribesUnitsAndFiltersLoadedInfoByNetwork) {
    Loaded(kI2, false, "AppLovin");
    EXPECT_EQ(manager_->DescribeUnit(kI2), "AppLovin | True");
    EXPECT_EQ(manager_->DescribeUnit(kR2), "not loaded | False");
    EXPECT_FALSE(manager_->GetLoadedAdInfo(kI2).has_value()) << "not a watched network";
    // The same loaded ad was filtered out just above. With both settings in place it is reported,
    // and the lower-case source matches the mixed-case network name.
    Reward::DeviceProfile::SetAdLimitBoard(true);
    Reward::DeviceProfile::SetAdSrc("applovin");
    EXPECT_TRUE(manager_->GetLoadedAdInfo(kI2).has_value()) << "the debug source override";
}

}  // namespace
