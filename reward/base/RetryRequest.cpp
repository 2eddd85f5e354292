#include "reward/base/RetryRequest.h"

#include <memory>

#include "engine/core/Routine.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"

namespace Reward {
namespace {

struct Attempt {
    engine::HttpRequest request;
    std::vector<int> delays;
    RetryRequest::Callback callback;
    engine::HttpClient* client = nullptr;
    std::size_t nextDelay = 0;
    int attempts = 0;
};

void SendOnce(std::shared_ptr<Attempt> attempt);

engine::Routine WaitThenSend(std::shared_ptr<Attempt> attempt, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    SendOnce(std::move(attempt));
}

void Finish(const std::shared_ptr<Attempt>& attempt, const engine::HttpResponse& response) {
    if (attempt->callback) attempt->callback(response, attempt->attempts);
}

void SendOnce(std::shared_ptr<Attempt> attempt) {
    ++attempt->attempts;
    engine::HttpRequest request = attempt->request;
    attempt->client->Send(std::move(request), [attempt](const engine::HttpResponse& response) {
        if (response.ok) return Finish(attempt, response);
        const int delay =
            attempt->nextDelay < attempt->delays.size() ? attempt->delays[attempt->nextDelay] : -1;
        ++attempt->nextDelay;
        if (delay < 0) {
            CommUtil::Log("RetryRequest: giving up after " + std::to_string(attempt->attempts) + " attempts");
            return Finish(attempt, response);
        }
        // No hub to wait on (quitting): the failure is the answer.
        if (!AppFacade::StartRoutine(WaitThenSend(attempt, static_cast<float>(delay))))
            Finish(attempt, response);
    });
}

}  // namespace

void RetryRequest::Send(engine::HttpRequest request, std::vector<int> delays, Callback callback,
                        engine::HttpClient* client) {
    auto attempt = std::make_shared<Attempt>();
    attempt->request = std::move(request);
    attempt->delays = std::move(delays);
    attempt->callback = std::move(callback);
    attempt->client = client ? client : &engine::HttpClient::Main();
    SendOnce(std::move(attempt));
}

}  // namespace Reward
