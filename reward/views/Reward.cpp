/*
 * Takes one reward request, shows its amount and pays it out after a claim. PutData stores the
 * request, its answer and the amount; OnClaim passes copies of these through the interstitial and
 * the coin flight to RewardCredit. The claimed_ flag decides who answers the caller: the end of
 * the flight once it is set, otherwise OnDestroy.
 */
#include "reward/views/Reward.h"

#include "engine/core/Template.h"
#include "engine/tweenlib/Sequence.h"
#include "engine/ui/Image.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/core/CmdNames.h"
#include "reward/core/RewardKeys.h"
#include "reward/views/CoinFlyEffect.h"
#include "reward/views/PopupRules.h"
#include "reward/views/RewardCredit.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {
namespace {

// Wraps the credited dollars as the result given to the caller; 0 stands for a popup closed
// without a claim.
ArgsPtr CreditedResult(double dollars) {
    ArgsPtr result = Args::New();
    result->Set(RewardKeys::kCredited, dollars);
    return result;
}

}  // namespace

void Reward::Awake() {
    engine::Ref<Reward> self(this);
    if (engine::Button* claim = claimButton.get())
        claim->onClick.Add([self] {
            if (Reward* view = self.get()) view->OnClaim();
        });
}

void Reward::PutData(ArgsPtr args) {
    // A second request must not take over the first one's answer.
    if (request || !args) {
        CommUtil::Log("Reward: already holding a request; ignoring more data");
        return;
    }
    request = std::move(args);
    // Shared ownership lets the claim's callbacks hold the answer after this view is destroyed.
    answer_ = PopupAnswer::Of(request);
    kind_ = request->Get<std::string>(RewardKeys::kSource);
    const double factor = PopupRules::FactorOf(*request);
    if (!PopupRules::Creditable(factor))
        CommUtil::Log("Reward: an amount that is not finite or below 0 counts as 0");
    // A factor of -2 or NaN has no creditable value and becomes 0; the popup still opens and can
    // be claimed.
    amount = static_cast<float>(PopupRules::Creditable(factor).value_or(0.0));
    ScrollCash* label = amountLabel.get();
    if (!label) return;
    // Rolls the label to 0 first, so that the amount set later counts up from there.
    label->SetValue(0.f);
    engine::Ref<ScrollCash> target(label);
    const float shown = amount;
    auto scale = [target](float s) {
        if (ScrollCash* l = target.get()) l->transform().SetLocalScale(engine::Vector3(s, s, s));
    };
    // After 0.3 seconds the label starts rolling to the amount while it grows to 1.2 for one
    // second, then shrinks back in 0.2 seconds: 1.5 seconds in all.
    sequence_ = engine::tweenlib::Sequence()
                    .AppendInterval(kRollDelay)
                    .AppendCallback([target, shown] {
                        if (ScrollCash* l = target.get()) l->SetValue(shown);
                    })
                    .Append(1.f, 1.2f, 1.f, scale)
                    .Append(1.2f, 1.f, 0.2f, scale)
                    .Play();
    sequence_->SetTarget(this);
}

void Reward::OnClaim() {
    if (claimed_) return;
    // Set before the ad is requested. It stops a second claim, and it keeps OnDestroy from
    // answering 0 while the credit is still on its way.
    claimed_ = true;
    if (engine::Button* claim = claimButton.get()) claim->SetInteractable(false);
    // By value: the answer comes after the view may be gone, and the credit still happens.
    const double dollars = amount;
    const std::string kind = kind_;
    // Without a request there is no answer to share; an empty one lets the flight's callback call
    // it without a check.
    PopupAnswerPtr answer = answer_ ? answer_ : std::make_shared<PopupAnswer>(nullptr);
    engine::Ref<Reward> self(this);
    CommUtil::ShowInterstitial(
        AdPlacements::Popup,
        [self, dollars, kind, answer](ArgsPtr) {
            // The ad's result is not looked at, so the claim goes on however the ad ended. The
            // view closes before the coins fly, and the flight's callback therefore uses only the
            // copied values.
            if (Reward* view = self.get()) view->Close();
            CoinFlyEffect::Fly(std::nullopt, [dollars, kind, answer] {
                // The order matters: the credit is made first, so the RewardClaimed event and the
                // caller's answer both follow it, and the answer carries the sum that was really
                // credited.
                const double credited = RewardCredit::Credit(dollars, kind);
                AppFacade::Emit(CmdNames::RewardClaimed);
                (*answer)(CreditedResult(credited));
            });
        },
        false);
}

void Reward::OnDestroy() {
    // Stops the sequence, whose steps would otherwise go on scaling the label.
    engine::tweenlib::Tweens::Kill(sequence_);
    // Closed without a claim: the caller still hears back, with nothing credited.
    if (!claimed_ && answer_) (*answer_)(CreditedResult(0.0));
    PanelView::OnDestroy();
}

void Reward::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(ViewNames::Reward), [](engine::GameObject& root) {
        engine::GameObject& content = ViewLayout::Content(root);
        engine::Image& panel = ViewLayout::Box("Panel", content.transform(), {0.1f, 0.3f}, {0.9f, 0.7f},
                                               engine::Color(0.12f, 0.12f, 0.18f, 1.f));
        ViewLayout::Label("Title", panel.transform(), {0.f, 0.78f}, {1.f, 0.98f}, "Congratulations!", 60);
        engine::Text& amountText =
            ViewLayout::Label("Amount", panel.transform(), {0.f, 0.4f}, {1.f, 0.75f}, "", 96);
        // ScrollCash sits on the same object as the text, because it finds its Text there in its
        // own Awake.
        auto& label = amountText.gameObject().AddComponent<ScrollCash>();
        auto& view = root.AddComponent<Reward>();
        view.amountLabel = &label;
        view.claimButton = &ViewLayout::Button("ClaimButton", panel.transform(), {0.25f, 0.08f},
                                               {0.75f, 0.3f}, "Claim", engine::Color(0.2f, 0.58f, 0.3f, 1.f));
    });
}

}  // namespace Reward
