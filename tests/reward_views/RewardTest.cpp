#include "reward/views/Reward.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../reward_core/HubProbe.h"
#include "PopupFixture.h"
#include "reward/core/CmdNames.h"
#include "reward/core/PlayerWallet.h"
#include "reward/views/RewardCredit.h"
#include "reward/views/ViewNames.h"

using Reward::PlayerWallet;
using Reward::ViewNames;

namespace {

class RewardViewTest : public PopupTest {};

TEST_F(RewardViewTest, RollsTheAmountThenCreditsOnceWhenTheCoinsArriveAndAnswersOnce) {
    HubProbe& probe =
        HubProbe::Listen({Reward::CmdNames::RewardClaimed, Reward::RewardCredit::kCreditedEvent});
    auto* view = Open<Reward::Reward>(ViewNames::Reward, Request(0.7));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->amountLabel->Value(), 0.f) << "starts from 0";
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(view->amountLabel->Value(), 0.7f) << "rolls to the amount after 0.3 s";
    view->claimButton->onClick.Invoke();
    view->claimButton->onClick.Invoke();
    view->OnClaim();
    EXPECT_EQ(ScriptedAdCommand::requests.size(), 1u) << "one claim per popup";
    EXPECT_FALSE(ScriptedAdCommand::requests[0].flag) << "the plain popup's interstitial passes false";
    EXPECT_EQ(PlayerWallet::Cash(), 0.f) << "nothing before the coins arrive";
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(PlayerWallet::Cash(), 0.7f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_DOUBLE_EQ(answers[0]->Get<double>("credited"), 0.7f);
    EXPECT_EQ(probe.Count(Reward::CmdNames::RewardClaimed), 1u);
    ASSERT_EQ(probe.Count(Reward::RewardCredit::kCreditedEvent), 1u) << "each credit is announced once";
    const Reward::ArgsPtr credit = probe.seen[Reward::RewardCredit::kCreditedEvent][0];
    EXPECT_DOUBLE_EQ(credit->Get<double>(Reward::RewardCredit::kAmountKey), 0.7f);
    EXPECT_EQ(credit->Get<std::string>(Reward::RewardCredit::kKindKey), "float");
    EXPECT_FALSE(Reward::AppFacade::IsViewOpen(ViewNames::Reward));
}

TEST_F(RewardViewTest, AnAdAnswerAfterTheViewWentStillCredits) {
    ScriptedAdCommand::hold = true;
    auto* view = Open<Reward::Reward>(ViewNames::Reward, Request(0.5));
    ASSERT_NE(view, nullptr);
    view->OnClaim();
    view->Close();
    StepSeconds(0.1f);
    EXPECT_TRUE(answers.empty()) << "a claimed popup answers after its credit";
    ScriptedAdCommand::Answer(0, false);
    StepSeconds(1.f);
    EXPECT_FLOAT_EQ(PlayerWallet::Cash(), 0.5f);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(RewardViewTest, ClosedUnclaimedAnswersOnceWithNothingCredited) {
    auto* view = Open<Reward::Reward>(ViewNames::Reward, Request(0.5));
    ASSERT_NE(view, nullptr);
    view->Close();
    StepSeconds(0.2f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->Get<double>("credited"), 0.0);
    EXPECT_EQ(PlayerWallet::Cash(), 0.f);
}

TEST_F(RewardViewTest, AmountsThatAreNotFiniteOrBelowZeroCreditNothing) {
    for (double factor : {std::nan(""), -1.0, static_cast<double>(INFINITY)}) {
        answers.clear();
        auto* view = Open<Reward::Reward>(ViewNames::Reward, Request(factor));
        ASSERT_NE(view, nullptr);
        view->OnClaim();
        StepSeconds(1.2f);
        EXPECT_EQ(PlayerWallet::Cash(), 0.f) << factor;
        ASSERT_EQ(answers.size(), 1u) << factor;
    }
}

TEST_F(RewardViewTest, ASecondRequestDoesNotReplaceTheFirst) {
    auto* view = Open<Reward::Reward>(ViewNames::Reward, Request(0.5));
    ASSERT_NE(view, nullptr);
    Reward::AppFacade::ShowView(ViewNames::Reward, Request(9.0));
    EXPECT_EQ(view->amount, 0.5f);
    view->OnClaim();
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(PlayerWallet::Cash(), 0.5f);
}

}  // namespace
