#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "RewardTestFixture.h"
#include "engine/core/Engine.h"
#include "engine/platform/HttpClient.h"
#include "engine_net/LocalHttpServer.h"
#include "reward/base/AppFacade.h"
#include "reward/base/RetryRequest.h"

namespace {

// A server on 127.0.0.1 that fails the first `failures` requests.
class FlakyServer {
public:
    explicit FlakyServer(int failures) : failures_(failures) {
        server_.Route("GET", "/config", [this](const test_http::Request&) {
            test_http::Reply reply;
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
        engine::Engine::RemoveHook(hook);
        RewardTest::TearDown();
    }

    // Steps frames (with a short real pause so the transfer can finish) until the answer came.
    void StepUntilAnswered() {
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
