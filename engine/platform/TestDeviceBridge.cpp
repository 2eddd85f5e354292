#include "engine/platform/TestDeviceBridge.h"

#include <stdexcept>
#include <thread>

namespace engine {

TestDeviceBridge::TestDeviceBridge()
    : texts_{{DeviceText::AdvertisingId, "test-gaid"}, {DeviceText::DeviceId, "test-device"},
             {DeviceText::SimCountry, "us"},           {DeviceText::SimOperator, "00101"},
             {DeviceText::DeviceModel, "Test Phone"},  {DeviceText::Helper, "helper"},
             {DeviceText::SystemA, "system-a"},        {DeviceText::SystemB, "system-b"},
             {DeviceText::Service, "service"}},
      numbers_{{DeviceNumber::Helper, 7}, {DeviceNumber::HelperInt, 3}} {}

std::string TestDeviceBridge::ReadText(DeviceText which) {
    std::lock_guard lock(mutex_);
    if (failing_.count(which)) throw std::runtime_error("the device refused the read");
    if (which == DeviceText::AdvertisingId) {
        ++advertisingIdReads_;
        if (emptyAdvertisingIdReads_ > 0) {
            --emptyAdvertisingIdReads_;
            return "";
        }
    }
    return texts_[which];
}

int TestDeviceBridge::ReadNumber(DeviceNumber which) {
    std::lock_guard lock(mutex_);
    return numbers_[which];
}

NetworkReachability TestDeviceBridge::Reachability() {
    std::lock_guard lock(mutex_);
    return reachability_;
}

void TestDeviceBridge::ShowToast(const std::string& text) {
    std::lock_guard lock(mutex_);
    toasts_.push_back(text);
}

bool TestDeviceBridge::OpenChooser(const std::string& text) {
    std::lock_guard lock(mutex_);
    chooserTexts_.push_back(text);
    return chooserResult_;
}

void TestDeviceBridge::OnExtraBannerClick() {
    std::lock_guard lock(mutex_);
    ++extraBannerClicks_;
}

void TestDeviceBridge::SetText(DeviceText which, const std::string& value) {
    std::lock_guard lock(mutex_);
    texts_[which] = value;
}

void TestDeviceBridge::SetNumber(DeviceNumber which, int value) {
    std::lock_guard lock(mutex_);
    numbers_[which] = value;
}

void TestDeviceBridge::SetReachability(NetworkReachability reachability) {
    std::lock_guard lock(mutex_);
    reachability_ = reachability;
}

void TestDeviceBridge::FailReads(DeviceText which, bool fail) {
    std::lock_guard lock(mutex_);
    if (fail) {
        failing_.insert(which);
    } else {
        failing_.erase(which);
    }
}

void TestDeviceBridge::DelayAdvertisingId(int emptyReads) {
    std::lock_guard lock(mutex_);
    emptyAdvertisingIdReads_ = emptyReads;
}

void TestDeviceBridge::SetChooserResult(bool result) {
    std::lock_guard lock(mutex_);
    chooserResult_ = result;
}

void TestDeviceBridge::FeedFromThread(ActivityEvent event) {
    std::thread thread([this, event] { DispatchActivityEvent(event); });
    thread.join();
}

int TestDeviceBridge::advertisingIdReads() const {
    std::lock_guard lock(mutex_);
    return advertisingIdReads_;
}

std::vector<std::string> TestDeviceBridge::toasts() const {
    std::lock_guard lock(mutex_);
    return toasts_;
}

std::vector<std::string> TestDeviceBridge::chooserTexts() const {
    std::lock_guard lock(mutex_);
    return chooserTexts_;
}

int TestDeviceBridge::extraBannerClicks() const {
    std::lock_guard lock(mutex_);
    return extraBannerClicks_;
}

}  // namespace engine
