#pragma once
// Finds out where the install came from: connects the attribution SDK, takes its deferred deep
// link, and polls the operator's service until it confirms the attribution. The outcome is the
// device profile's attribution record; a paid network clears the organic flag (earn mode).
#include <array>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/AttributionSdk.h"
#include "reward/base/Args.h"
#include "reward/base/ModuleBase.h"

namespace Reward {

// Posts the attribution request at construction; the poll waits while keepWaiting() holds.
class AttributionWait {
public:
    inline static const std::string kGaidKey = "gaid";
    inline static const std::string kTagKey = "pkg";

    AttributionWait();
    bool keepWaiting() const { return !*reply_; }
    ArgsPtr reply() const { return *reply_; }

private:
    std::shared_ptr<ArgsPtr> reply_ = std::make_shared<ArgsPtr>();
};

class AttributionModule final : public ModuleBase {
public:
    inline static const std::string KEY_AD_NETWORK = "KEY_AD_NETWORK";
    inline static const std::string IS_CB_CACHE = "IS_CB_CACHE";

    // Entries of a deep link and of the service's answer data.
    inline static const std::string kNetworkKey = "network";
    inline static const std::string kLinkIdKey = "click_id";
    inline static const std::string kAdvertisingIdKey = "adid";
    inline static const std::string kCampaignKey = "campaign";
    inline static const std::string kAdGroupKey = "adgroup";
    inline static const std::string kCreativeKey = "creative";
    // Set by this module only: a deep link may not carry them.
    inline static const std::string kConfirmedKey = "confirmed";
    inline static const std::string kDeepLinkKey = "deeplink";

    inline static const std::string kOrganicNetwork = "organic";
    // Empty: a deep link without a network says nothing about where the install came from.
    inline static const std::string kDefaultNetwork = "";
    inline static const std::string kFailureEventPrefix = "attribution_fail,code,";
    inline static const std::string kFailureEventSeparator = ",msg,";

    static constexpr std::array<float, 6> kDelays = {3, 8, 8, 8, 8, 15};

    AttributionModule();
    ~AttributionModule() override;

    void OnInit() override;
    void OnPause(bool paused) override;

    void ConnectAttribution();
    void OnDeferredDeeplink(const engine::DeepLinkMap& data);
    void WaitForProcess();
    void ApplyAttribution(const ArgsPtr& args);
    void StartPolling();
    // False when the reply was no success or its body was unusable: the poll just goes on.
    bool OnCallbackResult(const ArgsPtr& args);

    static bool IsConfirmed();
    bool IsPolling() const { return pollRoutine_.IsRunning(); }
    const ArgsPtr& DeepLinkArgs() const { return deepLinkArgs_; }

private:
    static engine::Routine CoFetchAttributionCb(AttributionModule* self, std::shared_ptr<bool> alive);

    engine::RoutineHandle pollRoutine_;
    ArgsPtr deepLinkArgs_;
    // Cleared at destruction: SDK handlers and the poll outlive nothing they point at.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Reward
