/*
 * Pays a reward request in its single or its doubled amount. PutData has to come before Start,
 * since it stores the request, the source and the amount from which Start computes the labels and
 * the double. OnDouble and OnClaim lead to a coin flight, and the wallet is credited when the
 * flight arrives, from values the flight carries itself, so it can outlive the popup. The shared
 * pledged_ total grows as soon as a flight is opened, and OnDestroy reports that total to the
 * requester.
 */
#include "reward/views/DoubleReward.h"

#include <stdexcept>

#include "engine/core/Template.h"
#include "engine/tweenlib/Sequence.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/core/RewardKeys.h"
#include "reward/core/ShowAD.h"
#include "reward/views/CoinFlyEffect.h"
#include "reward/views/LocalCurrency.h"
#include "reward/views/PopupRules.h"
#include "reward/views/RewardCredit.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {
namespace {

// The request's source is appended, so each source gets an open event of its own.
const std::string kOpenEvent = "popup,double_open_";
const std::string kDoubleEvent = "popup,double_take";
const std::string kClaimEvent = "popup,double_claim";
const std::string kSinglePrefix = "Claim ";
const std::string kDoublePrefix = "Double ";
const std::string kRemainPrefix = "Only ";
const std::string kRemainSuffix = " more to cash out";
// The cash-out target is shown in whole units.
constexpr int kTargetDecimals = 0;

// Takes the raw pointer of a Ref, which is null when the template set no such label or the label
// is gone; the text is then dropped.
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// A player with nothing stored yet gets 0, which OnDouble takes as "the double is free".
int DoubleReward::FreeDoublesTaken() {
    return PrefsStore::GetInt(kFreeDoublesKey, 0);
}

// Each click goes through a Ref, so a press handled after the view is gone has no effect.
void DoubleReward::Awake() {
    engine::Ref<DoubleReward> self(this);
    if (engine::Button* button = doubleButton.get())
        button->onClick.Add([self] {
            if (DoubleReward* view = self.get()) view->OnDouble();
        });
    if (engine::Button* button = claimButton.get())
        button->onClick.Add([self] {
            if (DoubleReward* view = self.get()) view->OnClaim();
        });
}

void DoubleReward::PutData(ArgsPtr args) {
    // One popup serves one request. A second one must not replace the first, as amount, kind and
    // answer_ all belong to the request already held.
    if (request || !args) {
        CommUtil::Log("DoubleReward: already holding a request; ignoring more data");
        return;
    }
    request = std::move(args);
    answer_ = PopupAnswer::Of(request);
    // The source must be present as a string: it goes into the open event, the choice of ad
    // placement and the credit itself.
    kind = request->Get<std::string>(RewardKeys::kSource);
    try {
        wallet = &AppFacade::GetModule<PlayerWallet>();
    } catch (const std::out_of_range&) {
        wallet = nullptr;
    }
    const double factor = PopupRules::FactorOf(*request);
    // Creditable gives an empty optional for an unusable factor, and value_or below then makes the
    // amount 0. The popup still opens and can be claimed, so the requester still gets its answer.
    if (!PopupRules::Creditable(factor))
        CommUtil::Log("DoubleReward: an amount that is not finite or below 0 counts as 0");
    amount = PopupRules::RoundAmount(PopupRules::Creditable(factor).value_or(0.0));
    EventRecorder::Record(kOpenEvent + kind, false);
}

void DoubleReward::Start() {
    PanelView::Start();
    const double cash = PlayerWallet::Cash();
    // No cash-out option in the configuration means no target.
    std::optional<double> target;
    // Option 0 is the first cash-out amount. When the configuration has none, target stays empty
    // and the progress group is hidden further down.
    try {
        target = RemoteConfigModule::CashOutAmount(0);
    } catch (const std::out_of_range&) {
        CommUtil::Log("DoubleReward: no cash-out amount configured; hiding the progress");
    }
    // With a target of 100 and a cash of 40 the remaining sum is 60. At 100 or more in cash it is
    // 0 or negative, and the progress is hidden just as it is without a target.
    const double remaining = target ? *target - cash : 0.0;
    if (target && remaining > 0)
        SetText(targetLabel.get(), LocalCurrency::FormatMoney(*target, kTargetDecimals));
    // Read before any button can be pressed, so the hint shows what a double will cost: nothing
    // while the stored count is 0, an ad afterwards.
    const bool costsAd = FreeDoublesTaken() != 0;
    if (engine::Text* hint = adHint.get()) hint->gameObject().SetActive(costsAd);
    // OnDouble pays this stored value, so the button's label and the credit agree: an amount of
    // 1.25 gives 2.5.
    doubleAmount = 2 * amount;
    SetText(singleLabel.get(), kSinglePrefix + LocalCurrency::FormatMoney(amount));
    SetText(doubleLabel.get(), kDoublePrefix + LocalCurrency::FormatMoney(doubleAmount));
    SetText(doubleAmountLabel.get(), LocalCurrency::FormatMoney(doubleAmount));
    // The fade holds its own Ref, because the label may be destroyed while the tween still runs.
    // After 3 seconds it takes the alpha from 1 to 0.5 over 1.5 seconds and leaves the other
    // colour channels as they are.
    engine::Ref<engine::Text> hint(adHint.get());
    fadeSequence = engine::tweenlib::Sequence()
                       .AppendInterval(kHintDelay)
                       .Append(1.f, 0.5f, kHintFade,
                               [hint](float alpha) {
                                   if (engine::Text* text = hint.get()) {
                                       engine::Color color = text->color();
                                       color.a = alpha;
                                       text->SetColor(color);
                                   }
                               })
                       .Play();
    fadeSequence->SetTarget(this);
    flightTarget = CoinFlyEffect::kCashTarget;
    if (target && remaining > 0) {
        if (engine::Image* icon = payIcon.get())
            icon->SetSprite(LocalCurrency::Instance().GetMainSprite(kPayIconKind));
        SetText(remainLabel.get(), kRemainPrefix + LocalCurrency::FormatMoney(remaining) + kRemainSuffix);
        // Copies the finished text, so it has to follow the formatting of targetLabel above, which
        // ran under the same condition.
        if (targetCopyLabel && targetLabel) targetCopyLabel->SetText(targetLabel->text());
        // The fill is the share already earned: 40 of 100 gives 0.4. Since remaining is above 0
        // here, the share stays below 1 for a positive target.
        if (engine::GameObject* bar = progressBar.get())
            if (auto* image = bar->GetComponent<engine::Image>())
                image->SetFillAmount(static_cast<float>(cash / *target));
        SetShown(adBadge.get(), costsAd);
    } else {
        SetShown(progressGroup.get(), false);
    }
}

// Only changes what can be pressed. The refusal of a second claim rests on claimed_, so the two
// are set and reset together.
void DoubleReward::SetButtonsLive(bool live) {
    if (engine::Button* button = doubleButton.get()) button->SetInteractable(live);
    if (engine::Button* button = claimButton.get()) button->SetInteractable(live);
}

// The pledge is raised before the flight starts, because the popup may be destroyed before the
// coins land and OnDestroy must already count the sum.
void DoubleReward::FlyAndCredit(double dollars, bool marksFreeDouble) {
    const std::string source = kind;
    std::shared_ptr<double> pledged = pledged_;
    *pledged += dollars;
    engine::Ref<DoubleReward> self(this);
    // The amount and the source are captured by value, so the credit does not depend on the view;
    // only the Close does.
    CoinFlyEffect::Fly(std::nullopt, [self, dollars, source, marksFreeDouble] {
        RewardCredit::Credit(dollars, source);
        if (marksFreeDouble) PrefsStore::SetInt(kFreeDoublesKey, 1);
        if (DoubleReward* view = self.get()) view->Close();
    });
}

// Sets claimed_ before anything else, so a second press, or a press on the other button, returns
// at once while an ad or a flight is under way.
void DoubleReward::OnDouble() {
    if (claimed_) return;
    claimed_ = true;
    SetButtonsLive(false);
    placement = PopupRules::PlacementFor(kind, PopupRules::Step::Bonus);
    // The free path needs no ad: it opens the flight and closes the popup at once, leaving the
    // coins to land without it. The Close inside the flight then acts only if the view is still
    // there.
    if (FreeDoublesTaken() == 0) {
        FlyAndCredit(doubleAmount, true);
        EventRecorder::Record(kDoubleEvent, false);
        Close();
        return;
    }
    const double dollars = doubleAmount;
    const std::string source = kind;
    std::shared_ptr<double> pledged = pledged_;
    engine::Ref<DoubleReward> self(this);
    // The doubled amount is paid only after the ad reports success. The callback carries its own
    // copies, since the view may be destroyed while the ad plays.
    CommUtil::ShowRewarded(
        placement,
        [self, dollars, source, pledged](ArgsPtr result) {
            DoubleReward* view = self.get();
            if (ShowAD::Failed(result)) {
                // No ad watched: the popup stays open and may be claimed again.
                if (view) {
                    view->claimed_ = false;
                    view->SetButtonsLive(true);
                }
                return;
            }
            // Recorded after the failure check, so a failed ad does not count as a double taken.
            EventRecorder::Record(kDoubleEvent, false);
            if (view) {
                // With the view still present the popup stays open, its buttons locked, until the
                // coins land and the flight closes it.
                view->FlyAndCredit(dollars, false);
                return;
            }
            // The popup went while the ad played: the reward still lands.
            *pledged += dollars;
            // Like the flight in FlyAndCredit, but with no view left to close and no free double
            // to mark.
            CoinFlyEffect::Fly(std::nullopt, [dollars, source] { RewardCredit::Credit(dollars, source); });
        },
        true);
}

// Shares claimed_ with OnDouble, so a popup pays either the single or the double amount, not both.
void DoubleReward::OnClaim() {
    if (claimed_) return;
    claimed_ = true;
    SetButtonsLive(false);
    placement = PopupRules::PlacementFor(kind, PopupRules::Step::Collect);
    const double dollars = amount;
    const std::string source = kind;
    std::shared_ptr<double> pledged = pledged_;
    engine::Ref<DoubleReward> self(this);
    // The callback ignores its argument: unlike the rewarded ad in OnDouble, the outcome of the
    // interstitial does not decide whether the amount is paid.
    CommUtil::ShowInterstitial(
        placement,
        [self, dollars, source, pledged](ArgsPtr) {
            if (DoubleReward* view = self.get()) {
                view->FlyAndCredit(dollars, false);
                return;
            }
            *pledged += dollars;
            CoinFlyEffect::Fly(std::nullopt, [dollars, source] { RewardCredit::Credit(dollars, source); });
        },
        true);
    // Recorded once the interstitial has been requested, without waiting for the coins to land.
    EventRecorder::Record(kClaimEvent, false);
}

// The fade is stopped first, since it belongs to this view, and the base class cleans up last,
// after the requester has its answer.
void DoubleReward::OnDestroy() {
    engine::tweenlib::Tweens::Kill(fadeSequence);
    // Closing the first popup uses up the free double even when the single amount was claimed, so
    // later popups ask for an ad.
    if (FreeDoublesTaken() == 0) PrefsStore::SetInt(kFreeDoublesKey, 1);
    // The answer goes out however the popup ended. If nothing was claimed, the credited sum is 0.
    if (answer_) {
        ArgsPtr result = Args::New();
        result->Set(RewardKeys::kCredited, *pledged_);
        (*answer_)(result);
    }
    PanelView::OnDestroy();
}

void DoubleReward::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(ViewNames::DoubleReward), [](engine::GameObject&
                                                                                           root) {
        engine::GameObject& content = ViewLayout::Content(root);
        engine::Image& panel = ViewLayout::Box("Panel", content.transform(), {0.08f, 0.25f}, {0.92f, 0.75f},
                                               engine::Color(0.12f, 0.12f, 0.18f, 1.f));
        // Awake hooks only buttons that are already set, so the references assigned below must be
        // in place before it runs.
        auto& view = root.AddComponent<DoubleReward>();
        ViewLayout::Label("Title", panel.transform(), {0.f, 0.86f}, {1.f, 0.98f}, "Lucky reward!", 60);
        view.doubleAmountLabel =
            &ViewLayout::Label("DoubleAmount", panel.transform(), {0.f, 0.68f}, {1.f, 0.86f}, "", 90);
        engine::GameObject& group =
            ViewLayout::Area("Progress", panel.transform(), {0.05f, 0.42f}, {0.95f, 0.66f});
        view.progressGroup = &group;
        view.targetLabel = &ViewLayout::Label("Target", group.transform(), {0.6f, 0.6f}, {1.f, 1.f}, "", 40);
        view.targetCopyLabel =
            &ViewLayout::Label("TargetCopy", group.transform(), {0.f, 0.6f}, {0.4f, 1.f}, "", 40);
        engine::Image& icon =
            ViewLayout::Box("PayIcon", group.transform(), {0.42f, 0.6f}, {0.58f, 1.f}, engine::Color::white);
        view.payIcon = &icon;
        ViewLayout::Box("Track", group.transform(), {0.f, 0.35f}, {1.f, 0.55f},
                        engine::Color(0.2f, 0.2f, 0.25f, 1.f));
        // Lies exactly over Track, so the part the fill does not cover leaves the track visible.
        // The Filled type is what lets Start show progress through SetFillAmount.
        engine::Image& bar = ViewLayout::Box("Bar", group.transform(), {0.f, 0.35f}, {1.f, 0.55f},
                                             engine::Color(0.95f, 0.75f, 0.2f, 1.f));
        bar.SetType(engine::Image::Type::Filled);
        bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
        view.progressBar = &bar.gameObject();
        view.remainLabel = &ViewLayout::Label("Remain", group.transform(), {0.f, 0.f}, {1.f, 0.3f}, "", 36);
        // Created without a text of its own; DoubleLabel below covers the whole button and gives
        // Start a label to write the amount into.
        view.doubleButton = &ViewLayout::Button("DoubleButton", panel.transform(), {0.15f, 0.2f},
                                                {0.85f, 0.38f}, "", engine::Color(0.9f, 0.55f, 0.15f, 1.f));
        view.doubleLabel =
            &ViewLayout::Label("DoubleLabel", view.doubleButton->transform(), {0.f, 0.f}, {1.f, 1.f}, "", 48);
        view.adBadge = &ViewLayout::Box("AdBadge", view.doubleButton->transform(), {0.85f, 0.6f}, {1.f, 1.f},
                                        engine::Color(0.9f, 0.2f, 0.2f, 1.f))
                            .gameObject();
        view.adHint = &ViewLayout::Label("AdHint", panel.transform(), {0.f, 0.14f}, {1.f, 0.2f},
                                         "Watch a video to double", 32);
        view.claimButton = &ViewLayout::Button("ClaimButton", panel.transform(), {0.3f, 0.02f}, {0.7f, 0.13f},
                                               "", engine::Color(0.25f, 0.35f, 0.6f, 1.f));
        view.singleLabel =
            &ViewLayout::Label("SingleLabel", view.claimButton->transform(), {0.f, 0.f}, {1.f, 1.f}, "", 40);
    });
}

}  // namespace Reward
