#pragma once
// The plain claim popup: the amount rolls up, the claim button shows an interstitial, then coins fly
// to the cash display and the amount is credited on their arrival. The request is answered once:
// after the credit, or at destruction when the popup closes unclaimed.
#include <string>

#include "engine/tweenlib/ValueTween.h"
#include "engine/ui/Button.h"
#include "reward/base/ViewBase.h"
#include "reward/views/PopupAnswer.h"
#include "reward/views/ScrollTextBase.h"

namespace Reward {

class Reward : public PanelView {
public:
    static constexpr float kRollDelay = 0.3f;

    engine::Ref<ScrollCash> amountLabel;
    engine::Ref<engine::Button> claimButton;
    float amount = 0.f;
    ArgsPtr request;

    void PutData(ArgsPtr args) override;
    void OnClaim();
    bool claimed() const { return claimed_; }

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    PopupAnswerPtr answer_;
    std::string kind_;
    engine::tweenlib::TweenHandle sequence_;
    bool claimed_ = false;
};

}  // namespace Reward
