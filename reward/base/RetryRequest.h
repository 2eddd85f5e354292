#pragma once
// Sends a request and, after each failure, waits the next delay of a list and sends it again; a
// delay of -1 (or the end of the list) ends the retries. The callback runs once, on the main thread.
#include <functional>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace Reward {

class RetryRequest {
public:
    using Callback = std::function<void(const engine::HttpResponse& response, int attempts)>;

    // Delays are seconds of real time, waited on the hub. The client defaults to the program's.
    static void Send(engine::HttpRequest request, std::vector<int> delays, Callback callback,
                     engine::HttpClient* client = nullptr);
};

}  // namespace Reward
