#pragma once
// Claim once, or double the amount: the first double ever is free, every later one needs a rewarded
// ad. It also shows the progress towards the first cash-out amount. One claim per popup: the first
// press locks both buttons until a failed rewarded ad gives them back. The request is answered at
// destruction.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tweenlib/ValueTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/base/ViewBase.h"
#include "reward/views/PopupAnswer.h"

namespace Reward {

class PlayerWallet;

class DoubleReward : public PanelView {
public:
    // Free doubles taken so far: 0 until the first one, then 1.
    inline static const std::string kFreeDoublesKey = "popup.freeDoubles";
    inline static const std::string kPayIconKind = "pay";
    static constexpr float kHintDelay = 3.f;
    static constexpr float kHintFade = 1.5f;

    engine::Ref<engine::Button> doubleButton, claimButton;
    engine::Ref<engine::Text> singleLabel, doubleLabel, doubleAmountLabel;
    engine::Ref<engine::Image> payIcon;
    engine::Ref<engine::Text> targetLabel, remainLabel, targetCopyLabel;
    double amount = 0;
    double doubleAmount = 0;
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::GameObject> progressGroup;
    engine::Ref<engine::Text> adHint;
    std::string flightTarget;
    std::string placement;
    engine::Ref<engine::GameObject> adBadge;
    std::string kind;
    PlayerWallet* wallet = nullptr;
    engine::tweenlib::TweenHandle fadeSequence;
    ArgsPtr request;

    static int FreeDoublesTaken();

    void PutData(ArgsPtr args) override;
    void OnDouble();
    void OnClaim();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetButtonsLive(bool live);
    // Opens the flight that credits `dollars` and closes the view (when still there) on arrival.
    void FlyAndCredit(double dollars, bool marksFreeDouble);

    PopupAnswerPtr answer_;
    // Shared with the flights, which may land after the view is gone.
    std::shared_ptr<double> pledged_ = std::make_shared<double>(0.0);
    bool claimed_ = false;
};

}  // namespace Reward
