#include "reward/views/Props.h"

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "reward/core/PlayerWallet.h"
#include "reward/views/ViewNames.h"

using Reward::PlayerWallet;
using Reward::Props;
using Reward::ViewNames;

namespace {

class PropsTest : public PopupTest {
protected:
    Props* OpenPanel(int count) {
        PlayerWallet::SetProps(count);
        return Open<Props>(ViewNames::Props);
    }
};

TEST_F(PropsTest, UseWithoutPowerUpsShakesTheAdButtonAndChangesNothing) {
    Props* panel = OpenPanel(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->handGuide->activeSelf());
    const engine::Vector3 rest = panel->btnAd->transform().localPosition();
    panel->ClickUseNow();
    StepSeconds(0.2f);
    EXPECT_NE(panel->btnAd->transform().localPosition().x, rest.x) << "shaking";
    StepSeconds(0.5f);
    EXPECT_EQ(panel->btnAd->transform().localPosition().x, rest.x) << "back where it was";
    EXPECT_EQ(PlayerWallet::Props(), 0);
    EXPECT_TRUE(Reward::AppFacade::IsViewOpen(ViewNames::Props));
}

TEST_F(PropsTest, UseSpendsOneOnceAndCloses) {
    Props* panel = OpenPanel(2);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->btnText->text(), Props::ButtonLine(2));
    panel->ClickUseNow();
    panel->ClickUseNow();
    EXPECT_EQ(PlayerWallet::Props(), 1) << "a second press during the fade spends nothing";
    EXPECT_FALSE(Reward::AppFacade::IsViewOpen(ViewNames::Props));
}

TEST_F(PropsTest, ARewardedAdAddsOneUnlessItFailed) {
    struct Case {
        bool failed;
        int expected;
    } cases[] = {{false, 1}, {true, 0}};
    for (const Case& c : cases) {
        ScriptedAdCommand::fail = c.failed;
        Props* panel = OpenPanel(0);
        ASSERT_NE(panel, nullptr);
        panel->ClickFree();
        EXPECT_EQ(PlayerWallet::Props(), c.expected) << "failed " << c.failed;
        EXPECT_EQ(panel->handGuide->activeSelf(), c.expected > 0) << "failed " << c.failed;
        EXPECT_EQ(panel->remainTxt->text(), Props::RemainLine(c.expected));
        EXPECT_TRUE(Reward::AppFacade::IsViewOpen(ViewNames::Props)) << "the panel stays open";
        EXPECT_EQ(ScriptedAdCommand::requests.back().placement, Props::kPlacement);
        EXPECT_TRUE(ScriptedAdCommand::requests.back().flag);
        panel->ClickClose();
        StepSeconds(0.1f);
    }
}

TEST_F(PropsTest, AnAdAnswerAfterThePanelClosedStillAddsToTheCountOfThatMoment) {
    ScriptedAdCommand::hold = true;
    Props* panel = OpenPanel(1);
    ASSERT_NE(panel, nullptr);
    panel->ClickFree();
    panel->ClickFree();
    EXPECT_EQ(ScriptedAdCommand::requests.size(), 1u) << "one ad at a time";
    panel->ClickUseNow();
    StepSeconds(0.1f);
    EXPECT_EQ(PlayerWallet::Props(), 0);
    ScriptedAdCommand::Answer(0, false);
    EXPECT_EQ(PlayerWallet::Props(), 1);
}

}  // namespace
