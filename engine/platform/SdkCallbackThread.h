#pragma once
// The callback thread of an SDK stand-in: actions posted from any thread run on it one at a time, in
// order, as the listeners of a real SDK are called on a thread of the SDK's own.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class SdkCallbackThread {
public:
    SdkCallbackThread();
    // Runs what is still queued, then joins.
    ~SdkCallbackThread();
    SdkCallbackThread(const SdkCallbackThread&) = delete;
    SdkCallbackThread& operator=(const SdkCallbackThread&) = delete;

    void Post(std::function<void()> action);
    // Returns once everything posted before the call has run.
    void Flush();
    bool OnThisThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> actions_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
