/*
 * Checks how answers and queued events travel back from AdsManager to the code that asked: through
 * a queue drained once per frame, not from inside the asking call. A test starts the manager,
 * makes requests, then steps the engine with Frames so the queue is drained, and compares what
 * arrived and in which frame. Rewarded requests are routed to the fake module where the settings
 * name AdMob. That module records calls and does not report by itself, so a test plays its part by
 * calling the manager's Execute functions.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "engine/core/GameObject.h"

namespace AdsTesting {
namespace {

class AdsResultQueueTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // Added after the base set-up, because that resets the manager's statics, and before a
        // test calls Start.
        AdsManager::AddModule(std::make_unique<FakeModule>(AdvertisingModules::AdMob, calls));
    }
    // The module holds a reference to this vector, so the vector has to outlive it. The fixture's
    // members are destroyed after TearDown has reset the manager.
    std::vector<std::string> calls;
};

// Asks for an interstitial from its own Update, which runs before the pump's in the same frame.
class EarlyCaller : public engine::Behaviour {
public:
    std::vector<long>* answeredIn = nullptr;
    // Stays at -1 until the request is made, which also makes Update ask a single time.
    long askedIn = -1;
    int ExecutionOrder() const override { return -100; }

protected:
    void Update() override {
        if (askedIn >= 0) return;
        askedIn = engine::Time::frameCount();
        // The pointer is copied into the callback, so the answer needs the test's vector but not
        // this component.
        AdsManager::ShowInterstitial([list = answeredIn](bool) { list->push_back(engine::Time::frameCount()); });
    }
};

TEST_F(AdsResultQueueTest, ACallerIsAnsweredOnALaterFrameNeverInsideItsCall) {
    Start(Settings());
    std::vector<bool> results;
    AdsManager::ShowInterstitial([&](bool shown) { results.push_back(shown); });
    EXPECT_TRUE(results.empty()) << "refused inside the start delay, but not answered from inside the call";
    // One frame is 1/16 second, far inside the 5 second start delay, so the answer is a refusal.
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{false});
    // Further frames show that the answer is not delivered a second time.
    Frames(3);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdsResultQueueTest, ARequestMadeBeforeThePumpRunsIsAnsweredNextFrame) {
    Start(Settings());
    std::vector<long> answeredIn;
    auto& caller = engine::GameObject::Create("caller").AddComponent<EarlyCaller>();
    caller.answeredIn = &answeredIn;
    Frames(3);
    ASSERT_EQ(answeredIn.size(), 1u);
    // The pump still runs later in the asking frame, so a plain drain would answer in that same
    // frame. The result must wait for a higher frame number.
    EXPECT_GT(answeredIn[0], caller.askedIn);
}

TEST_F(AdsResultQueueTest, TwoRequestsInOneFrameEachGetTheirOwnResult) {
    Start(Settings({{"rewardedVideoType", "AdMob"}}));
    std::vector<std::string> received;
    AdsManager::ShowInterstitial([&](bool shown) { received.push_back(std::string("first:") + (shown ? "1" : "0")); });
    AdsManager::ShowInterstitial([&](bool shown) { received.push_back(std::string("second:") + (shown ? "1" : "0")); });
    AdsManager::ShowRewardBasedVideo([&](bool r) { received.push_back(std::string("reward1:") + (r ? "1" : "0")); }, false);
    AdsManager::ShowRewardBasedVideo([&](bool r) { received.push_back(std::string("reward2:") + (r ? "1" : "0")); }, false);
    Frames(1);
    // Answers come in the order of the requests, across both ad kinds. A single shared callback
    // slot would lose "first" and "reward1".
    EXPECT_EQ(received, (std::vector<std::string>{"first:0", "second:0", "reward1:0", "reward2:0"}));
}

TEST_F(AdsResultQueueTest, NullCallbacksQueueNothingAndDoNotCrash) {
    Start(Settings({{"rewardedVideoType", "AdMob"}}));
    AdsManager::ShowInterstitial(nullptr);
    AdsManager::ShowRewardBasedVideo(nullptr, false);
    AdsManager::CallEventInMainThread(nullptr);
    // Checked before a frame runs, so an entry that was queued and then drained would still be
    // caught.
    EXPECT_EQ(AdsManager::PendingEventsCount(), 0u);
    // A module that reports after a null request reaches nobody.
    AdsManager::ExecuteInterstitialCallback(true);
    AdsManager::ExecuteRewardVideoCallback(true);
    Frames(2);
    EXPECT_EQ(AdsManager::PendingEventsCount(), 0u);
}

TEST_F(AdsResultQueueTest, ACallbackThatAsksAgainIsAnsweredNextFrameNotInTheSameDrain) {
    Start(Settings());
    std::vector<long> answeredIn;
    // Held in a named std::function so that the lambda can pass itself on again. It is captured by
    // reference and must live as long as answers can arrive.
    std::function<void(bool)> askAgain = [&](bool) {
        answeredIn.push_back(engine::Time::frameCount());
        AdsManager::ShowInterstitial(askAgain);
    };
    AdsManager::ShowInterstitial(askAgain);
    Frames(3);
    // Each answer queues another request, so a drain that ran until the queue was empty would not
    // end. Three frames must give three answers.
    ASSERT_EQ(answeredIn.size(), 3u) << "one answer per frame";
    EXPECT_EQ(answeredIn[1], answeredIn[0] + 1);
    EXPECT_EQ(answeredIn[2], answeredIn[1] + 1);
}

TEST_F(AdsResultQueueTest, ARewardedRequestReceivesOnlyTheFirstOfTwoReports) {
    Start(Settings({{"rewardedVideoType", "AdMob"}}));
    ASSERT_TRUE(UntilFirstAdsLoaded());
    std::vector<bool> results;
    AdsManager::ShowRewardBasedVideo([&](bool rewarded) { results.push_back(rewarded); }, false);
    // The request reached the module, whose override drops the callback it is given. The answer
    // therefore has to come through ExecuteRewardVideoCallback.
    EXPECT_EQ(calls.back(), "ShowRewardedVideo");
    AdsManager::ExecuteRewardVideoCallback(true);
    AdsManager::ExecuteRewardVideoCallback(false);
    Frames(2);
    // The first report uses up the waiting callback, so the later false has nobody to reach.
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdsResultQueueTest, ARewardedRequestWithNothingLoadedShowsTheNoticeAtOnceAndAnswersFalseNextFrame) {
    Start(Settings({{"rewardedVideoType", "AdMob"}}));
    std::vector<bool> results;
    AdsManager::ShowRewardBasedVideo([&](bool rewarded) { results.push_back(rewarded); }, true);
    EXPECT_EQ(Toasts().size(), 1u);
    EXPECT_TRUE(results.empty());
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{false});
    AdsManager::ShowRewardBasedVideo([&](bool rewarded) { results.push_back(rewarded); }, false);
    // Toasts are counted from the whole log, so the count stays at 1 from the first request.
    EXPECT_EQ(Toasts().size(), 1u) << "no notice unless asked for";
}

TEST_F(AdsResultQueueTest, QueuedEventsRunInOrderOnTheNextFrame) {
    Start(Settings());
    std::vector<int> order;
    // The index is captured by value, so each event keeps its own number. Captured by reference,
    // it would be read after the loop had ended.
    for (int i = 0; i < 3; ++i) AdsManager::CallEventInMainThread([&order, i] { order.push_back(i); });
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace AdsTesting
