/*
 * Plays the user's part on the reward popups, one small step per frame. An end-of-frame hook looks
 * up each known view by name and presses whatever button is ready, so a popup that needs several
 * steps is finished over several frames, with no state kept here between them. Apart from that, a
 * module listens to the reward layer's events, counting level wins and printing credits.
 */
#include "app/PopupBot.h"

#include <string>

#include "engine/core/Engine.h"
#include "reward/base/AppFacade.h"
#include "reward/base/ModuleBase.h"
#include "reward/base/ObjectRegistry.h"
#include "reward/core/CmdNames.h"
#include "reward/core/WebBridge.h"
#include "reward/views/CardReward.h"
#include "reward/views/DoubleReward.h"
#include "reward/views/FloatRewardLayer.h"
#include "reward/views/FloatingReward.h"
#include "reward/views/Guide.h"
#include "reward/views/Reward.h"
#include "reward/views/RewardCredit.h"
#include "reward/views/ViewNames.h"
#include "reward/views/WebViewReward.h"

namespace Ringfall {
namespace {

// Shared by the module that counts and LevelWinsHeard(), which can therefore be asked without
// finding the module.
int g_levelWins = 0;

// The stream is assigned from outside once the module is registered, so the credit handler checks
// it for null before printing.
class CreditPrinter final : public Reward::ModuleBase {
public:
    std::FILE* out = nullptr;
    void OnInit() override {
        g_levelWins = 0;
        Subscribe(Reward::CmdNames::LevelWin, [](Reward::ArgsPtr) { ++g_levelWins; });
        Subscribe(Reward::RewardCredit::kCreditedEvent, [this](Reward::ArgsPtr args) {
            if (!out || !args) return;
            std::fprintf(out, "credit: %.4f %s\n", args->Get<double>(Reward::RewardCredit::kAmountKey),
                         args->Get<std::string>(Reward::RewardCredit::kKindKey).c_str());
            // Flushed per line, so a reader on a pipe sees each credit at once and none is left in
            // the buffer if the run is cut short.
            std::fflush(out);
        });
    }
};

// A press only once the popup is on screen and the button takes it.
void Press(engine::Button* button) {
    // Null, hidden and disabled buttons are all ignored, which lets callers offer the same button
    // every frame until it is ready.
    if (button && button->IsActive() && button->IsInteractable()) button->Press();
}

// Null both when no such view is found and when the view is of another type.
template <class T>
T* Open(const std::string& name) {
    return dynamic_cast<T*>(Reward::AppFacade::FindView(name));
}

// A guide step is taken where it waits: on its target when it has a target action, else on the view.
void TakeGuideStep() {
    auto* guide = Open<Reward::Guide>(Reward::ViewNames::Guide);
    if (!guide || !guide->step || !guide->isActiveAndEnabled()) return;
    if (guide->step->targetAction) {
        // The target is pressed only once the guide has hooked it; before that the press would run
        // the button without the guide noticing, so the step waits for a later frame.
        if (!guide->targetHooked()) return;
        engine::GameObject* target = Reward::ObjectRegistry::Find(guide->step->targetName);
        if (target) Press(target->GetComponent<engine::Button>());
    } else {
        Press(guide->panelButton.get());
    }
}

// A floating reward over the game is tapped as soon as it shows; its popup is claimed on a later frame.
void TapFloatingRewards() {
    auto* layer = Open<Reward::FloatRewardLayer>(Reward::ViewNames::FloatReward);
    if (!layer) return;
    if (auto* floating = layer->gameObject().GetComponentInChildren<Reward::FloatingReward>(true)) {
        // At most one of the two is tapped per call, the bubble first.
        if (floating->bubble && floating->bubble->gameObject().activeInHierarchy())
            floating->bubble->OnClicked();
        else if (floating->parachute && floating->parachute->gameObject().activeInHierarchy())
            floating->parachute->OnClicked();
    }
    if (Reward::FloatBtn* countDown = layer->countDown.get(); countDown && countDown->claimable) countDown->OnClick();
}

}  // namespace

int LevelWinsHeard() {
    return g_levelWins;
}

void ClaimOpenPopups() {
    using Reward::ViewNames;
    // The guide goes first, since its step may open one of the panels that are closed further down
    // in the same call.
    TakeGuideStep();
    TapFloatingRewards();
    if (auto* plain = dynamic_cast<Reward::Reward*>(Reward::AppFacade::FindView(Reward::ViewNames::Reward)))
        Press(plain->claimButton.get());
    // While no free double has been taken the double button is pressed; from a count of 1 on, the
    // claim button is.
    if (auto* twice =
            dynamic_cast<Reward::DoubleReward*>(Reward::AppFacade::FindView(Reward::ViewNames::DoubleReward)))
        Press(Reward::DoubleReward::FreeDoublesTaken() == 0 ? twice->doubleButton.get()
                                                            : twice->claimButton.get());
    if (auto* cards =
            dynamic_cast<Reward::CardReward*>(Reward::AppFacade::FindView(Reward::ViewNames::CardReward))) {
        // Picking and collecting fall in different calls: with picks at 0 the first card is
        // tapped, and once picks has changed the else branch presses collect. An empty card list
        // also goes straight to collect.
        if (cards->picks == 0 && !cards->cards.empty() && cards->cards.front()) {
            if (auto* face = cards->cards.front()->GetComponent<Reward::CardFace>())
                if (face->isActiveAndEnabled()) face->OnTap();
        } else {
            Press(cards->collectButton.get());
        }
    }
    if (auto* page = Open<Reward::WebViewReward>(ViewNames::WebViewReward)) Press(page->claimButton.get());
    // Side panels and the page a guide step opens (its target's own action) would stay over the game.
    for (const std::string* side : {&ViewNames::Props, &ViewNames::Setting, &ViewNames::RateApp})
        if (Reward::AppFacade::IsViewOpen(*side)) Reward::AppFacade::CloseView(*side);
    if (Reward::WebBridge* bridge = Reward::WebBridge::Instance(); bridge && bridge->pageView())
        bridge->ClosePage();
}

int InstallPopupBot(std::FILE* out) {
    // The hook captures nothing and finds the views afresh each frame, so it holds no pointer to a
    // view that has since closed. The stream stays the caller's and must outlive the module.
    Reward::AppFacade::RegisterModule<CreditPrinter>().out = out;
    return engine::Engine::AddHook(engine::FramePhase::EndFrame, [] { ClaimOpenPopups(); });
}

}  // namespace Ringfall
