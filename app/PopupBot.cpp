#include "app/PopupBot.h"

#include <string>

#include "engine/core/Engine.h"
#include "reward/base/AppFacade.h"
#include "reward/base/ModuleBase.h"
#include "reward/views/CardReward.h"
#include "reward/views/DoubleReward.h"
#include "reward/views/Reward.h"
#include "reward/views/RewardCredit.h"
#include "reward/views/ViewNames.h"

namespace Ringfall {
namespace {

class CreditPrinter final : public Reward::ModuleBase {
public:
    std::FILE* out = nullptr;
    void OnInit() override {
        Subscribe(Reward::RewardCredit::kCreditedEvent, [this](Reward::ArgsPtr args) {
            if (!out || !args) return;
            std::fprintf(out, "credit: %.4f %s\n", args->Get<double>(Reward::RewardCredit::kAmountKey),
                         args->Get<std::string>(Reward::RewardCredit::kKindKey).c_str());
            std::fflush(out);
        });
    }
};

// A press only once the popup is on screen and the button takes it.
void Press(engine::Button* button) {
    if (button && button->IsActive() && button->IsInteractable()) button->Press();
}

void ClaimOpenPopups() {
    if (auto* plain = dynamic_cast<Reward::Reward*>(Reward::AppFacade::FindView(Reward::ViewNames::Reward)))
        Press(plain->claimButton.get());
    if (auto* twice =
            dynamic_cast<Reward::DoubleReward*>(Reward::AppFacade::FindView(Reward::ViewNames::DoubleReward)))
        Press(twice->claimButton.get());
    if (auto* cards =
            dynamic_cast<Reward::CardReward*>(Reward::AppFacade::FindView(Reward::ViewNames::CardReward))) {
        if (cards->picks == 0 && !cards->cards.empty() && cards->cards.front()) {
            if (auto* face = cards->cards.front()->GetComponent<Reward::CardFace>())
                if (face->isActiveAndEnabled()) face->OnTap();
        } else {
            Press(cards->collectButton.get());
        }
    }
}

}  // namespace

int InstallPopupBot(std::FILE* out) {
    Reward::AppFacade::RegisterModule<CreditPrinter>().out = out;
    return engine::Engine::AddHook(engine::FramePhase::EndFrame, [] { ClaimOpenPopups(); });
}

}  // namespace Ringfall
