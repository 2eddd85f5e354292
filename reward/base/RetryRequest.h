#pragma once
// Sends a request again after a failure of the transport or of the server (5xx); a client error
// such as 404, or an answer that does not read, is the answer at once. The callback runs once, on
// the main thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/HttpClient.h"
#include "reward/base/Args.h"

namespace Reward {

class RetryRequest {
public:
    using Callback = std::function<void(const engine::HttpResponse& response, int attempts)>;

    // A plain HTTP request: after each failure waits the next delay of the list (seconds of real
    // time, on the hub) and sends again; a delay of -1 (or the end of the list) ends the retries
    // with the last failure. The client defaults to the program's.
    static void Send(engine::HttpRequest request, std::vector<int> delays, Callback callback,
                     engine::HttpClient* client = nullptr);

    // A request of the HTTP command (its Args, answered through request->Callback): attempt i runs
    // with time-out timeouts[i] seconds and, after a failure, waits that long before the next one.
    // An entry of -1 keeps the previous time-out for every further attempt, so they go on until
    // one succeeds; a list without -1 answers the last failure when it runs out.
    static void Send(ArgsPtr request, std::vector<double> timeouts, const std::string& command = {});

    // Whether a failed transfer with this HTTP status (0: none) is worth sending again.
    static bool IsRetryable(long status);
};

}  // namespace Reward
