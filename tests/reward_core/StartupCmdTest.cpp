#include "reward/core/StartupCmd.h"

#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/LoadCmd.h"
#include "engine/ui/InputField.h"
#include "reward/views/MagicCode.h"
#include "reward/views/TestBoard.h"
#include "reward/core/WebBridge.h"

using Reward::AppFacade;
using Reward::BaseEventNames;
using Reward::StartupCmd;

namespace {

class StartupCmdTest : public StartupTest {};

TEST_F(StartupCmdTest, AdIdsFillTheFirstSevenPlacementEntriesInOrder) {
    const std::string untouched = Reward::AdPlacements::BannerShownEvent;
    StartupCmd::SetAdUnitIds();
    using Reward::AdPlacements;
    const std::string entries[] = {AdPlacements::RewardedUnit1,
                                   AdPlacements::RewardedUnit2,
                                   AdPlacements::InterstitialUnit1,
                                   AdPlacements::InterstitialUnit2,
                                   AdPlacements::Banner,
                                   AdPlacements::Extra1,
                                   AdPlacements::Extra2};
    const std::string expected[] = {"r1", "r2", "i1", "i2", "banner", "extra", "extra"};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(entries[i], expected[i]) << "entry " << i;
    EXPECT_EQ(AdPlacements::BannerShownEvent, untouched) << "the other entries keep their values";
}

TEST_F(StartupCmdTest, StartsTheSdksShowsTheLaunchViewThenRegistersModulesAndCommandsInOrder) {
    static_cast<engine::TestDeviceBridge&>(engine::DeviceBridge::Get())
        .SetText(engine::DeviceText::SimCountry, "VN");
    StartLayer();
    EXPECT_EQ(engine::Application::targetFrameRate(), Reward::Entry::kFrameRate);
    EXPECT_TRUE(AppFacade::ModuleNames().empty()) << "nothing registers before the launch view is up";
    EXPECT_NE(engine::GameObject::Find(StartupCmd::kBridgeObjectName), nullptr);
    ASSERT_NE(Reward::WebBridge::Instance(), nullptr) << "the web bridge is on the hub from the start";
    EXPECT_EQ(&Reward::WebBridge::Instance()->gameObject(), &AppFacade::Instance()->gameObject());
    ASSERT_NE(StepToLaunchView(), nullptr);
    EXPECT_EQ(Reward::LocalCurrency::Instance().current().iso, "VN") << "the SIM country's currency row";
    engine::Engine::StepFrames(1);
    const std::vector<std::string> modules = AppFacade::ModuleNames();
    ASSERT_GE(modules.size(), 2u);
    EXPECT_NE(modules[0].find("PlayerWallet"), std::string::npos) << modules[0];
    EXPECT_NE(modules[1].find("RemoteConfigModule"), std::string::npos) << modules[1];
    for (const std::string& name :
         {BaseEventNames::HttpPost, BaseEventNames::HttpRequest, BaseEventNames::ShowRewarded,
          BaseEventNames::ShowInterstitial, Reward::LoadCmd::kCommandName})
        EXPECT_TRUE(AppFacade::HasCommand(name)) << name;
    EXPECT_EQ(Reward::DeviceProfile::VersionName(), "1.2.3");
    EXPECT_EQ(Reward::DeviceProfile::VersionCode(), Reward::AppConfig::kVersionCode);
}

TEST_F(StartupCmdTest, TheLaunchCommandRunsOnALaterFrameThanTheRegistration) {
    StartLayer();
    ASSERT_TRUE(engine::Engine::StepUntil([] { return !AppFacade::ModuleNames().empty(); }, 60));
    EXPECT_TRUE(AppFacade::HasCommand(BaseEventNames::Launch)) << "posted, not yet run";
    engine::Engine::StepFrames(2);
    EXPECT_FALSE(AppFacade::HasCommand(BaseEventNames::Launch)) << "it ran and took its name off the hub";
}

TEST_F(StartupCmdTest, ASecondRootStartsNothing) {
    StartLayer();
    ASSERT_NE(StepToLaunchView(), nullptr);
    engine::Engine::StepFrames(2);
    const std::size_t modules = AppFacade::ModuleNames().size();
    Reward::Entry& second = StartLayer();
    engine::Engine::StepFrames(3);
    EXPECT_NE(AppFacade::Root(), &second);
    EXPECT_EQ(AppFacade::ModuleNames().size(), modules);
}

TEST_F(StartupCmdTest, TheDebugModeOpensTheBoardFirstAndStartsOnceItCloses) {
    Reward::CommUtil::SetByPassCA(true);
    Reward::AppConfigValues config = Reward::AppConfig::Get();
    config.debugAccessCode = "Sesame";
    Reward::AppConfig::Set(config);
    engine::Debug::Capture capture;
    StartLayer();
    engine::Engine::StepFrames(3);
    auto* board = dynamic_cast<Reward::TestBoard*>(AppFacade::FindView(Reward::ViewNames::DebugBoard));
    ASSERT_NE(board, nullptr) << "the board opens at start-up";
    EXPECT_TRUE(capture.Contains("debug mode"));
    EXPECT_EQ(Launch(), nullptr) << "the start waits for the board";
    EXPECT_TRUE(AppFacade::ModuleNames().empty());

    // Before the modules and the game exist these change nothing, and the board stays open.
    board->Cash->SetText("25");
    board->AddCash();
    board->Level->SetText("4");
    board->JumpToLevel();
    engine::Engine::StepFrames(2);
    ASSERT_TRUE(AppFacade::IsViewOpen(Reward::ViewNames::DebugBoard));
    EXPECT_FLOAT_EQ(Reward::PlayerWallet::Cash(), 0.f);

    // Reopened through the access-code view, it keeps the start's continuation.
    AppFacade::ShowView(Reward::ViewNames::MagicCode);
    engine::Engine::StepFrames(2);
    auto* code = dynamic_cast<Reward::MagicCode*>(AppFacade::FindView(Reward::ViewNames::MagicCode));
    ASSERT_NE(code, nullptr);
    code->Check("sesame");
    engine::Engine::StepFrames(2);
    board = dynamic_cast<Reward::TestBoard*>(AppFacade::FindView(Reward::ViewNames::DebugBoard));
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->HasCallback());

    board->OK();
    ASSERT_NE(StepToLaunchView(), nullptr) << "closing the board goes on with the start";
    engine::Engine::StepFrames(2);
    const std::size_t modules = AppFacade::ModuleNames().size();
    EXPECT_GE(modules, 2u);
    engine::Engine::StepFrames(5);
    EXPECT_EQ(AppFacade::ModuleNames().size(), modules) << "the start went on once";
}

TEST(StartupCmd, TheLoggedTimeIsTheMillisecondsPart) {
    struct Case {
        double seconds;
        int logged;
    } cases[] = {{0.0, 0}, {0.25, 250}, {1.25, 250}, {2.999, 999}, {3.0, 0}, {-1.0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(StartupCmd::MillisecondsPart(c.seconds), c.logged) << c.seconds << " s";
}

}  // namespace
