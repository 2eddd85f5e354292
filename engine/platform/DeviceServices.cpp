#include "engine/platform/DeviceServices.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/WebView.h"

namespace engine {
namespace {

std::unique_ptr<IDeviceServices>& Current() {
    static std::unique_ptr<IDeviceServices> services;
    return services;
}

// A random id in the usual 8-4-4-4-12 form.
std::string NewId() {
    Bytes bytes = Crypto::RandomBytes(16);
    if (bytes.size() != 16) bytes.assign(16, 0);
    const std::string hex = Crypto::HexEncode(bytes);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

std::string StoredId(const char* key) {
    std::string id = PlayerPrefs::GetString(key);
    if (id.empty()) {
        id = NewId();
        PlayerPrefs::SetString(key, id);
    }
    return id;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

void NativeOverlay::Place(int left, int top, int width, int height) {
    std::lock_guard lock(mutex_);
    placement_ = Rect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                      static_cast<float>(height));
    placed_ = true;
}

void NativeOverlay::Attach(IWebView* view) {
    std::lock_guard lock(mutex_);
    view_ = view;
}

void NativeOverlay::Detach() {
    std::lock_guard lock(mutex_);
    view_ = nullptr;
}

void NativeOverlay::DispatchTouch(const MotionEvent& event) {
    std::lock_guard lock(mutex_);
    if (!view_ || view_->IsDisposed()) return;
    // The view sees the touch in its own pixels.
    MotionEvent local = event;
    local.x -= placement_.x;
    local.y -= placement_.y;
    view_->DispatchTouch(local);
}

Rect NativeOverlay::placement() const {
    std::lock_guard lock(mutex_);
    return placement_;
}

IWebView* NativeOverlay::attached() const {
    std::lock_guard lock(mutex_);
    return view_;
}

bool NativeOverlay::placed() const {
    std::lock_guard lock(mutex_);
    return placed_;
}

IDeviceServices& DeviceServices::Get() {
    auto& services = Current();
    if (!services) services = std::make_unique<DesktopDeviceServices>();
    return *services;
}

void DeviceServices::Set(std::unique_ptr<IDeviceServices> services) {
    Current() = std::move(services);
}

std::string DesktopDeviceServices::DeviceId() {
    return StoredId(kDeviceIdKey);
}

std::string DesktopDeviceServices::AdvertisingId() {
    return StoredId(kAdvertisingIdKey);
}

std::string DesktopDeviceServices::SimOperator() {
    return Env("RINGFALL_SIM_OPERATOR");
}

std::string DesktopDeviceServices::SimCountry() {
    std::string country = Env("RINGFALL_SIM_COUNTRY");
    if (country.empty()) {
        std::string locale = Env("LC_ALL");
        if (locale.empty()) locale = Env("LANG");
        return CountryOfLocale(locale);
    }
    for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return country;
}

void DesktopDeviceServices::ShowToast(const std::string& text) {
    Debug::Log("Toast: ", text);
}

bool DesktopDeviceServices::SetTouchListener(TouchListener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
    return true;
}

std::unique_ptr<NativeOverlay> DesktopDeviceServices::CreateOverlay() {
    return std::make_unique<NativeOverlay>();
}

void DesktopDeviceServices::FeedTouch(const MotionEvent& event) {
    TouchListener listener;
    {
        std::lock_guard lock(mutex_);
        listener = listener_;
    }
    if (listener) listener(event);
}

std::string DesktopDeviceServices::CountryOfLocale(const std::string& locale) {
    const auto underscore = locale.find('_');
    if (underscore == std::string::npos || underscore + 3 > locale.size()) return "US";
    std::string country = locale.substr(underscore + 1, 2);
    for (char& c : country) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return "US";
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return country;
}

}  // namespace engine
