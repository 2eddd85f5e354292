#pragma once
// The device side of the reward layer's bridge: the values the phone reports about itself, toasts,
// the system's share chooser, a hook the extra banner's click reaches, and the activity life cycle.
// Any read may fail (it throws); life-cycle events come from the platform's UI thread.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// Texts the device reports.
enum class DeviceText {
    AdvertisingId,
    DeviceId,
    SimCountry,
    SimOperator,
    DeviceModel,
    Helper,
    SystemA,
    SystemB,
    Service
};
// Numbers the device reports.
enum class DeviceNumber { Helper, HelperInt };

enum class ActivityEvent { Created, Started, Resumed, Paused, Stopped, SaveInstanceState, Destroyed };

class IActivityLifecycleCallbacks {
public:
    virtual ~IActivityLifecycleCallbacks() = default;
    virtual void OnActivityEvent(ActivityEvent event) = 0;
};

class IDeviceBridge {
public:
    virtual ~IDeviceBridge() = default;

    // An empty advertising id means the system has none yet; asking again later may give one.
    virtual std::string ReadText(DeviceText which) = 0;
    virtual int ReadNumber(DeviceNumber which) = 0;
    virtual NetworkReachability Reachability() = 0;
    virtual void ShowToast(const std::string& text) = 0;
    // Hands the text to the system's share chooser; false when the system could not act on it.
    virtual bool OpenChooser(const std::string& text) = 0;
    virtual void OnExtraBannerClick() = 0;

    // Safe from any thread. Callbacks run on the thread that reports the event.
    void RegisterLifecycleCallbacks(std::shared_ptr<IActivityLifecycleCallbacks> callbacks);
    void UnregisterLifecycleCallbacks(const std::shared_ptr<IActivityLifecycleCallbacks>& callbacks);
    void DispatchActivityEvent(ActivityEvent event);
    std::size_t LifecycleCallbackCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<IActivityLifecycleCallbacks>> callbacks_;
};

// The program's device bridge: the desktop one until another is set.
class DeviceBridge {
public:
    static IDeviceBridge& Get();
    // Null goes back to the desktop bridge.
    static void Set(std::unique_ptr<IDeviceBridge> bridge);
    static IDeviceBridge* Peek();
};

// Desktop: ids, SIM values and toasts through the device services, the screen from Screen, the
// model from the system's name, reachability from the network interfaces; the phone-only values
// are empty. The window back end reports minimise and restore as the activity's stop and start.
class DesktopDeviceBridge final : public IDeviceBridge {
public:
    std::string ReadText(DeviceText which) override;
    int ReadNumber(DeviceNumber which) override;
    NetworkReachability Reachability() override;
    void ShowToast(const std::string& text) override;
    bool OpenChooser(const std::string& text) override;
    void OnExtraBannerClick() override {}
};

}  // namespace engine
