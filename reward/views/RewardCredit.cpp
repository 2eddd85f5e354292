/*
 * Checks an amount, adds it to the wallet and then announces it; a refused amount returns 0 before
 * either step.
 */
#include "reward/views/RewardCredit.h"

#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/core/PlayerWallet.h"
#include "reward/views/PopupRules.h"

namespace Reward {

double RewardCredit::Credit(double dollars, const std::string& sourceKind) {
    const std::optional<double> amount = PopupRules::Creditable(dollars);
    if (!amount) {
        CommUtil::Log("RewardCredit: refusing an amount that is not finite or below 0 (" + sourceKind + ")");
        return 0.0;
    }
    // The wallet takes a float, while the event and the return value keep the double. An amount of
    // 0 is also announced.
    PlayerWallet::AddCash(static_cast<float>(*amount));
    ArgsPtr args = Args::New();
    args->Set(kAmountKey, *amount);
    args->Set(kKindKey, sourceKind);
    AppFacade::Emit(kCreditedEvent, args);
    return *amount;
}

}  // namespace Reward
