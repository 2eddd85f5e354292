#pragma once
// The desktop stand-in of the banner SDK: loads succeed after about a second; a shown banner is a
// bar at the bottom of the window (or at the rectangle it was shown at), which the placeholder
// panels draw from `visible()` and report taps on through `Click`. Listeners run on the SDK's thread.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/BannerAdSdk.h"
#include "engine/platform/SdkCallbackThread.h"

namespace engine {

class DesktopBannerAdSdk final : public IBannerAdSdk {
public:
    static constexpr int kErrorNotStarted = -1;

    struct VisibleBanner {
        std::string placement;
        // Screen pixels, origin at the bottom left.
        Rect rect;
    };

    explicit DesktopBannerAdSdk(double loadSeconds = 1.0) : loadSeconds_(loadSeconds) {}
    ~DesktopBannerAdSdk() override { thread_.Flush(); }

    void Init(const std::string& appId, const std::string& appKey, BannerInitListener listener) override;
    void LoadBanner(const std::string& placement, const BannerLoadOptions& options) override;
    void ShowBanner(const std::string& placement) override;
    void ShowBannerAtBottom(const std::string& placement) override;
    void ShowBannerAt(const std::string& placement, const Rect& rect) override;
    void HideBanner(const std::string& placement) override;
    void DestroyBanner(const std::string& placement) override;
    BannerOrientation CurrentOrientation() const override;
    void Tick(double unscaledSeconds) override;

    // The banners on screen, in the order they were first shown.
    std::vector<VisibleBanner> visible() const;
    // Grows whenever what `visible()` answers may have changed, so a drawer asks only then.
    int changes() const;
    void Click(const std::string& placement);
    void Flush() { thread_.Flush(); }

private:
    struct Banner {
        BannerLoadOptions options;
        bool loading = false;
        double loadLeft = 0;
        bool loaded = false;
        bool shown = false;
        bool atBottom = true;
        Rect rect;
        int order = 0;
    };

    void ShowLocked(const std::string& placement, Banner& banner);

    double loadSeconds_;
    mutable std::mutex mutex_;
    bool started_ = false;
    std::map<std::string, Banner> banners_;
    int shownCount_ = 0;
    int changes_ = 0;
    SdkCallbackThread thread_;
};

}  // namespace engine
