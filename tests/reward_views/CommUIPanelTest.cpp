#include "reward/views/CommUIPanel.h"

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "reward/base/EventRecorder.h"
#include "reward/core/RewardKeys.h"

using Reward::AppFacade;
using Reward::CmdNames;
using Reward::PlayerWallet;
using Reward::RewardKeys;
using Reward::ViewNames;

namespace {

class CommUIPanelTest : public PanelTest {
protected:
    static std::size_t RecordsOf(const std::string& category) {
        std::size_t n = 0;
        for (const Reward::EventRecord& record : Reward::EventRecorder::PendingRecords())
            n += record.value(Reward::EventRecorder::kSecondKey, std::string()) == category;
        return n;
    }
};

TEST_F(CommUIPanelTest, ShowsCashLevelAndPowerUpsAndFollowsTheirChanges) {
    PlayerWallet::SetCash(3.5f);
    PlayerWallet::SetLevel(4);
    PlayerWallet::SetProps(2);
    Reward::CommUIPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->cashLabel->Value(), 3.5f);
    EXPECT_EQ(panel->levelLabel->text(), "Level 4");
    EXPECT_EQ(panel->propsLabel->text(), "2");
    PlayerWallet::AddCash(1.f);
    PlayerWallet::SetProps(5);
    PlayerWallet::SetLevel(5);
    EXPECT_FLOAT_EQ(panel->cashLabel->Value(), 4.5f);
    EXPECT_EQ(panel->propsLabel->text(), "5");
    EXPECT_EQ(panel->levelLabel->text(), "Level 5");
}

TEST_F(CommUIPanelTest, ALevelWinAsksForTheLevelRewardWithTheLevelInEarnModeOnly) {
    PlayerWallet::SetLevel(3);
    ASSERT_NE(OpenPanel(), nullptr);
    SetEarnMode(false);
    AppFacade::Emit(CmdNames::LevelWin);
    EXPECT_TRUE(RecordingRewardPop::requests.empty()) << "outside earn mode a win asks for nothing";
    EXPECT_EQ(RecordsOf("level_win"), 1u) << "but it is recorded";
    SetEarnMode(true);
    AppFacade::Emit(CmdNames::LevelWin);
    ASSERT_EQ(RecordingRewardPop::requests.size(), 1u);
    const Reward::Args& request = *RecordingRewardPop::requests[0];
    EXPECT_EQ(request.Get<std::string>(RewardKeys::kSource), RewardKeys::kSourcePanelWin);
    EXPECT_EQ(request.Get<int>(RewardKeys::kLevel), 3) << "so every third win opens the double popup";
    const float factor = request.Get<float>(RewardKeys::kFactor);
    EXPECT_FLOAT_EQ(factor, AppFacade::GetModule<Reward::RemoteConfigModule>().CurrentLevelReward());
    EXPECT_GE(factor, 2.f);
    EXPECT_LE(factor, 4.f);
    RecordingRewardPop::Answer(0);
    EXPECT_EQ(RecordsOf("level_win_done"), 1u);
}

TEST_F(CommUIPanelTest, EachMoneyRingAsksWithItsClickCountAndOnlyTheFirstIsRecorded) {
    ASSERT_NE(OpenPanel(), nullptr);
    AppFacade::Emit(CmdNames::MoneyRing);
    AppFacade::Emit(CmdNames::MoneyRing);
    ASSERT_EQ(RecordingRewardPop::requests.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const Reward::Args& request = *RecordingRewardPop::requests[static_cast<std::size_t>(i)];
        EXPECT_EQ(request.Get<std::string>(RewardKeys::kSource), RewardKeys::kSourcePanelRing);
        EXPECT_EQ(request.Get<int>(RewardKeys::kClicks), i + 1);
        const float factor = request.Get<float>(RewardKeys::kFactor);
        EXPECT_GE(factor, 0.5f) << "the ring band of level 1";
        EXPECT_LE(factor, 1.5f);
    }
    EXPECT_EQ(RecordsOf("money_ring"), 1u);
}

TEST_F(CommUIPanelTest, TheRateAppPromptFollowsTheSecondLevelsRewardHalfASecondLater) {
    struct Case {
        const char* name;
        int level;
        bool alreadyShown;
        const char* country;
        bool opens;
    };
    const Case cases[] = {
        {"level 2 in a rate country", 2, false, "GB", true},
        {"shown before", 2, true, "GB", false},
        {"another level", 3, false, "GB", false},
        {"not a rate country", 2, false, "FR", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingRewardPop::requests.clear();
        Reward::DeviceProfile::SetHadShowAppRate(c.alreadyShown);
        Reward::DeviceProfile::SetSimCountryOverride(c.country);
        PlayerWallet::SetLevel(c.level);
        ASSERT_NE(OpenPanel(), nullptr);
        AppFacade::Emit(CmdNames::LevelWin);
        ASSERT_EQ(RecordingRewardPop::requests.size(), 1u);
        RecordingRewardPop::Answer(0);
        engine::Engine::StepSeconds(0.4);
        EXPECT_FALSE(AppFacade::IsViewOpen(ViewNames::RateApp)) << "not before half a second";
        engine::Engine::StepSeconds(0.2);
        EXPECT_EQ(AppFacade::IsViewOpen(ViewNames::RateApp), c.opens);
        AppFacade::CloseView(ViewNames::RateApp);
        AppFacade::CloseView(ViewNames::InGame);
        engine::Engine::StepFrames(2);
    }
}

TEST_F(CommUIPanelTest, ThePowerUpButtonOpensThePowerUpPanel) {
    Reward::CommUIPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->propsButton->onClick.Invoke();
    engine::Engine::StepFrames(2);
    EXPECT_TRUE(AppFacade::IsViewOpen(ViewNames::Props));
    panel->pageButton->onClick.Invoke();
    EXPECT_FALSE(AppFacade::IsViewOpen(ViewNames::WebViewReward)) << "the page needs the web bridge";
}

}  // namespace
