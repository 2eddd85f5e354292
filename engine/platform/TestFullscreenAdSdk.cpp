#include "engine/platform/TestFullscreenAdSdk.h"

#include <algorithm>
#include <thread>

namespace engine {

bool TestFullscreenAdSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const auto found = rewardedReady_.find(adUnitId);
    return found != rewardedReady_.end() && found->second;
}

bool TestFullscreenAdSdk::IsInterstitialReady(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const auto found = interstitialReady_.find(adUnitId);
    return found != interstitialReady_.end() && found->second;
}

std::optional<AdInfo> TestFullscreenAdSdk::GetAdInfo(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    const auto found = info_.find(adUnitId);
    if (found == info_.end()) return std::nullopt;
    return found->second;
}

void TestFullscreenAdSdk::ShowRewardedAd(const std::string& adUnitId) {
    Record("ShowRewardedAd " + adUnitId);
    SetRewardedReady(adUnitId, false);
}

void TestFullscreenAdSdk::ShowInterstitial(const std::string& adUnitId) {
    Record("ShowInterstitial " + adUnitId);
    SetInterstitialReady(adUnitId, false);
}

void TestFullscreenAdSdk::SetRewardedReady(const std::string& adUnitId, bool ready) {
    std::lock_guard lock(mutex_);
    rewardedReady_[adUnitId] = ready;
}

void TestFullscreenAdSdk::SetInterstitialReady(const std::string& adUnitId, bool ready) {
    std::lock_guard lock(mutex_);
    interstitialReady_[adUnitId] = ready;
}

void TestFullscreenAdSdk::SetAdInfo(const std::string& adUnitId, const AdInfo& info) {
    std::lock_guard lock(mutex_);
    info_[adUnitId] = info;
}

void TestFullscreenAdSdk::RaiseFromThread(const std::function<void(TestFullscreenAdSdk&)>& raise) {
    std::thread thread([this, &raise] { raise(*this); });
    thread.join();
}

std::vector<std::string> TestFullscreenAdSdk::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

int TestFullscreenAdSdk::CountCalls(const std::string& call) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

void TestFullscreenAdSdk::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void TestFullscreenAdSdk::Record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

}  // namespace engine
