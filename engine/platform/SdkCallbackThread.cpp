/*
 * Runs queued actions on one worker thread; mutex_ guards the queue and both flags, wake_ signals
 * work or stopping, and idle_ tells Flush the queue has run dry.
 */
#include "engine/platform/SdkCallbackThread.h"

namespace engine {

// thread_ is declared last, so the queue and locks exist before Loop starts.
SdkCallbackThread::SdkCallbackThread() : thread_([this] { Loop(); }) {}

SdkCallbackThread::~SdkCallbackThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SdkCallbackThread::Post(std::function<void()> action) {
    {
        std::lock_guard lock(mutex_);
        actions_.push_back(std::move(action));
    }
    wake_.notify_one();
}

void SdkCallbackThread::Flush() {
    // An action that flushes its own thread would wait for itself.
    if (OnThisThread()) return;
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return actions_.empty() && !running_; });
}

void SdkCallbackThread::Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !actions_.empty(); });
        if (actions_.empty()) return;  // stopping, and nothing left
        std::function<void()> action = std::move(actions_.front());
        actions_.pop_front();
        running_ = true;
        // Unlocked while the action runs, so it can post more without deadlock; running_ keeps
        // Flush waiting, since the queue may already be empty.
        lock.unlock();
        if (action) action();
        lock.lock();
        running_ = false;
        if (actions_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
