#pragma once
// A banner SDK for tests: records every call with its arguments, keeps the start-up listener so the
// test can answer it, and raises any event from a thread of its own when asked.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/BannerAdSdk.h"

namespace engine {

class TestBannerAdSdk final : public IBannerAdSdk {
public:
    struct Load {
        std::string placement;
        BannerLoadOptions options;
    };

    BannerOrientation orientation = BannerOrientation::Portrait;

    void Init(const std::string& appId, const std::string& appKey, BannerInitListener listener) override;
    void LoadBanner(const std::string& placement, const BannerLoadOptions& options) override;
    void ShowBanner(const std::string& placement) override { Record("ShowBanner " + placement); }
    void ShowBannerAtBottom(const std::string& placement) override {
        Record("ShowBannerAtBottom " + placement);
    }
    void ShowBannerAt(const std::string& placement, const Rect& rect) override;
    void HideBanner(const std::string& placement) override { Record("HideBanner " + placement); }
    void DestroyBanner(const std::string& placement) override { Record("DestroyBanner " + placement); }
    BannerOrientation CurrentOrientation() const override { return orientation; }

    // Answers the start-up listener from a worker thread; false when Init was not called.
    bool FinishInit(bool ok, const std::string& message = "");
    // Runs `raise` on a new thread and waits for it.
    void RaiseFromThread(const std::function<void(TestBannerAdSdk&)>& raise);

    std::vector<std::string> calls() const;
    std::vector<Load> loads() const;
    int CountCalls(const std::string& call) const;
    void ClearCalls();

private:
    void Record(std::string call);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<Load> loads_;
    BannerInitListener listener_;
    bool initCalled_ = false;
};

}  // namespace engine
