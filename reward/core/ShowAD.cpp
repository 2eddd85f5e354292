#include "reward/core/ShowAD.h"

#include <memory>
#include <stdexcept>

#include "engine/platform/FullscreenAdSdk.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/FullscreenAdManager.h"
#include "reward/core/RemoteConfigModule.h"

namespace Reward {
namespace {

// Runs the request's callback at most once; a request without one is skipped.
class Answer {
public:
    explicit Answer(ArgsPtr args) : args_(std::move(args)), callback_(args_->Callback) {}
    Args& args() { return *args_; }
    bool done() const { return done_; }
    void operator()() {
        if (done_) return;
        done_ = true;
        if (callback_) callback_(args_);
    }

private:
    ArgsPtr args_;
    ArgsHandler callback_;
    bool done_ = false;
};

bool RewardedReady(const std::string& unit) {
    return FullscreenAdManager::Instance() && engine::FullscreenAdSdk::Get().IsRewardedAdReady(unit);
}

bool InterstitialReady(const std::string& unit) {
    return FullscreenAdManager::Instance() && engine::FullscreenAdSdk::Get().IsInterstitialReady(unit);
}

bool FromCappedNetwork(const std::string& unit) {
    FullscreenAdManager* manager = FullscreenAdManager::Instance();
    return manager && manager->GetLoadedAdInfo(unit).has_value();
}

bool Flag(const ArgsPtr& args) {
    try {
        return args->Get<bool>(CommUtil::kFlagKey);
    } catch (const InvalidCastError&) {
        return false;
    }
}

std::string Placement(const ArgsPtr& args) {
    try {
        return args->Get<std::string>(CommUtil::kPlacementKey);
    } catch (const InvalidCastError&) {
        return {};
    }
}

void Fail(const ArgsPtr& args, const std::string& failureKey) {
    auto answer = Answer(args);
    answer.args().Clear();
    answer.args().Set(failureKey, true);
    answer();
}

}  // namespace

FbAdCtrl* ShowAD::RewardCap() {
    try {
        return &AppFacade::GetModule<RemoteConfigModule>().rewardCap();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

FbAdCtrl* ShowAD::InterCap() {
    try {
        return &AppFacade::GetModule<RemoteConfigModule>().interCap();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

void ShowAD::Exe(ArgsPtr args, std::string cmd) {
    if (!args) args = Args::New();
    if (cmd == BaseEventNames::ShowRewarded || (DeviceProfile::IsNature() && !Flag(args)))
        ShowRAD(std::move(args));
    else
        ShowIAD(std::move(args));
}

void ShowAD::ShowRAD(ArgsPtr args) {
    showAlert = Flag(args);
    const std::string& unit1 = AdPlacements::RewardedUnit1;
    if (FromCappedNetwork(unit1)) {
        FbAdCtrl* cap = RewardCap();
        if (cap && cap->CanPlay() && RewardedReady(unit1)) {
            PureShowReward(std::move(args), unit1, [cap] { cap->ApplyPlay(); });
            return;
        }
    } else if (RewardedReady(unit1)) {
        PureShowReward(std::move(args), unit1, nullptr);
        return;
    }
    if (RewardedReady(AdPlacements::RewardedUnit2)) {
        PureShowReward(std::move(args), AdPlacements::RewardedUnit2, nullptr);
        return;
    }
    if (InterstitialReady(AdPlacements::InterstitialUnit2)) {
        PureShowInter(std::move(args), AdPlacements::InterstitialUnit2, nullptr);
        return;
    }
    Fail(args, kRewardFailKey);
    ShowNotReady();
}

void ShowAD::ShowIAD(ArgsPtr args) {
    const std::string& unit1 = AdPlacements::InterstitialUnit1;
    if (FromCappedNetwork(unit1)) {
        FbAdCtrl* cap = InterCap();
        if (cap && cap->CanPlay() && InterstitialReady(unit1)) {
            PureShowInter(std::move(args), unit1, [cap] { cap->ApplyPlay(); });
            return;
        }
    } else if (InterstitialReady(unit1)) {
        PureShowInter(std::move(args), unit1, nullptr);
        return;
    }
    if (InterstitialReady(AdPlacements::InterstitialUnit2)) {
        PureShowInter(std::move(args), AdPlacements::InterstitialUnit2, nullptr);
        return;
    }
    Fail(args, kInterFailKey);
}

void ShowAD::PureShowReward(ArgsPtr args, const std::string& adUnitId, std::function<void()> callback) {
    const std::string placement = Placement(args);
    auto answer = std::make_shared<Answer>(args);
    answer->args().Clear();
    // The handlers keep this command alive until the ad has reported back.
    auto self = std::static_pointer_cast<ShowAD>(shared_from_this());
    auto earned = [answer, callback = std::move(callback)](const std::string& unit) {
        if (answer->done()) return;
        if (callback) callback();
        answer->args().Set(kUnitKey, unit);
        (*answer)();
    };
    // Closed before its reward: the caller hears of a failure and grants nothing.
    auto closed = [answer](const std::string& unit) {
        if (answer->done()) return;
        answer->args().Set(kUnitKey, unit);
        answer->args().Set(kRewardFailKey, true);
        (*answer)();
    };
    auto failed = [answer, self](const std::string& unit, int code) {
        if (answer->done()) return;
        answer->args().Set(kUnitKey, unit);
        // Another rewarded ad still on screen: refused at once, without the alert.
        if (code == FullscreenAdManager::kBusyCode) {
            answer->args().Set(kRewardFailKey, true);
            (*answer)();
            return;
        }
        answer->args().Set(kRewardFailKey, code);
        (*answer)();
        self->ShowNotReady();
    };
    FullscreenAdManager* manager = FullscreenAdManager::Instance();
    if (!manager) {
        failed(adUnitId, 0);
        return;
    }
    manager->ShowRewarded(placement, adUnitId, nullptr, nullptr, closed, earned, failed);
}

void ShowAD::PureShowInter(ArgsPtr args, const std::string& adUnitId, std::function<void()> callback) {
    const std::string placement = Placement(args);
    auto answer = std::make_shared<Answer>(args);
    answer->args().Clear();
    auto closed = [answer, callback = std::move(callback)](const std::string& unit) {
        if (answer->done()) return;
        if (callback) callback();
        answer->args().Set(kUnitKey, unit);
        (*answer)();
    };
    auto failed = [answer](const std::string& unit, int /*code*/) {
        if (answer->done()) return;
        answer->args().Set(kUnitKey, unit);
        answer->args().Set(kInterFailKey, true);
        (*answer)();
    };
    FullscreenAdManager* manager = FullscreenAdManager::Instance();
    if (!manager || !manager->ShowInterstitial(placement, adUnitId, closed, failed)) {
        answer->args().Set(kInterFailKey, true);
        (*answer)();
    }
}

void ShowAD::ShowNotReady() const {
    if (!showAlert) return;
    ArgsPtr args = Args::New();
    args->Set(kAlertTitleKey, kAlertTitle);
    args->Set(kAlertMessageKey, kAlertMessage);
    AppFacade::ShowView(kAlertView, args);
}

}  // namespace Reward
