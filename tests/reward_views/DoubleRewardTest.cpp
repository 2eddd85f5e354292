#include "reward/views/DoubleReward.h"

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/views/ViewNames.h"

using Reward::DoubleReward;
using Reward::PlayerWallet;
using Reward::RemoteConfigModule;
using Reward::ViewNames;

namespace {

class DoubleRewardTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        RemoteConfigModule::ResetStatics();
    }
    void TearDown() override {
        RemoteConfigModule::ResetStatics();
        PopupTest::TearDown();
    }
    static void SetCashOut(double amount) {
        Reward::RemoteConfig config;
        Reward::CashOutCfg option;
        option.amount = amount;
        config.cashOuts.push_back(option);
        RemoteConfigModule::Config = config;
    }
    DoubleReward* OpenDouble(double factor) {
        return Open<DoubleReward>(ViewNames::DoubleReward, Request(factor));
    }
};

TEST_F(DoubleRewardTest, TheFirstDoubleIsFreeAndEveryLaterOneNeedsARewardedAd) {
    DoubleReward* first = OpenDouble(0.125);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->amount, 0.12) << "a half goes to the even cent";
    EXPECT_FALSE(first->adHint->gameObject().activeSelf()) << "no ad hint on a fresh install";
    first->OnDouble();
    first->OnDouble();
    EXPECT_TRUE(ScriptedAdCommand::requests.empty()) << "the first double needs no ad";
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(PlayerWallet::Cash(), 0.24f);
    EXPECT_EQ(DoubleReward::FreeDoublesTaken(), 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_DOUBLE_EQ(answers[0]->Get<double>("credited"), 0.24);

    answers.clear();
    DoubleReward* second = OpenDouble(0.5);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->adHint->gameObject().activeSelf())
        << "the ad hint shows once the free double is gone";
    second->OnDouble();
    ASSERT_EQ(ScriptedAdCommand::requests.size(), 1u);
    EXPECT_EQ(ScriptedAdCommand::requests[0].command, Reward::BaseEventNames::ShowRewarded);
    EXPECT_EQ(ScriptedAdCommand::requests[0].placement, "float_bonus");
    EXPECT_TRUE(ScriptedAdCommand::requests[0].flag);
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(PlayerWallet::Cash(), 1.24f);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(DoubleRewardTest, AFailedAdGrantsNothingAndGivesTheButtonsBack) {
    Reward::PrefsStore::SetInt(DoubleReward::kFreeDoublesKey, 1);
    ScriptedAdCommand::fail = true;
    DoubleReward* view = OpenDouble(0.5);
    ASSERT_NE(view, nullptr);
    view->OnDouble();
    StepSeconds(1.f);
    EXPECT_EQ(PlayerWallet::Cash(), 0.f);
    EXPECT_TRUE(Reward::AppFacade::IsViewOpen(ViewNames::DoubleReward)) << "stays open";
    EXPECT_TRUE(view->doubleButton->interactable());
    ScriptedAdCommand::fail = false;
    view->OnClaim();
    view->OnDouble();
    EXPECT_EQ(ScriptedAdCommand::requests.size(), 2u) << "one claim per popup";
    EXPECT_EQ(ScriptedAdCommand::requests[1].placement, "float_collect");
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(PlayerWallet::Cash(), 0.5f);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(DoubleRewardTest, ClosedUnclaimedAnswersOnceAndUsesUpTheFreeDouble) {
    DoubleReward* view = OpenDouble(0.5);
    ASSERT_NE(view, nullptr);
    view->Close();
    StepSeconds(0.2f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->Get<double>("credited"), 0.0);
    EXPECT_EQ(DoubleReward::FreeDoublesTaken(), 1);
}

TEST_F(DoubleRewardTest, ProgressTowardsTheFirstCashOut) {
    struct Case {
        const char* name;
        bool configured;
        double target;
        float cash;
        bool groupShown;
    } cases[] = {{"no cash-out option", false, 0, 0.f, false},
                 {"cash past the target", true, 10, 12.f, false},
                 {"on the way", true, 10, 2.5f, true}};
    for (const Case& c : cases) {
        RemoteConfigModule::ResetStatics();
        if (c.configured) SetCashOut(c.target);
        PlayerWallet::SetCash(c.cash);
        DoubleReward* view = OpenDouble(0.5);
        ASSERT_NE(view, nullptr) << c.name;
        EXPECT_EQ(view->progressGroup->activeSelf(), c.groupShown) << c.name;
        if (c.groupShown) {
            EXPECT_FLOAT_EQ(view->progressBar->GetComponent<engine::Image>()->fillAmount(), 0.25f) << c.name;
            EXPECT_EQ(view->targetCopyLabel->text(), view->targetLabel->text()) << c.name;
            EXPECT_FALSE(view->targetLabel->text().empty()) << c.name;
        }
        view->Close();
        StepSeconds(0.1f);
    }
}

}  // namespace
