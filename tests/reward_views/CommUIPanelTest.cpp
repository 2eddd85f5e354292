#include "reward/views/CommUIPanel.h"

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/platform/TestPageView.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/EventRecorder.h"
#include "reward/core/AppConfig.h"
#include "reward/core/RewardKeys.h"
#include "reward/core/WebBridge.h"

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
    // The gates of the three entry buttons, as the operator's configuration answers them.
    static void OpenGates(const std::string& offerCountries, const std::string& partnerCountries,
                          const std::string& invite) {
        const engine::Json data = {{"offerWallCountries", offerCountries},
                                   {"partnerWallCountries", partnerCountries},
                                   {"inviteFlag", invite}};
        ASSERT_TRUE(AppFacade::GetModule<Reward::RemoteConfigModule>().ApplyAnswer(
            engine::Json{{"code", 200}, {"data", data}}.dump()));
        AppFacade::Emit(Reward::BaseEventNames::Refresh);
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

TEST_F(CommUIPanelTest, TheButtonsOpenThePowerUpPanelAndThePanelPage) {
    Reward::CommUIPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->propsButton->onClick.Invoke();
    engine::Engine::StepFrames(2);
    EXPECT_TRUE(AppFacade::IsViewOpen(ViewNames::Props));

    panel->pageButton->onClick.Invoke();
    EXPECT_EQ(Reward::WebBridge::Instance(), nullptr) << "without a bridge the press only logs";
    engine::TestPageViewFactory pages;
    Reward::AppConfigValues config = Reward::AppConfig::Get();
    config.panelPageUrl = "https://h5.example.org/panel";
    Reward::AppConfig::Set(config);
    AppFacade::Instance()->AddComponent<Reward::WebBridge>();
    panel->pageButton->onClick.Invoke();
    ASSERT_NE(pages.Live(), nullptr);
    EXPECT_TRUE(pages.Live()->url().starts_with("https://h5.example.org/panel")) << pages.Live()->url();
    Reward::AppConfig::Reset();
}

TEST_F(CommUIPanelTest, TheEntryButtonsShowInEarnModeWhereTheirGatesOpen) {
    Reward::CommUIPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->offerWallEntry && panel->partnerWallEntry && panel->inviteEntry)
        << "the panel's template holds the three entry buttons";
    ASSERT_NE(panel->inviteEntry->badge.get(), nullptr);
    const struct {
        const char* name;
        bool earnMode;
        std::string offer, partner, invite;
        bool offerShown, partnerShown, inviteShown;
    } cases[] = {
        {"all gates open", true, "gb", "gb|us", "on", true, true, true},
        {"gates closed", true, "us", "de", "off", false, false, false},
        {"only the offer wall", true, "gb", "fr", "off", true, false, false},
        {"gates open outside earn mode", false, "gb", "gb", "on", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetEarnMode(c.earnMode);
        OpenGates(c.offer, c.partner, c.invite);
        engine::Engine::StepFrames(1);
        // A button's first start hides the badge; the next refresh brings it back with the button.
        AppFacade::Emit(Reward::BaseEventNames::Refresh);
        EXPECT_EQ(panel->offerWallEntry->gameObject().activeInHierarchy(), c.offerShown);
        EXPECT_EQ(panel->partnerWallEntry->gameObject().activeInHierarchy(), c.partnerShown);
        EXPECT_EQ(panel->inviteEntry->gameObject().activeInHierarchy(), c.inviteShown);
        EXPECT_EQ(panel->inviteEntry->badge->activeInHierarchy(), c.inviteShown) << "the badge goes with it";
    }
}

TEST_F(CommUIPanelTest, AnEntryButtonsClickOpensItsPageThroughTheBridge) {
    engine::TestPageViewFactory pages;
    Reward::AppConfigValues config = Reward::AppConfig::Get();
    config.serviceHost = "example.org";
    config.wallPageUrl = "https://h5.example.org/wall";
    config.invitePageUrl = "https://h5.example.org/invite.html";
    Reward::AppConfig::Set(config);
    AppFacade::Instance()->AddComponent<Reward::WebBridge>();
    Reward::CommUIPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    OpenGates("gb", "gb", "on");
    engine::Engine::StepFrames(1);
    const struct {
        Reward::EarningEntry* entry;
        std::string page;
    } cases[] = {
        {panel->offerWallEntry.get(), "https://h5.example.org/wall/offers?"},
        {panel->partnerWallEntry.get(), "https://h5.example.org/wall/partners?"},
        {panel->inviteEntry.get(), "https://h5.example.org/invite.html?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_NE(c.entry, nullptr);
        ASSERT_TRUE(c.entry->gameObject().activeInHierarchy());
        auto* button = c.entry->gameObject().GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << "the entry sits on its button";
        button->onClick.Invoke();
        ASSERT_NE(pages.Live(), nullptr);
        EXPECT_TRUE(pages.Live()->url().starts_with(c.page)) << pages.Live()->url();
        Reward::WebBridge::Instance()->ClosePage();
    }
    Reward::AppConfig::Reset();
}

}  // namespace
