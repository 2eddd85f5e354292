#include "engine/platform/TestDeviceServices.h"

namespace engine {

void TestDeviceServices::ShowToast(const std::string& text) {
    std::lock_guard lock(mutex_);
    toasts_.push_back(text);
}

bool TestDeviceServices::SetTouchListener(TouchListener listener) {
    if (!hasTouchSurface) return false;
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
    return true;
}

std::unique_ptr<NativeOverlay> TestDeviceServices::CreateOverlay() {
    std::lock_guard lock(mutex_);
    ++overlaysCreated_;
    return std::make_unique<NativeOverlay>();
}

bool TestDeviceServices::FeedTouch(const MotionEvent& event) {
    TouchListener listener;
    {
        std::lock_guard lock(mutex_);
        listener = listener_;
    }
    if (!listener) return false;
    listener(event);
    return true;
}

bool TestDeviceServices::HasListener() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(listener_);
}

std::vector<std::string> TestDeviceServices::toasts() const {
    std::lock_guard lock(mutex_);
    return toasts_;
}

int TestDeviceServices::overlaysCreated() const {
    std::lock_guard lock(mutex_);
    return overlaysCreated_;
}

}  // namespace engine
