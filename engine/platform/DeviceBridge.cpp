#include "engine/platform/DeviceBridge.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/DeviceServices.h"

namespace engine {
namespace {

std::unique_ptr<IDeviceBridge>& Slot() {
    static std::unique_ptr<IDeviceBridge> bridge;
    return bridge;
}

}  // namespace

void IDeviceBridge::RegisterLifecycleCallbacks(std::shared_ptr<IActivityLifecycleCallbacks> callbacks) {
    if (!callbacks) return;
    std::lock_guard lock(mutex_);
    callbacks_.push_back(std::move(callbacks));
}

void IDeviceBridge::UnregisterLifecycleCallbacks(
    const std::shared_ptr<IActivityLifecycleCallbacks>& callbacks) {
    std::lock_guard lock(mutex_);
    std::erase(callbacks_, callbacks);
}

void IDeviceBridge::DispatchActivityEvent(ActivityEvent event) {
    std::vector<std::shared_ptr<IActivityLifecycleCallbacks>> snapshot;
    {
        std::lock_guard lock(mutex_);
        snapshot = callbacks_;
    }
    for (const auto& callbacks : snapshot) callbacks->OnActivityEvent(event);
}

std::size_t IDeviceBridge::LifecycleCallbackCount() const {
    std::lock_guard lock(mutex_);
    return callbacks_.size();
}

IDeviceBridge& DeviceBridge::Get() {
    auto& bridge = Slot();
    if (!bridge) bridge = std::make_unique<DesktopDeviceBridge>();
    return *bridge;
}

void DeviceBridge::Set(std::unique_ptr<IDeviceBridge> bridge) {
    Slot() = std::move(bridge);
}

IDeviceBridge* DeviceBridge::Peek() {
    return Slot().get();
}

std::string DesktopDeviceBridge::ReadText(DeviceText which) {
    IDeviceServices& device = DeviceServices::Get();
    switch (which) {
        case DeviceText::AdvertisingId:
            return device.AdvertisingId();
        case DeviceText::DeviceId:
            return device.DeviceId();
        case DeviceText::SimCountry:
            return device.SimCountry();
        case DeviceText::SimOperator:
            return device.SimOperator();
        case DeviceText::DeviceModel: {
            utsname name{};
            if (uname(&name) != 0) return "Desktop";
            return std::string(name.sysname) + " " + name.machine;
        }
        default:
            return "";
    }
}

int DesktopDeviceBridge::ReadNumber(DeviceNumber) {
    return 0;
}

NetworkReachability DesktopDeviceBridge::Reachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
        up = entry->ifa_addr && (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) &&
             !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void DesktopDeviceBridge::ShowToast(const std::string& text) {
    DeviceServices::Get().ShowToast(text);
}

bool DesktopDeviceBridge::OpenChooser(const std::string& text) {
    // A desktop has no system share chooser; the caller hears that nothing was shared.
    Debug::Log("DeviceBridge: no share chooser on the desktop for a text of ", text.size(), " bytes");
    return false;
}

}  // namespace engine
