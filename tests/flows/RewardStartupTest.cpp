// The program's start with the reward layer, against the operator test service: the launch view is
// accepted, the configuration arrives once and white-lists the SIM country, the launch view loads the
// game afresh, and in earn mode a won level goes on to the next one by itself.
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdsManager.h"
#include "app/GameAutoplay.h"
#include "app/GameScene.h"
#include "app/PopupBot.h"
#include "app/ProjectAssets.h"
#include "app/RewardWiring.h"
#include "core/Initialiser.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/DefaultSounds.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/BannerAdSdk.h"
#include "engine/platform/DeviceBridge.h"
#include "engine/platform/FullscreenAdSdk.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TestBannerAdSdk.h"
#include "engine/platform/TestDeviceBridge.h"
#include "engine/platform/TestFullscreenAdSdk.h"
#include "engine/tweenlib/ValueTween.h"
#include "game/RewardHooks.h"
#include "reward/base/AndroidBridge.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BannerAdManager.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/HttpCmd.h"
#include "reward/base/OperatorApi.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/AppConfig.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RewardPopCmd.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/views/LaunchView.h"
#include "reward/views/LocalCurrency.h"
#include "reward/views/ViewNames.h"
#include "support/FrameStepping.h"
#include "support/OperatorService.h"
#include "tween/Tween.h"
#include "ui/AudioController.h"
#include "ui/FloatingMessage.h"
#include "ui/SceneLoader.h"
#include "ui/SettingsPanel.h"

namespace {

using Kestrune::GameController;
// The frame length passed to the stepping calls, so frame counts turn into game time: 120 frames
// are 2 s.
constexpr double kFrame = 1.0 / 60.0;

// Runs the real start-up scene with test doubles for the ad SDKs and the device. A test that wants
// the operator calls ConnectOperator before StartAndAccept; one that doesn't leaves it out and
// gets the defaults.
class RewardStartupTest : public ::testing::Test {
protected:
    // Clean runs first in case earlier code in the same process left statics behind. Doubles and
    // registrations follow, and the reward layer is switched on last, since Clean switches it off.
    // No scene is loaded yet, so a test can still choose its operator.
    void SetUp() override {
        Clean();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        // A fixed seed makes the levels and the bot's play repeatable.
        engine::Random::InitState(1);
        engine::Screen::SetSize(540, 960);
        engine::FullscreenAdSdk::Set(std::make_unique<engine::TestFullscreenAdSdk>());
        engine::BannerAdSdk::Set(std::make_unique<engine::TestBannerAdSdk>());
        auto bridge = std::make_unique<engine::TestDeviceBridge>();
        // Set before the bridge is handed over, so the country is there from the first read. The
        // first test relies on GB being white-listed by the service but having no currency row.
        bridge->SetText(engine::DeviceText::SimCountry, "GB");
        engine::DeviceBridge::Set(std::move(bridge));
        Ringfall::ForgetProjectSettings();
        Ringfall::RegisterModuleTypes();
        Ringfall::RegisterScenes();
        engine::DefaultSounds::RegisterAll();
        Ringfall::ConnectRewardLayer();
        Ringfall::SetRewardLayerEnabled(true);
    }
    // Clean destroys the game while the SDK and bridge doubles are still set; only then are they
    // dropped.
    void TearDown() override {
        Clean();
        Ringfall::ForgetProjectSettings();
        engine::FullscreenAdSdk::Set(nullptr);
        engine::BannerAdSdk::Set(nullptr);
        engine::DeviceBridge::Set(nullptr);
        engine::Screen::Reset();
        engine::Application::Reset();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    }
    // Resets state held in statics, which would otherwise survive from one test to the next. It is
    // used at both ends of a test, so it must work when nothing has been started. A new static in
    // the game or the reward layer needs its reset added here.
    static void Clean() {
        Kestrune::AdsManager::ResetStatics();
        engine::Engine::Reset();
        engine::tweenlib::Tweens::KillAll();
        Kestrune::Initialiser::ResetStatics();
        Kestrune::Tween::ResetStatics();
        Kestrune::RewardHooks::ResetHandlers();
        Kestrune::AudioController::ResetStatics();
        Kestrune::SceneLoader::ResetStatics();
        Kestrune::SettingsPanel::ResetStatics();
        Kestrune::FloatingMessage::ResetStatics();
        engine::AudioMixer::Reset();
        Reward::AppFacade::Reset();
        Reward::PrefsStore::UnloadSalt();
        Reward::DeviceProfile::ResetMemory();
        Reward::RemoteConfigModule::ResetStatics();
        Reward::AppConfig::Reset();
        Reward::HttpCmd::Reset();
        Reward::EventRecorder::Reset();
        Reward::AndroidBridge::Reset();
        Reward::BannerAdManager::Instance().Reset();
        Reward::LocalCurrency::Reset();
        Ringfall::SetRewardLayerEnabled(false);
    }

    // Looks the view up on every call instead of keeping a pointer, because the view goes away
    // during the waits. Null means that it isn't there.
    static Reward::LaunchView* Launch() {
        return dynamic_cast<Reward::LaunchView*>(Reward::AppFacade::FindView(Reward::ViewNames::Launch));
    }

    // Loads the start-up scene, accepts the launch view and waits (in real time, for the service)
    // until the launch view has loaded the game afresh and the configuration has made earn mode.
    void StartAndAccept() {
        // The ASSERT macros return from the function they are in, which is why this helper returns
        // void and hands its result over in the scene member.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(Ringfall::kInitScene));
        ASSERT_TRUE(engine::Engine::StepUntil(
            [] { return Launch() && Launch()->gameObject().activeInHierarchy(); }, 120, kFrame));
        EXPECT_NE(engine::SceneManager::GetActiveScene().name(), Ringfall::kGameScene)
            << "the launch view, not the start-up object, loads the game";
        Launch()->acceptButton->onClick.Invoke();
        // Holds whichever controller exists right after the accept. The wait below needs this
        // reference to be empty and a controller to be found, which means one from the fresh load.
        // If there was none yet, the first part holds at once.
        engine::Ref<GameController> first = Ringfall::FindGameScene().gameController;
        // This is the test helper's StepUntil, not the engine's: the configuration comes over
        // HTTP, and frames stepped at full speed could run out before the answer arrives.
        ASSERT_TRUE(test::StepUntil(
            [&] {
                return Launch() == nullptr && !Reward::AppFacade::IsViewOpen(Reward::ViewNames::Launch) &&
                       !first && Ringfall::FindGameScene().gameController &&
                       Reward::DeviceProfile::IsEarnMode();
            },
            20, kFrame))
            << "the launch view loads the game again and the configuration arrives";
        // Lets the new scene settle before its objects are looked up. The lookup must come after
        // the reload, as references to the first scene would be empty.
        engine::Engine::StepFrames(2, kFrame);
        scene = Ringfall::FindGameScene();
        ASSERT_TRUE(scene.gameController && scene.mouseDownZone);
    }

    // Being a member, the service is built before SetUp and destroyed after TearDown, so it
    // outlasts the HTTP state that Clean resets.
    test::OperatorService service;
    Ringfall::GameScene scene;
};

TEST_F(RewardStartupTest, StartUpFetchesTheConfigurationOnceAndEntersEarnMode) {
    ASSERT_TRUE(service.Running()) << service.Error();
    Ringfall::ConnectOperator(service.BaseUrl());
    StartAndAccept();
    EXPECT_TRUE(Reward::DeviceProfile::InWhiteList()) << "GB is on the served white list";
    // With no row for GB the currency falls back to the first row of the table.
    EXPECT_EQ(Reward::LocalCurrency::Instance().current().iso, Reward::LocalCurrency::Rows()[0].iso)
        << "GB has no row of its own";
    // Extra time in which a repeated request would reach the service, so the count of one means
    // something.
    test::StepFor(0.3, kFrame);
    EXPECT_EQ(service.Count(Reward::OperatorApi::kConfigPath), 1u) << "the launch command runs once";
    EXPECT_FALSE(Reward::AppFacade::HasCommand(Reward::BaseEventNames::Launch));
    EXPECT_EQ(Reward::PlayerWallet::Level(), 1) << "the loaded level reached the wallet";
}

TEST_F(RewardStartupTest, InEarnModeAWonLevelAsksForARewardAndGoesOnOnceItIsClaimed) {
    ASSERT_TRUE(service.Running()) << service.Error();
    Ringfall::ConnectOperator(service.BaseUrl());
    StartAndAccept();
    Ringfall::GameBot bot(scene);
    // Up to 18000 frames, or 300 s of game time; the wait ends as soon as the bot reports an
    // outcome.
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return bot.Step() != Ringfall::GameBot::Outcome::None; },
                                          60 * 300, kFrame));
    // Levels count from 1 here while CurrentLevelIndex counts from 0, so level 1 is index 0 and
    // the move to index 1 below is level 2.
    ASSERT_EQ(bot.lastLevel(), 1);
    EXPECT_EQ(GameController::CurrentLevelIndex(), 0) << "the bot does not press on in earn mode";
    // The two steps bracket the level-win event: it has not moved the game on after 0.9 s, and its
    // reward request is open by 1.2 s.
    engine::Engine::StepSeconds(0.9, kFrame);
    EXPECT_EQ(GameController::CurrentLevelIndex(), 0) << "not before the level-win event";
    engine::Engine::StepSeconds(0.3, kFrame);
    EXPECT_EQ(Reward::RewardPopCmd::OpenRequests(), 1u) << "the level-win event asked for a reward";
    EXPECT_EQ(GameController::CurrentLevelIndex(), 0) << "the game waits for the reward's answer";
    // Popups are claimed on each step, since they may open or become ready at different times. The
    // limit is 3600 frames, or 60 s.
    ASSERT_TRUE(engine::Engine::StepUntil(
        [] {
            Ringfall::ClaimOpenPopups();
            return GameController::CurrentLevelIndex() == 1;
        },
        60 * 60, kFrame))
        << "the claimed reward moved the game on";
    EXPECT_EQ(Reward::PlayerWallet::Level(), 2);
    // The level moves on when the reward is answered, but the cash is checked only after time for
    // the coins to land.
    engine::Engine::StepSeconds(1.5, kFrame);
    EXPECT_GT(Reward::PlayerWallet::Cash(), 0.f) << "the level-win reward's coins landed";
}

// The service object exists here too, but ConnectOperator is not called. The zero request count
// shows that the layer does not reach it by itself, and earn mode stays off without a
// configuration.
TEST_F(RewardStartupTest, WithoutAServiceTheLayerRunsOnItsDefaultsAndTheGamePlaysOn) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(Ringfall::kInitScene));
    ASSERT_TRUE(engine::Engine::StepUntil(
        [] { return Launch() && Launch()->gameObject().activeInHierarchy(); }, 120, kFrame));
    Launch()->acceptButton->onClick.Invoke();
    // No network answer is awaited, so the engine's own StepUntil will do: 600 frames are 10 s of
    // game time.
    ASSERT_TRUE(engine::Engine::StepUntil([] { return Launch() == nullptr; }, 600, kFrame));
    engine::Engine::StepFrames(30, kFrame);
    EXPECT_FALSE(Reward::DeviceProfile::IsEarnMode());
    EXPECT_EQ(service.Count(Reward::OperatorApi::kConfigPath), 0u);
    // StartAndAccept is not used here, so the scene is looked up by the test itself, after the
    // launch view has gone.
    scene = Ringfall::FindGameScene();
    ASSERT_TRUE(scene.gameController);
    Ringfall::GameBot bot(scene);
    EXPECT_TRUE(engine::Engine::StepUntil([&] { return bot.Step() != Ringfall::GameBot::Outcome::None; },
                                          60 * 300, kFrame));
}

}  // namespace
