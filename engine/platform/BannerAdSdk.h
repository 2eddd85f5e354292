#pragma once
// The banner ad mediation SDK: banners per placement id, loaded at a size, shown at the bottom of
// the screen or at a rectangle, hidden and destroyed. Its listeners are called on a thread of the
// SDK's own: receivers hand the work to the main thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Rect.h"

namespace engine {

enum class BannerOrientation { Portrait = 1, Landscape = 2 };

struct BannerLoadOptions {
    // The banner's size in pixels.
    int width = 0;
    int height = 0;
    // The width the SDK fits an adaptive banner into.
    int adaptiveWidth = 0;
    BannerOrientation adaptiveOrientation = BannerOrientation::Portrait;
};

struct BannerError {
    int code = 0;
    std::string message;
};

// The start-up listener; either call may come from the SDK's thread.
struct BannerInitListener {
    std::function<void()> onSuccess;
    std::function<void(const std::string& message)> onFailure;
};

class IBannerAdSdk {
public:
    virtual ~IBannerAdSdk() = default;

    virtual void Init(const std::string& appId, const std::string& appKey, BannerInitListener listener) = 0;
    virtual void LoadBanner(const std::string& placement, const BannerLoadOptions& options) = 0;
    // Shows the banner where it was last placed.
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void ShowBannerAtBottom(const std::string& placement) = 0;
    // A rectangle in screen pixels, origin at the bottom left.
    virtual void ShowBannerAt(const std::string& placement, const Rect& rect) = 0;
    virtual void HideBanner(const std::string& placement) = 0;
    virtual void DestroyBanner(const std::string& placement) = 0;
    // The SDK's value for the orientation the screen has now.
    virtual BannerOrientation CurrentOrientation() const = 0;
    // The frame loop's beat with the frame's real time, for stand-ins that keep time.
    virtual void Tick(double /*unscaledSeconds*/) {}

    Event<const std::string&> loaded;
    Event<const std::string&, const BannerError&> loadFailed;
    Event<const std::string&> impression;
    Event<const std::string&> clicked;
    Event<const std::string&> closed;
    Event<const std::string&> closeButtonTapped;
    Event<const std::string&> autoRefreshed;
    Event<const std::string&, const BannerError&> autoRefreshFailed;
};

// The banner SDK the program talks to: the desktop stand-in until another is set. The installed SDK
// gets a Tick every frame.
class BannerAdSdk {
public:
    static IBannerAdSdk& Get();
    // Null goes back to the desktop SDK (made on the next Get).
    static void Set(std::unique_ptr<IBannerAdSdk> sdk);
    // The installed SDK, or null when none was made yet.
    static IBannerAdSdk* Peek();
};

}  // namespace engine
