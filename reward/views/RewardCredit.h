#pragma once
// The one place a reward popup's money reaches the wallet: an amount that is not finite or is
// below 0 is logged and credited as 0. Each credit is announced on the hub with its amount and
// source kind, for whoever reports credits.
#include <string>

namespace Reward {

class RewardCredit {
public:
    RewardCredit() = delete;
    inline static const std::string kCreditedEvent = "reward.credited";
    // Keys of the event: the US dollars (double) and the request's source kind.
    inline static const std::string kAmountKey = "amount";
    inline static const std::string kKindKey = "kind";

    // The amount credited.
    static double Credit(double dollars, const std::string& sourceKind);
};

}  // namespace Reward
