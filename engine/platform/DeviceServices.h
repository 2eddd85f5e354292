#pragma once
// Device services of the phone the game was written for: ids, SIM operator and country, toasts,
// the touch listener of the player view and the native overlay that web views are laid in.
// The desktop implementation keeps its ids in the preference store; tests install a double.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Rect.h"

namespace engine {

class IWebView;

// One touch as the device reports it: pixels with the origin at the top left.
struct MotionEvent {
    static constexpr int kDown = 0;
    static constexpr int kUp = 1;
    static constexpr int kMove = 2;
    static constexpr int kCancel = 3;

    int action = kDown;
    float x = 0;
    float y = 0;
};

// A container over the game's window that holds one web view at a pixel rectangle (origin top left).
// Touches may be dispatched into it from the touch thread.
class NativeOverlay {
public:
    virtual ~NativeOverlay() = default;

    virtual void Place(int left, int top, int width, int height);
    // The overlay does not own the view; Detach before the view goes.
    virtual void Attach(IWebView* view);
    virtual void Detach();
    virtual void DispatchTouch(const MotionEvent& event);

    // Left, top, width, height in device pixels.
    Rect placement() const;
    IWebView* attached() const;
    bool placed() const;

private:
    mutable std::mutex mutex_;
    Rect placement_;
    bool placed_ = false;
    IWebView* view_ = nullptr;
};

class IDeviceServices {
public:
    using TouchListener = std::function<void(const MotionEvent&)>;

    virtual ~IDeviceServices() = default;

    virtual std::string DeviceId() = 0;
    virtual std::string AdvertisingId() = 0;
    virtual std::string SimOperator() = 0;
    // Two-letter country code, upper case.
    virtual std::string SimCountry() = 0;
    virtual void ShowToast(const std::string& text) = 0;
    // Hooks every touch of the player view (before the game sees it); false when the player view
    // has no touch surface. Null removes the listener. The listener may run on another thread.
    virtual bool SetTouchListener(TouchListener listener) = 0;
    virtual std::unique_ptr<NativeOverlay> CreateOverlay() = 0;
};

// The program's device services; the desktop ones until others are set.
class DeviceServices {
public:
    static IDeviceServices& Get();
    // Null goes back to the desktop services.
    static void Set(std::unique_ptr<IDeviceServices> services);
};

// Desktop: ids are generated once and kept in the preference store; the SIM values come from
// RINGFALL_SIM_OPERATOR / RINGFALL_SIM_COUNTRY, the country defaulting to the locale's.
class DesktopDeviceServices final : public IDeviceServices {
public:
    static constexpr const char* kDeviceIdKey = "device.deviceId";
    static constexpr const char* kAdvertisingIdKey = "device.advertisingId";

    std::string DeviceId() override;
    std::string AdvertisingId() override;
    std::string SimOperator() override;
    std::string SimCountry() override;
    void ShowToast(const std::string& text) override;
    bool SetTouchListener(TouchListener listener) override;
    std::unique_ptr<NativeOverlay> CreateOverlay() override;

    // The back end calls this for every touch of the window.
    void FeedTouch(const MotionEvent& event);
    // Country of a locale text such as "de_AT.UTF-8"; "US" when it has none.
    static std::string CountryOfLocale(const std::string& locale);

private:
    std::mutex mutex_;
    TouchListener listener_;
};

}  // namespace engine
