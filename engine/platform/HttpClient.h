#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    // Applies to connecting and to the whole transfer.
    double timeoutSeconds = 15;
};

struct HttpResponse {
    // True only for a completed transfer with a 2xx status.
    bool ok = false;
    // 0 when no response arrived.
    long status = 0;
    std::string body;
    // Empty when ok.
    std::string error;
    // Headers of the final response, after redirects.
    HttpHeaders headers;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

// HTTP(S) over libcurl on two worker threads. Certificate checks are always on; only http and
// https are spoken. Redirects are followed within the request's origin or to https, never down to
// http, and without the body or the request's headers once they leave the origin (HttpRedirect.h).
// Callbacks run on the thread that calls DispatchCompleted.
class HttpClient final {
public:
    static constexpr std::size_t kDefaultMaxResponseBytes = 8u << 20;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The program's shared client; the frame loop dispatches its callbacks.
    static HttpClient& Main();

    // Queues the transfer; the callback runs from a later DispatchCompleted, or never if this
    // client is destroyed first.
    void Send(HttpRequest request, HttpCallback callback);

    // Runs the callbacks of the transfers finished before this call, one at a time, and returns
    // how many ran. Called once per frame on the main thread.
    std::size_t DispatchCompleted();

    // Finished transfers waiting for DispatchCompleted.
    std::size_t PendingCallbacks() const;

    // Certificate bundle for later transfers; empty uses the system's.
    void SetCaFile(std::string path);
    // Larger bodies fail the transfer.
    void SetMaxResponseBytes(std::size_t bytes);

private:
    struct Job;
    struct Completed;
    struct Worker;

    void StartWorkers();
    void WorkerLoop(Worker& worker);
    void Finish(Job& job, HttpResponse response);

    mutable std::mutex jobsMutex_;
    std::condition_variable jobsReady_;
    std::deque<std::unique_ptr<Job>> jobs_;
    std::vector<std::unique_ptr<Worker>> workers_;
    std::string caFile_;
    std::size_t maxResponseBytes_ = kDefaultMaxResponseBytes;
    std::atomic<bool> stopping_{false};

    mutable std::mutex completedMutex_;
    std::vector<Completed> completed_;
    // Reused by DispatchCompleted so an idle frame allocates nothing.
    std::vector<Completed> dispatching_;
    bool inDispatch_ = false;
};

}  // namespace engine
