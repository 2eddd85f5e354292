/*
 * Carries one reward popup from request to credit. PutData takes the amount that Start puts on the
 * labels, and Start then runs the count-down and the page load as two separate routines, so a page
 * that never loads does not hold up a claim. A claim that finds the view alive only sets the
 * multiplier and closes; OnDestroy does the paying. If the view is gone before the ad reports
 * back, the ad's callback pays from its own copies, so each claim is paid by one of the two and
 * not by both.
 */
#include "reward/views/WebViewReward.h"

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/core/RewardKeys.h"
#include "reward/core/RewardPopCmd.h"
#include "reward/core/ShowAD.h"
#include "reward/views/CoinFlyEffect.h"
#include "reward/views/PopupRules.h"
#include "reward/views/RewardCredit.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {
namespace {

// The lambda copies both values because the flight may land after the view that started it has
// been destroyed.
void FlyAndCredit(double dollars, const std::string& kind) {
    CoinFlyEffect::Fly(std::nullopt, [dollars, kind] { RewardCredit::Credit(dollars, kind); });
}

}  // namespace

// A page type stored as something other than a string throws on reading; that and an address
// refused by the check both come back as nullopt, so callers have a single failure to handle.
std::optional<std::string> WebViewReward::PageOf(const Args& request) {
    std::string page;
    try {
        page = request.Get<std::string>(RewardKeys::kPopType);
    } catch (const InvalidCastError&) {
        return std::nullopt;
    }
    if (!RewardPopCmd::IsPageAddress(page)) return std::nullopt;
    return page;
}

void WebViewReward::Awake() {
    // The click handlers hold a Ref and ask it again on each click, so a handler that outlives the
    // view does nothing instead of using a dead pointer.
    engine::Ref<WebViewReward> self(this);
    if (engine::Button* button = claimButton.get())
        button->onClick.Add([self] {
            if (WebViewReward* view = self.get()) view->GetOne();
        });
    if (engine::Button* button = doubleButton.get())
        button->onClick.Add([self] {
            if (WebViewReward* view = self.get()) view->GetDouble();
        });
    if (engine::GameObject* group = pageReadyGroup.get()) group->SetActive(false);
}

void WebViewReward::PutData(ArgsPtr args) {
    // The first request wins, because amount, kind and answer_ must all belong to the same one.
    // Null data takes this exit too and leaves the fields at their defaults.
    if (request || !args) {
        CommUtil::Log("WebViewReward: already holding a request; ignoring more data");
        return;
    }
    request = std::move(args);
    answer_ = PopupAnswer::Of(request);
    kind = request->Get<std::string>(RewardKeys::kSource);
    const double factor = PopupRules::FactorOf(*request);
    // A factor of -3, for example, is logged and becomes 0: both labels show 0 and a claim credits
    // 0, but the popup still opens and still answers.
    if (!PopupRules::Creditable(factor))
        CommUtil::Log("WebViewReward: an amount that is not finite or below 0 counts as 0");
    amount = static_cast<float>(PopupRules::Creditable(factor).value_or(0.0));
}

void WebViewReward::Start() {
    PanelView::Start();
    // The buttons are locked before the count-down starts, since the end of that routine is what
    // unlocks them.
    SetClaimsLive(false);
    StartRoutine(WaitSeveralSec(kCountdownSeconds));
    StartRoutine(InitWebView());
    if (ScrollCash* label = singleAmountLabel.get()) label->SetValue(amount);
    if (ScrollCash* label = doubleAmountLabel.get()) label->SetValue(2 * amount);
}

void WebViewReward::SetClaimsLive(bool live) {
    if (engine::Button* button = claimButton.get()) button->SetInteractable(live);
    if (engine::Button* button = doubleButton.get()) button->SetInteractable(live);
}

// With sec = 5 the label goes from "5s" down to "1s" over five one-second waits. "0s" is replaced
// by the ready text in the same step, as no wait lies between them. The label is looked up again
// each round because it may vanish during a wait.
engine::Routine WebViewReward::WaitSeveralSec(int sec) {
    countingDown_ = true;
    while (true) {
        if (engine::Text* label = countdownLabel.get()) label->SetText(std::to_string(sec) + kCountdownSuffix);
        if (sec <= 0) break;
        co_await engine::WaitForSeconds(1.f);
        --sec;
    }
    if (engine::Text* label = countdownLabel.get()) label->SetText(kReadyText);
    countingDown_ = false;
    // A claim already on its way keeps the buttons locked.
    if (!claiming_) SetClaimsLive(true);
}

engine::Routine WebViewReward::InitWebView() {
    CanvasWebView* page = host.get();
    if (!page) {
        CommUtil::Log("WebViewReward: no page host; the page stays empty");
        co_return;
    }
    const engine::RoutineHandle setup = page->Initialize();
    co_await setup;
    // This routine stops with the view; a view on its way out loads nothing either.
    page = host.get();
    const bool closing = AppFacade::FindView(path()) != this;
    if (!page || closing || !page->WebView()) co_return;
    // Each early exit here leaves only the page area empty; the count-down and the claims go on
    // without it.
    const std::optional<std::string> address = request ? PageOf(*request) : std::nullopt;
    if (!address) {
        CommUtil::Log("WebViewReward: the page address is not http or https; loading nothing");
        co_return;
    }
    subscribed_ = page->WebView();
    engine::Ref<WebViewReward> self(this);
    // The handler is added before LoadUrl so that the Started report, which shows the loading
    // indicator, cannot be missed.
    subscribed_->loadProgressChanged.Add([self](const engine::WebViewLoadProgress& progress) {
        if (WebViewReward* view = self.get()) view->OnLoadProgress(progress);
    });
    subscribed_->LoadUrl(*address);
}

void WebViewReward::OnLoadProgress(const engine::WebViewLoadProgress& progress) {
    if (progress.state == engine::WebViewLoadState::Started) {
        if (engine::GameObject* indicator = loadingIndicator.get()) indicator->SetActive(true);
        if (engine::Text* label = loadingLabel.get()) label->SetText(kLoadingText);
    } else if (progress.state == engine::WebViewLoadState::Finished) {
        if (engine::GameObject* indicator = loadingIndicator.get()) indicator->SetActive(false);
        if (engine::GameObject* group = pageReadyGroup.get()) group->SetActive(true);
    }
}

// The claim goes through whatever the interstitial reports, since the callback ignores its
// argument. That is why claiming_ is not reset here, unlike in GetDouble.
void WebViewReward::GetOne() {
    if (countingDown_ || claiming_) return;
    claiming_ = true;
    SetClaimsLive(false);
    // Amount and source are copied before the ad starts, as the callback cannot read them from a
    // view that has gone.
    const double dollars = amount;
    const std::string source = kind;
    engine::Ref<WebViewReward> self(this);
    CommUtil::ShowInterstitial(
        PopupRules::PlacementFor(kind, PopupRules::Step::Collect),
        [self, dollars, source](ArgsPtr) {
            if (WebViewReward* view = self.get()) {
                // The multiplier has to be set before Close, because OnDestroy reads it to work
                // out the credit.
                view->multiplier = 1;
                view->Close();
                return;
            }
            // The view went while the ad played: the claim still lands.
            FlyAndCredit(dollars, source);
        },
        true);
}

// Unlike GetOne, this pays only if the ad did not fail. With an amount of 1.5 both routes give 3:
// the callback uses the copied 2.0 * 1.5, and OnDestroy multiplies 1.5 by a multiplier of 2.
void WebViewReward::GetDouble() {
    if (countingDown_ || claiming_) return;
    claiming_ = true;
    SetClaimsLive(false);
    const double dollars = 2.0 * amount;
    const std::string source = kind;
    engine::Ref<WebViewReward> self(this);
    CommUtil::ShowRewarded(
        PopupRules::PlacementFor(kind, PopupRules::Step::Bonus),
        [self, dollars, source](ArgsPtr result) {
            WebViewReward* view = self.get();
            if (ShowAD::Failed(result)) {
                // No ad watched: the popup stays open and may be claimed again.
                if (view) {
                    // The buttons can go live at once: the count-down had already ended, or this
                    // claim would have been turned away at the top.
                    view->claiming_ = false;
                    view->SetClaimsLive(true);
                }
                return;
            }
            if (view) {
                view->multiplier = 2;
                view->Close();
                return;
            }
            FlyAndCredit(dollars, source);
        },
        true);
}

void WebViewReward::OnDestroy() {
    // The page's web view goes with its host; no progress reaches a view that is gone.
    subscribed_ = nullptr;
    // The multiplier is 0 without a claim, 1 after GetOne and 2 after GetDouble, so an amount of
    // 1.5 gives 0, 1.5 or 3.
    const double dollars = static_cast<double>(amount) * multiplier;
    // Closed without a claim: the flight still runs and credits 0.
    if (multiplier > 0) FlyAndCredit(dollars, kind);
    else CoinFlyEffect::Fly(std::nullopt, nullptr);
    // The answer is sent for unclaimed closes too, with 0 credited, and it does not wait for the
    // flight's callback.
    if (answer_) {
        ArgsPtr result = Args::New();
        result->Set(RewardKeys::kCredited, dollars);
        (*answer_)(result);
    }
    PanelView::OnDestroy();
}

void WebViewReward::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(ViewNames::WebViewReward), [](engine::GameObject& root) {
        engine::GameObject& content = ViewLayout::Content(root);
        engine::Image& panel = ViewLayout::Box("Panel", content.transform(), {0.05f, 0.1f}, {0.95f, 0.9f},
                                               engine::Color(0.12f, 0.12f, 0.18f, 1.f));
        auto& view = root.AddComponent<WebViewReward>();
        engine::GameObject& pageArea = ViewLayout::Area("Page", panel.transform(), {0.04f, 0.3f}, {0.96f, 0.96f});
        view.host = &pageArea.AddComponent<CanvasWebView>();
        engine::GameObject& indicator = ViewLayout::Area("Loading", panel.transform(), {0.f, 0.55f}, {1.f, 0.7f});
        view.loadingIndicator = &indicator;
        view.loadingLabel = &ViewLayout::Label("LoadingLabel", indicator.transform(), {0.f, 0.f}, {1.f, 1.f}, "", 44);
        // The indicator starts hidden in the template and appears on Started, whereas the
        // page-ready group is hidden by Awake and appears on Finished.
        indicator.SetActive(false);
        engine::GameObject& ready = ViewLayout::Area("PageReady", panel.transform(), {0.f, 0.24f}, {1.f, 0.3f});
        view.pageReadyGroup = &ready;
        ViewLayout::Label("ReadyLine", ready.transform(), {0.f, 0.f}, {1.f, 1.f}, "Look around, then claim", 36);
        view.countdownLabel = &ViewLayout::Label("Countdown", panel.transform(), {0.f, 0.18f}, {1.f, 0.24f}, "", 44);
        view.claimButton = &ViewLayout::Button("ClaimButton", panel.transform(), {0.06f, 0.03f}, {0.46f, 0.15f}, "",
                                               engine::Color(0.25f, 0.35f, 0.6f, 1.f));
        // Both claim buttons have an empty caption of their own; the child label carries the
        // amount that Start sets through its ScrollCash.
        engine::Text& single =
            ViewLayout::Label("Single", view.claimButton->transform(), {0.f, 0.f}, {1.f, 1.f}, "", 44);
        view.singleAmountLabel = &single.gameObject().AddComponent<ScrollCash>();
        view.doubleButton = &ViewLayout::Button("DoubleButton", panel.transform(), {0.54f, 0.03f}, {0.94f, 0.15f},
                                                "", engine::Color(0.9f, 0.55f, 0.15f, 1.f));
        engine::Text& twice =
            ViewLayout::Label("Double", view.doubleButton->transform(), {0.f, 0.f}, {1.f, 1.f}, "", 44);
        view.doubleAmountLabel = &twice.gameObject().AddComponent<ScrollCash>();
    });
}

}  // namespace Reward
