#include "reward/views/CardReward.h"

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "reward/core/PlayerWallet.h"
#include "reward/views/LocalCurrency.h"
#include "reward/views/ViewNames.h"

using Reward::CardFace;
using Reward::CardReward;
using Reward::PlayerWallet;
using Reward::ViewNames;

namespace {

class CardRewardTest : public PopupTest {
protected:
    CardReward* OpenCards(double factor) {
        CardReward* view = Open<CardReward>(ViewNames::CardReward, Request(factor));
        engine::Engine::StepFrames(1);
        return view;
    }
    static CardFace& Card(CardReward& view, int index) {
        return *view.cards.at(static_cast<std::size_t>(index))->GetComponent<CardFace>();
    }
};

TEST_F(CardRewardTest, ThreePicksPayTheirPrizesCloseAndToastTheSum) {
    CardReward* view = OpenCards(1.0);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->collectButton->gameObject().activeSelf());
    Card(*view, 0).OnTap();
    EXPECT_TRUE(ScriptedAdCommand::requests.empty()) << "the first card is free";
    EXPECT_TRUE(view->collectButton->gameObject().activeSelf());
    Card(*view, 1).OnTap();
    Card(*view, 2).OnTap();
    EXPECT_EQ(ScriptedAdCommand::requests.size(), 2u);
    EXPECT_TRUE(ScriptedAdCommand::requests[0].flag);
    EXPECT_EQ(view->picks, 3);
    EXPECT_EQ(view->picksLabel->text(), "3" + CardReward::kPicksSuffix);
    StepSeconds(1.5f);
    EXPECT_NEAR(PlayerWallet::Cash(), 5.0, 1e-3) << "0.7812 + 1.6797 + 2.5391";
    EXPECT_EQ(view->progressBar->GetComponent<engine::Image>()->fillAmount(), 1.f) << "three of three";
    EXPECT_TRUE(answers.empty()) << "answered at destruction";
    StepSeconds(1.f);
    EXPECT_FALSE(Reward::AppFacade::IsViewOpen(ViewNames::CardReward)) << "closes 2 s after the last turn";
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NEAR(answers[0]->Get<double>("credited"), 5.0, 1e-3);
    ASSERT_EQ(Device().toasts().size(), 1u);
    EXPECT_NE(
        Device().toasts()[0].find(Reward::LocalCurrency::FormatMoney(answers[0]->Get<double>("credited"))),
        std::string::npos)
        << Device().toasts()[0];
}

TEST_F(CardRewardTest, OnePickAtATimeAndAFailedAdLeavesTheCardPickable) {
    CardReward* view = OpenCards(1.0);
    ASSERT_NE(view, nullptr);
    Card(*view, 0).OnTap();
    ScriptedAdCommand::hold = true;
    Card(*view, 1).OnTap();
    Card(*view, 2).OnTap();
    Card(*view, 1).OnTap();
    EXPECT_EQ(ScriptedAdCommand::requests.size(), 1u) << "no second pick while an ad is out";
    ScriptedAdCommand::Answer(0, true);
    EXPECT_FALSE(Card(*view, 1).locked) << "a failed ad gives the card back";
    EXPECT_EQ(view->picks, 1);
    Card(*view, 1).OnTap();
    ASSERT_EQ(ScriptedAdCommand::requests.size(), 2u);
    ScriptedAdCommand::Answer(1, false);
    EXPECT_EQ(view->picks, 2);
    EXPECT_TRUE(Card(*view, 1).turned());
}

TEST_F(CardRewardTest, ClosingBeforeThePrizeEventStillCreditsEachTurnedCardOnce) {
    CardReward* view = OpenCards(1.0);
    ASSERT_NE(view, nullptr);
    Card(*view, 0).OnTap();
    EXPECT_FALSE(Card(*view, 0).credited()) << "the prize waits for the turn animation";
    view->OnCollect();
    view->OnCollect();
    EXPECT_EQ(ScriptedAdCommand::requests.size(), 1u);
    EXPECT_EQ(ScriptedAdCommand::requests[0].placement, "float_collect");
    StepSeconds(1.5f);
    EXPECT_NEAR(PlayerWallet::Cash(), 0.7812, 1e-4);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NEAR(answers[0]->Get<double>("credited"), 0.7812, 1e-4);
    ASSERT_EQ(Device().toasts().size(), 1u);
}

TEST_F(CardRewardTest, ClosedWithoutAPickAnswersOnceAndShowsNoToast) {
    CardReward* view = OpenCards(1.0);
    ASSERT_NE(view, nullptr);
    view->Close();
    StepSeconds(0.2f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->Get<double>("credited"), 0.0);
    EXPECT_TRUE(Device().toasts().empty());
}

}  // namespace
