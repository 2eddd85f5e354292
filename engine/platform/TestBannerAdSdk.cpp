#include "engine/platform/TestBannerAdSdk.h"

#include <algorithm>
#include <thread>

namespace engine {

void TestBannerAdSdk::Init(const std::string& appId, const std::string& appKey, BannerInitListener listener) {
    Record("Init " + appId + " " + appKey);
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
    initCalled_ = true;
}

void TestBannerAdSdk::LoadBanner(const std::string& placement, const BannerLoadOptions& options) {
    Record("LoadBanner " + placement);
    std::lock_guard lock(mutex_);
    loads_.push_back({placement, options});
}

void TestBannerAdSdk::ShowBannerAt(const std::string& placement, const Rect& rect) {
    Record("ShowBannerAt " + placement + " " + std::to_string(static_cast<int>(rect.x)) + "," +
           std::to_string(static_cast<int>(rect.y)) + "," + std::to_string(static_cast<int>(rect.width)) +
           "," + std::to_string(static_cast<int>(rect.height)));
}

bool TestBannerAdSdk::FinishInit(bool ok, const std::string& message) {
    BannerInitListener listener;
    {
        std::lock_guard lock(mutex_);
        if (!initCalled_) return false;
        listener = listener_;
    }
    std::thread thread([&] {
        if (ok && listener.onSuccess) listener.onSuccess();
        if (!ok && listener.onFailure) listener.onFailure(message);
    });
    thread.join();
    return true;
}

void TestBannerAdSdk::RaiseFromThread(const std::function<void(TestBannerAdSdk&)>& raise) {
    std::thread thread([this, &raise] { raise(*this); });
    thread.join();
}

std::vector<std::string> TestBannerAdSdk::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<TestBannerAdSdk::Load> TestBannerAdSdk::loads() const {
    std::lock_guard lock(mutex_);
    return loads_;
}

int TestBannerAdSdk::CountCalls(const std::string& call) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

void TestBannerAdSdk::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
    loads_.clear();
}

void TestBannerAdSdk::Record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

}  // namespace engine
