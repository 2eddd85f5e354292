#pragma once
// The one door to full-screen ads: picks the first ready unit in a fixed order of fall-backs, caps
// the ads of the capped network on unit 1 of each kind, and answers its caller exactly once.
#include <functional>
#include <string>

#include "reward/base/CommandBase.h"

namespace Reward {

class FbAdCtrl;

class ShowAD final : public CommandBase {
public:
    // Result keys written into the request's Args before its callback runs.
    inline static const std::string kUnitKey = "adUnitId";
    // A rewarded request failed: true, or the SDK's error code when showing failed.
    inline static const std::string kRewardFailKey = "rewardFailed";
    inline static const std::string kInterFailKey = "interstitialFailed";
    // The not-ready alert: the alert view and its two keys.
    inline static const std::string kAlertView = "AlertPopup";
    inline static const std::string kAlertTitleKey = "title";
    inline static const std::string kAlertMessageKey = "message";
    inline static const std::string kAlertTitle = "No video yet";
    inline static const std::string kAlertMessage =
        "There is no video to watch right now. Please try again later.";

    bool showAlert = true;

    void Exe(ArgsPtr args, std::string cmd) override;
    void ShowRAD(ArgsPtr args);
    void ShowIAD(ArgsPtr args);
    void PureShowReward(ArgsPtr args, const std::string& adUnitId, std::function<void()> callback);
    void PureShowInter(ArgsPtr args, const std::string& adUnitId, std::function<void()> callback);
    void ShowNotReady() const;

    // Whether a rewarded request's answer is a failure: callers then grant nothing.
    static bool Failed(const ArgsPtr& result) {
        return !result || result->Has(kRewardFailKey) || result->Has(kInterFailKey);
    }

private:
    // The cap of the remote configuration, or null when that module is not registered.
    static FbAdCtrl* RewardCap();
    static FbAdCtrl* InterCap();
};

}  // namespace Reward
