/*
 * Collects device facts at start-up and tells the hub when the app returns from the background.
 * Awake registers a lifecycle proxy with the platform bridge, and OnDestroy removes it. Init fills
 * the shared DeviceProfile record, each read guarded on its own, then passes selected values to
 * the profile's setters. If the advertising id is still empty, a routine started through AppFacade
 * keeps asking until it arrives. Lifecycle events come on the platform's thread, so the proxy
 * guards its state with a mutex and only queues its announcement.
 */
#include "reward/base/AndroidBridge.h"

#include <cctype>
#include <exception>

#include "engine/platform/Screen.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"

namespace Reward {
namespace {

// One handle serves all bridge instances, so a second bridge also sees a retry that is already
// running.
engine::RoutineHandle& Retry() {
    static engine::RoutineHandle retry;
    return retry;
}

// One device read: a failure is logged and gives the empty value, so start-up goes on.
template <class T, class Read>
T Guarded(const char* what, Read&& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        CommUtil::Log(std::string("AndroidBridge: could not read ") + what + ": " + error.what());
    } catch (...) {
        CommUtil::Log(std::string("AndroidBridge: could not read ") + what);
    }
    // Reached only after a caught exception: an empty string for text, zero for a number.
    return T{};
}

std::string ReadText(engine::DeviceText which, const char* what) {
    return Guarded<std::string>(what, [which] { return engine::DeviceBridge::Get().ReadText(which); });
}

const char* EventName(engine::ActivityEvent event) {
    switch (event) {
        case engine::ActivityEvent::Started:
            return "started";
        case engine::ActivityEvent::Stopped:
            return "stopped";
        case engine::ActivityEvent::Resumed:
            return "resumed";
        default:
            return "other";
    }
}

}  // namespace

// Counts started activities to tell a real trip to the background from a switch between screens.
// Android starts the next activity before it stops the previous one, so a switch goes 1, 2, 1 and
// sets no flag. Leaving the app goes from 1 to 0 and sets it, and the next Resumed announces the
// return.
void ActivityLifecycleProxy::OnActivityEvent(engine::ActivityEvent event) {
    bool announce = false;
    int count = 0;
    bool background = false;
    {
        // The lock covers only the counter and the flag. The results are copied to locals, so
        // logging and the hub call run after it is released and cannot block or re-enter the proxy
        // while it is held.
        std::lock_guard lock(mutex_);
        switch (event) {
            case engine::ActivityEvent::Started:
                ++startedCount_;
                break;
            case engine::ActivityEvent::Stopped:
                --startedCount_;
                // A Stopped whose Started came before registration can take the count below zero,
                // which this test still catches.
                if (startedCount_ <= 0) wentToBackground_ = true;
                break;
            case engine::ActivityEvent::Resumed:
                background = wentToBackground_;
                if (wentToBackground_) {
                    // Cleared on the first Resumed, so one trip gives one announcement. A Resumed
                    // after a mere pause finds the flag unset and announces nothing.
                    wentToBackground_ = false;
                    announce = true;
                }
                break;
            default:
                // Other events change nothing and are not logged; the lock is released on return.
                return;
        }
        count = startedCount_;
    }
    CommUtil::Log(
        std::string("AndroidBridge: activity ") + EventName(event) + ", started " + std::to_string(count) +
        (event == engine::ActivityEvent::Resumed ? (background ? ", back from the background" : "") : ""));
    // Only appends to the hub's queue: this runs on the platform's thread.
    if (announce) AppFacade::EmitDelayed(BaseEventNames::ActivityResumed, nullptr, 0);
}

int ActivityLifecycleProxy::startedCount() const {
    std::lock_guard lock(mutex_);
    return startedCount_;
}

bool ActivityLifecycleProxy::wentToBackground() const {
    std::lock_guard lock(mutex_);
    return wentToBackground_;
}

void AndroidBridge::Awake() {
    CommUtil::Log("AndroidBridge: created " + CommUtil::TypeNameOf(typeid(*this)));
    // The object must outlive scene changes, or OnDestroy would end the lifecycle callbacks with
    // the first scene.
    DontDestroyOnLoad(&gameObject());
    proxy_ = std::make_shared<ActivityLifecycleProxy>();
    engine::DeviceBridge::Get().RegisterLifecycleCallbacks(proxy_);
}

void AndroidBridge::OnDestroy() {
    // Peek can return null, and then there is nothing to unregister from. The proxy passed must be
    // the one Awake registered.
    if (engine::IDeviceBridge* bridge = engine::DeviceBridge::Peek())
        bridge->UnregisterLifecycleCallbacks(proxy_);
}

std::string AndroidBridge::NetworkKind(engine::NetworkReachability reachability) {
    switch (reachability) {
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "wifi";
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "mobile";
        // Any other value, including no connection, reads as "none".
        default:
            return "none";
    }
}

void AndroidBridge::Init() {
    using engine::DeviceNumber;
    using engine::DeviceText;
    engine::IDeviceBridge& bridge = engine::DeviceBridge::Get();
    DeviceRecord& record = DeviceProfile::Record();
    record.advertisingId = ReadText(DeviceText::AdvertisingId, "the advertising id");
    record.deviceId = ReadText(DeviceText::DeviceId, "the device id");
    // The cast to unsigned char is required: toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes. An id such as "ab12-f" becomes "AB12-F".
    for (char& c : record.deviceId) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    record.simCountry = ReadText(DeviceText::SimCountry, "the SIM country");
    record.simOperator = ReadText(DeviceText::SimOperator, "the SIM operator");
    record.deviceModel = ReadText(DeviceText::DeviceModel, "the device model");
    record.helperText = ReadText(DeviceText::Helper, "the helper text");
    record.screenWidth = static_cast<float>(engine::Screen::width());
    record.screenHeight = static_cast<float>(engine::Screen::height());
    record.helperNumber = static_cast<float>(
        Guarded<int>("the helper number", [&] { return bridge.ReadNumber(DeviceNumber::Helper); }));
    record.systemTextA = ReadText(DeviceText::SystemA, "the first system text");
    record.systemTextB = ReadText(DeviceText::SystemB, "the second system text");
    record.helperInt =
        Guarded<int>("the helper int", [&] { return bridge.ReadNumber(DeviceNumber::HelperInt); });
    record.serviceText = ReadText(DeviceText::Service, "the service text");
    // This is a snapshot taken during Init; a later change of network does not update the record
    // here.
    record.network = NetworkKind(Guarded<engine::NetworkReachability>("the network reachability",
                                                                      [&] { return bridge.Reachability(); }));

    DeviceProfile::SetSimCountry(record.simCountry);
    DeviceProfile::SetSimOperator(record.simOperator);
    CommUtil::Log("AndroidBridge: device " + record.ToJson().dump());

    if (record.advertisingId.empty()) {
        // The check keeps a repeated Init from starting a second polling loop beside the first.
        if (!IsRetryingGaid()) Retry() = AppFacade::StartRoutine(RetryGAID());
    } else {
        DeviceProfile::SetGaid(record.advertisingId);
    }
}

// Polls about ten times a second with no limit on attempts, and ends only when an id arrives.
// SetGaid is therefore called from one place or the other: directly in Init when the id is there
// at once, or here later.
engine::Routine AndroidBridge::RetryGAID() {
    while (true) {
        std::string id = ReadText(engine::DeviceText::AdvertisingId, "the advertising id");
        DeviceProfile::Record().advertisingId = id;
        if (!id.empty()) {
            DeviceProfile::SetGaid(id);
            CommUtil::Log("AndroidBridge: advertising id " + id);
            co_return;
        }
        // Real time keeps the polling going while the game's time scale is zero.
        co_await engine::WaitForSecondsRealtime(0.1f);
    }
}

bool AndroidBridge::IsRetryingGaid() {
    return Retry().IsRunning();
}

void AndroidBridge::Reset() {
    Retry() = {};
}

void AndroidBridge::ShowToast(const std::string& text) {
    try {
        engine::DeviceBridge::Get().ShowToast(text);
    } catch (const std::exception& error) {
        // The failure is only logged; the caller gets no sign that the toast did not appear.
        CommUtil::Log(std::string("AndroidBridge: toast failed: ") + error.what());
    }
}

bool AndroidBridge::OpenChooser(const std::string& text) {
    try {
        return engine::DeviceBridge::Get().OpenChooser(text);
    } catch (const std::exception& error) {
        CommUtil::Log(std::string("AndroidBridge: the chooser failed: ") + error.what());
        // False covers both a chooser that threw and a bridge that itself answered false.
        return false;
    }
}

}  // namespace Reward
