#pragma once
// The reward layer's door to the device: fills the device record of the profile, keeps asking for
// the advertising id until the device has one, shows toasts, opens the share chooser, and watches
// the activity life cycle so the layer hears when the player comes back from the background.
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/DeviceBridge.h"

namespace Reward {

// Counts started activities on the platform's UI thread; a return from the background (every
// activity stopped, then one resumed) posts the activity-resumed event to the hub's queue.
class ActivityLifecycleProxy final : public engine::IActivityLifecycleCallbacks {
public:
    void OnActivityEvent(engine::ActivityEvent event) override;
    int startedCount() const;
    bool wentToBackground() const;

private:
    mutable std::mutex mutex_;
    // The activity that registers the proxy has already started.
    int startedCount_ = 1;
    bool wentToBackground_ = false;
};

class AndroidBridge final : public engine::Behaviour {
public:
    // Fills the device record and the profile's SIM values and advertising id. A value the device
    // fails to give is logged and left empty; an id still missing is asked for again every 0.1 s,
    // by one retry however often Init runs.
    static void Init();
    static void ShowToast(const std::string& text);
    // False when the device could not act on the text (also when it failed).
    static bool OpenChooser(const std::string& text);
    static bool IsRetryingGaid();
    // Forgets the running retry (tests).
    static void Reset();

    static std::string NetworkKind(engine::NetworkReachability reachability);
    const std::shared_ptr<ActivityLifecycleProxy>& proxy() const { return proxy_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Routine RetryGAID();

    std::shared_ptr<ActivityLifecycleProxy> proxy_;
};

}  // namespace Reward
