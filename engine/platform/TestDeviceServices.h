#pragma once
// Scriptable device services for tests: fixed ids and SIM values, recorded toasts, and touches fed
// by the test (from any thread) to the installed listener.
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/DeviceServices.h"

namespace engine {

class TestDeviceServices final : public IDeviceServices {
public:
    std::string deviceId = "test-device-id";
    std::string advertisingId = "test-advertising-id";
    std::string simOperator = "00101";
    std::string simCountry = "US";
    // False: the player view has no touch surface, so no listener can be installed.
    bool hasTouchSurface = true;

    std::string DeviceId() override { return deviceId; }
    std::string AdvertisingId() override { return advertisingId; }
    std::string SimOperator() override { return simOperator; }
    std::string SimCountry() override { return simCountry; }
    void ShowToast(const std::string& text) override;
    bool SetTouchListener(TouchListener listener) override;
    std::unique_ptr<NativeOverlay> CreateOverlay() override;

    // Hands a touch to the listener, as the device's touch thread would; false when none is set.
    bool FeedTouch(const MotionEvent& event);
    bool HasListener() const;
    std::vector<std::string> toasts() const;
    int overlaysCreated() const;

private:
    mutable std::mutex mutex_;
    TouchListener listener_;
    std::vector<std::string> toasts_;
    int overlaysCreated_ = 0;
};

}  // namespace engine
