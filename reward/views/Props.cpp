/*
 * Runs the power-up panel, whose count lives in PlayerWallet rather than in the view. Each change
 * goes to the wallet first and UpdateCount then redraws from it. Using a power-up is a one-way
 * path that ends in Close, while the ad path can be repeated once its answer is in. Two flags
 * guard these paths: used_ stays set, adOut_ is cleared by the ad's answer.
 */
#include "reward/views/Props.h"

#include <stdexcept>

#include "engine/core/Template.h"
#include "engine/tweenlib/Sequence.h"
#include "engine/ui/Image.h"
#include "game/PlayerController.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/base/EventRecorder.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/ShowAD.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {

std::string Props::ButtonLine(int count) {
    return "Use now (" + std::to_string(count) + ")";
}

std::string Props::RemainLine(int count) {
    return "You have " + std::to_string(count) + (count == 1 ? " power-up" : " power-ups");
}

void Props::Awake() {
    // A lookup that throws out_of_range leaves _profile null, and the rest of Awake still runs.
    try {
        _profile = &AppFacade::GetModule<PlayerWallet>();
    } catch (const std::out_of_range&) {
        _profile = nullptr;
    }
    UpdateCount();
    engine::Ref<Props> self(this);
    // The outer lambda may capture self by reference because it is used only inside Awake. The
    // click handler outlives Awake, so it takes its own copies of the Ref and the member pointer.
    auto wire = [&self](engine::Button* button, void (Props::*click)()) {
        if (button)
            button->onClick.Add([self, click] {
                if (Props* view = self.get()) (view->*click)();
            });
    };
    wire(btnUse.get(), &Props::ClickUseNow);
    wire(btnAd.get(), &Props::ClickFree);
    wire(btnClose.get(), &Props::ClickClose);
}

void Props::UpdateCount() {
    const int count = PlayerWallet::Props();
    if (engine::Text* text = btnText.get()) text->SetText(ButtonLine(count));
    if (engine::Text* text = remainTxt.get()) text->SetText(RemainLine(count));
    // At a count of 0 only the pointing hand goes away. The use button stays clickable, and
    // ClickUseNow answers such a click by shaking the ad button.
    if (engine::GameObject* hand = handGuide.get()) hand->SetActive(count > 0);
}

void Props::ClickUseNow() {
    // Pressed again while the panel fades out: one power-up per panel.
    if (used_) return;
    const int count = PlayerWallet::Props();
    if (count <= 0) {
        engine::Button* ad = btnAd.get();
        // A running shake must end before another starts: rest is read from the button's current
        // position, and reading it in mid-shake would make the displaced spot the new resting
        // place.
        if (!ad || (shake_ && shake_->IsActive())) return;
        engine::Ref<engine::Transform> target(&ad->transform());
        const engine::Vector3 rest = ad->transform().localPosition();
        shake_ = engine::tweenlib::Shake(
            kShakeSeconds, {kShakeStrength, 0.f, 0.f}, kShakeVibrato, 0.f, false,
            [target, rest](engine::tweenlib::ShakeOffset offset) {
                // Offsets are added to the fixed rest position, not to the last one, so they do
                // not add up from step to step.
                if (engine::Transform* t = target.get())
                    t->SetLocalPosition(rest + engine::Vector3(offset.x, offset.y, offset.z));
            });
        shake_->SetTarget(this);
        return;
    }
    // Set before the wallet is touched, so a second click during the closing fade cannot spend
    // another power-up.
    used_ = true;
    if (engine::Button* use = btnUse.get()) use->SetInteractable(false);
    // Must come before UpdateCount, which reads the wallet again. With 3 held, the wallet goes to
    // 2 and the labels show 2.
    PlayerWallet::SetProps(count - 1);
    UpdateCount();
    Kestrune::PlayerController::SetUserProps(true);
    EventRecorder::Record(kUseEvent, false);
    Close();
}

void Props::ClickFree() {
    if (adOut_) return;
    // Blocks a second ad request until the answer below clears it, even if the click does not come
    // through the button.
    adOut_ = true;
    if (engine::Button* ad = btnAd.get()) ad->SetInteractable(false);
    engine::Ref<Props> self(this);
    CommUtil::ShowRewarded(
        kPlacement,
        [self](ArgsPtr result) {
            // The count read now: a use meanwhile is not undone by a stale count.
            if (!ShowAD::Failed(result)) PlayerWallet::SetProps(PlayerWallet::Props() + 1);
            // The power-up has been added by now; from here on only the panel's own state is
            // touched, and that needs a live view.
            Props* view = self.get();
            if (!view) return;
            view->adOut_ = false;
            if (engine::Button* ad = view->btnAd.get()) ad->SetInteractable(true);
            view->UpdateCount();
        },
        true);
}

void Props::ClickClose() {
    Close();
}

void Props::OnDestroy() {
    // Stops the shake before the base class tears the panel down.
    engine::tweenlib::Tweens::Kill(shake_);
    PanelView::OnDestroy();
}

void Props::RegisterTemplate() {
    engine::Templates::Register(AppFacade::ResourcePathOf(ViewNames::Props), [](engine::GameObject& root) {
        engine::GameObject& content = ViewLayout::Content(root);
        engine::Image& panel = ViewLayout::Box("Panel", content.transform(), {0.1f, 0.3f}, {0.9f, 0.7f},
                                               engine::Color(0.12f, 0.12f, 0.18f, 1.f));
        auto& view = root.AddComponent<Props>();
        ViewLayout::Label("Title", panel.transform(), {0.f, 0.8f}, {1.f, 0.98f}, "Invincible ball", 60);
        view.remainTxt = &ViewLayout::Label("Remain", panel.transform(), {0.f, 0.62f}, {1.f, 0.78f}, "", 44);
        view.btnUse = &ViewLayout::Button("UseButton", panel.transform(), {0.2f, 0.4f}, {0.8f, 0.58f}, "",
                                          engine::Color(0.2f, 0.58f, 0.3f, 1.f));
        // The button gets an empty caption and this separate label, so that UpdateCount can
        // rewrite the text with the current count.
        view.btnText =
            &ViewLayout::Label("UseLabel", view.btnUse->transform(), {0.f, 0.f}, {1.f, 1.f}, "", 44);
        view.handGuide =
            &ViewLayout::Label("Hand", panel.transform(), {0.8f, 0.4f}, {0.95f, 0.58f}, "<", 60).gameObject();
        view.btnAd = &ViewLayout::Button("AdButton", panel.transform(), {0.2f, 0.18f}, {0.8f, 0.36f},
                                         "Get one free", engine::Color(0.9f, 0.55f, 0.15f, 1.f));
        view.btnClose = &ViewLayout::Button("CloseButton", panel.transform(), {0.35f, 0.03f}, {0.65f, 0.14f},
                                            "Close", engine::Color(0.3f, 0.3f, 0.35f, 1.f));
    });
}

}  // namespace Reward
