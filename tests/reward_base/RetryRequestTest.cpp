/*
 * Covers the two forms of RetryRequest. The plain form sends an HttpRequest and reads its list as
 * delays between attempts, ending at -1; the command form sends a request of the HTTP command and
 * reads the list as time-outs of the attempts, where -1 means to go on with the last one. Either
 * way the caller gets one answer, after success, a failure that is not retried or the end of the
 * list. Transfers take real time, so the helpers step frames with real pauses while a BeginFrame
 * hook delivers what has completed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "RewardTestFixture.h"
#include "engine/core/Engine.h"
#include "engine/platform/HttpClient.h"
#include "engine_net/LocalHttpServer.h"
#include "reward/base/AppFacade.h"
#include "reward/base/HttpCmd.h"
#include "reward/base/OperatorApi.h"
#include "reward/base/PrefsStore.h"
#include "reward/base/RetryRequest.h"
#include "tests/support/FrameStepping.h"
#include "tests/support/OperatorService.h"

namespace {

// A server on 127.0.0.1 that fails the first `failures` requests.
class FlakyServer {
public:
    explicit FlakyServer(int failures) : failures_(failures) {
        server_.Route("GET", "/config", [this](const test_http::Request&) {
            test_http::Reply reply;
            // Counts first and compares then: with failures at 2, requests 1 and 2 get a 503 and
            // the third gets the JSON.
            if (++requests_ <= failures_) {
                reply.status = 503;
                reply.body = "busy";
            } else {
                reply.body = R"({"ok":true})";
            }
            return reply;
        });
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server_.Port()) + "/config"; }
    int requests() const { return requests_; }

private:
    test_http::LocalHttpServer server_;
    int failures_;
    // Counted in the server's handler and read by the test, hence atomic.
    std::atomic<int> requests_{0};
};

class RetryRequestTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        Reward::AppFacade::Instance();
        hook =
            engine::Engine::AddHook(engine::FramePhase::BeginFrame, [this] { client.DispatchCompleted(); });
    }
    void TearDown() override {
        // The hook captures this fixture and HttpCmd may hold its client, so both are released
        // before the members go.
        engine::Engine::RemoveHook(hook);
        Reward::HttpCmd::Reset();
        RewardTest::TearDown();
    }

    // Sends a configuration request of the HTTP command through RetryRequest; the replies land
    // in `replies`.
    void SendConfigRequest(std::vector<double> timeouts) {
        Reward::PrefsStore::LoadOrCreateSalt();
        Reward::HttpCmd::SetClient(&client);
        service.Connect();
        Reward::ArgsPtr request = Reward::Args::New();
        request->Set(Reward::HttpCmd::kPathKey, Reward::OperatorApi::kConfigPath);
        request->Set(Reward::HttpCmd::kFlagKey, true);
        // Replies are collected rather than overwritten, so that a second answer to the same
        // request would show in the count.
        request->Callback = [this](Reward::ArgsPtr reply) { replies.push_back(std::move(reply)); };
        Reward::RetryRequest::Send(request, std::move(timeouts));
        test::StepUntil([this] { return !replies.empty(); });
        // Runs on a little after the first answer, so that a retry or a second answer still under
        // way has a chance to appear before the test counts.
        test::StepFor(0.05);
    }
    Reward::RequestResult LastResult() const {
        // InProgress stands for no answer at all and differs from the results the tests expect.
        return replies.empty() ? Reward::RequestResult::InProgress
                               : replies.back()->Get<Reward::RequestResult>(Reward::HttpCmd::kResultKey);
    }

    test::OperatorService service;
    std::vector<Reward::ArgsPtr> replies;

    // Steps frames (with a short real pause so the transfer can finish) until the answer came.
    void StepUntilAnswered() {
        // A round moves the engine on by 1/30 s but waits 2 ms. The limit of 2000 rounds is about
        // 67 s of engine time in some 4 s of real time, so delays of a second pass quickly while
        // the transfers still get time to finish.
        for (int i = 0; i < 2000 && !answered; ++i) {
            engine::Engine::Step(1.0 / 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    engine::HttpClient client;
    engine::Engine::HookToken hook = 0;
    bool answered = false;
    engine::HttpResponse last;
    int attempts = 0;
};

}  // namespace

TEST_F(RetryRequestTest, RetriesAfterEachDelayUntilItSucceeds) {
    FlakyServer server(2);
    engine::HttpRequest request;
    request.url = server.Url();
    // The first attempt goes out at once and one more follows each delay of 1 s. Two failures use
    // up both delays, and the third attempt succeeds before the -1 counts.
    Reward::RetryRequest::Send(
        request, {1, 1, -1},
        [&](const engine::HttpResponse& response, int tries) {
            EXPECT_FALSE(answered) << "the callback runs once";
            answered = true;
            last = response;
            attempts = tries;
        },
        &client);
    StepUntilAnswered();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(last.ok);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(server.requests(), 3);
}

TEST_F(RetryRequestTest, GivesUpAtMinusOneWithTheLastFailure) {
    FlakyServer server(10);
    engine::HttpRequest request;
    request.url = server.Url();
    // One retry after 1 s, then -1 ends the series, so the 5 behind it is not used. The server
    // would fail ten times, so the second 503 is what the caller receives.
    Reward::RetryRequest::Send(
        request, {1, -1, 5},
        [&](const engine::HttpResponse& response, int tries) {
            answered = true;
            last = response;
            attempts = tries;
        },
        &client);
    StepUntilAnswered();
    ASSERT_TRUE(answered);
    EXPECT_FALSE(last.ok);
    EXPECT_EQ(last.status, 503);
    EXPECT_EQ(attempts, 2);
}

TEST_F(RetryRequestTest, ClientErrorsAreNotRetried) {
    test_http::LocalHttpServer server;  // no routes: every request is a 404
    engine::HttpRequest request;
    request.url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/missing";
    // The list leaves room for two retries, so a single attempt shows that the status alone ended
    // the series.
    Reward::RetryRequest::Send(
        request, {1, 1, -1},
        [&](const engine::HttpResponse& response, int tries) {
            answered = true;
            last = response;
            attempts = tries;
        },
        &client);
    StepUntilAnswered();
    ASSERT_TRUE(answered);
    EXPECT_EQ(last.status, 404);
    EXPECT_EQ(attempts, 1) << "a 404 is the answer, not a reason to try again";
}

TEST_F(RetryRequestTest, CommandRequestRepeatsTheLastTimeOutUntilItSucceeds) {
    // Three failures against two time-outs: the attempts run with 0.2, 0.1, 0.1 and 0.1 s, and the
    // fourth meets the service's ordinary answer.
    service.Script(Reward::OperatorApi::kConfigPath, test::OperatorReply::Status(503), 3);
    SendConfigRequest({0.2, 0.1, -1});
    ASSERT_EQ(replies.size(), 1u) << "one answer, after the successful attempt";
    EXPECT_EQ(LastResult(), Reward::RequestResult::Success);
    EXPECT_EQ(service.Count(Reward::OperatorApi::kConfigPath), 4u);
}

TEST_F(RetryRequestTest, EachAttemptRunsWithItsOwnTimeOut) {
    // The first attempt outlasts its 0.3 s; the second has 5 s and is answered at once.
    service.Script(Reward::OperatorApi::kConfigPath, test::OperatorReply::Slow(std::chrono::milliseconds(1500)));
    SendConfigRequest({0.3, 5, -1});
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(LastResult(), Reward::RequestResult::Success);
    // The attempt that timed out had reached the service, so it counts beside the one that was
    // answered.
    EXPECT_EQ(service.Count(Reward::OperatorApi::kConfigPath), 2u);
}

TEST_F(RetryRequestTest, CommandRequestAnswersAtOnceWhatRetriesCannotMend) {
    struct Case {
        const char* name;
        test::OperatorReply reply;
        Reward::RequestResult result;
    };
    // A 404 is reported as a protocol error and a body that is not Base64 as a data error. Neither
    // is sent again, although the -1 in the list would allow repeats without end.
    for (const Case& c : {Case{"client error", test::OperatorReply::Status(404), Reward::RequestResult::ProtocolError},
                          Case{"garbage body", test::OperatorReply::NotBase64(),
                               Reward::RequestResult::DataProcessingError}}) {
        // The wait in SendConfigRequest ends as soon as there is a reply, so one left from the
        // case before would end it at once.
        replies.clear();
        service.ClearRequests();
        service.Script(Reward::OperatorApi::kConfigPath, c.reply);
        SendConfigRequest({0.1, -1});
        ASSERT_EQ(replies.size(), 1u) << c.name;
        EXPECT_EQ(LastResult(), c.result) << c.name;
        EXPECT_EQ(service.Count(Reward::OperatorApi::kConfigPath), 1u) << c.name;
    }
}

TEST_F(RetryRequestTest, CommandRequestWithoutMinusOneAnswersTheLastFailure) {
    // Two time-outs without -1 allow two attempts. Five scripted failures outnumber them, so the
    // answer must be the failure of the second.
    service.Script(Reward::OperatorApi::kConfigPath, test::OperatorReply::Status(500), 5);
    SendConfigRequest({0.1, 0.1});
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(LastResult(), Reward::RequestResult::ProtocolError);
    EXPECT_EQ(service.Count(Reward::OperatorApi::kConfigPath), 2u);
}
