#include "reward/base/RetryRequest.h"

#include <memory>

#include "engine/core/Routine.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/CommUtil.h"
#include "reward/base/HttpCmd.h"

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
        if (response.ok || !RetryRequest::IsRetryable(response.status)) return Finish(attempt, response);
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

// The HTTP command's request, sent until an answer ends it.
struct CommandAttempt {
    ArgsPtr request;
    ArgsHandler callback;
    std::string command;
    std::vector<double> timeouts;
    std::size_t next = 0;
    double timeout = HttpCmd::kDefaultTimeoutSeconds;
    int attempts = 0;
};

void SendCommand(std::shared_ptr<CommandAttempt> attempt);

engine::Routine WaitThenSendCommand(std::shared_ptr<CommandAttempt> attempt, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    SendCommand(std::move(attempt));
}

bool RetryableReply(const ArgsPtr& reply) {
    if (!reply || !reply->Has(HttpCmd::kResultKey)) return false;
    switch (reply->Get<RequestResult>(HttpCmd::kResultKey)) {
        case RequestResult::ConnectionError:
            return true;
        case RequestResult::ProtocolError:
            return RetryRequest::IsRetryable(reply->Get<int>(HttpCmd::kStatusKey));
        default:
            return false;
    }
}

void SendCommand(std::shared_ptr<CommandAttempt> attempt) {
    // -1 keeps the time-out it follows; a list that runs out ends the retries.
    bool last = false;
    if (attempt->next < attempt->timeouts.size()) {
        const double entry = attempt->timeouts[attempt->next];
        if (entry >= 0) {
            attempt->timeout = entry;
            ++attempt->next;
        }
        last = entry >= 0 && attempt->next >= attempt->timeouts.size();
    } else {
        last = true;
    }
    ++attempt->attempts;
    ArgsPtr request = std::make_shared<Args>(*attempt->request);
    if (attempt->timeout > 0) request->Set(HttpCmd::kTimeoutKey, attempt->timeout);
    request->Callback = [attempt, last](ArgsPtr reply) {
        if (last || !RetryableReply(reply)) {
            if (attempt->callback) attempt->callback(std::move(reply));
            return;
        }
        CommUtil::Log("RetryRequest: attempt " + std::to_string(attempt->attempts) + " failed (" +
                      std::string(RequestResultName(reply->Get<RequestResult>(HttpCmd::kResultKey))) +
                      "), trying again in " + std::to_string(attempt->timeout) + " s");
        if (!AppFacade::StartRoutine(WaitThenSendCommand(attempt, static_cast<float>(attempt->timeout)))) {
            if (attempt->callback) attempt->callback(std::move(reply));
        }
    };
    AppFacade::Emit(attempt->command, request);
}

}  // namespace

bool RetryRequest::IsRetryable(long status) {
    // No status, or a 2xx cut short, is the transport's failure; 5xx the server's.
    return status < 300 || status >= 500;
}

void RetryRequest::Send(engine::HttpRequest request, std::vector<int> delays, Callback callback,
                        engine::HttpClient* client) {
    auto attempt = std::make_shared<Attempt>();
    attempt->request = std::move(request);
    attempt->delays = std::move(delays);
    attempt->callback = std::move(callback);
    attempt->client = client ? client : &engine::HttpClient::Main();
    SendOnce(std::move(attempt));
}

void RetryRequest::Send(ArgsPtr request, std::vector<double> timeouts, const std::string& command) {
    if (!request) return;
    auto attempt = std::make_shared<CommandAttempt>();
    attempt->callback = request->Callback;
    attempt->request = std::move(request);
    attempt->command = command.empty() ? BaseEventNames::HttpPost : command;
    attempt->timeouts = std::move(timeouts);
    SendCommand(std::move(attempt));
}

}  // namespace Reward
