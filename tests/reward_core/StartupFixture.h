#pragma once
// A reward-layer test that starts the layer as the program does: the entry on a view root, with
// test doubles for the ad SDKs and the device bridge, the reward views' templates and an empty
// "Game" scene for the launch view to load.
#include <memory>

#include "engine/core/Scene.h"
#include "engine/platform/BannerAdSdk.h"
#include "engine/platform/DeviceBridge.h"
#include "engine/platform/FullscreenAdSdk.h"
#include "engine/platform/TestBannerAdSdk.h"
#include "engine/platform/TestDeviceBridge.h"
#include "engine/platform/TestFullscreenAdSdk.h"
#include "engine/tweenlib/ValueTween.h"
#include "reward/base/AndroidBridge.h"
#include "reward/base/AppRootTemplate.h"
#include "reward/base/BannerAdManager.h"
#include "reward/base/FullscreenAdManager.h"
#include "reward/base/HttpCmd.h"
#include "reward/core/AppConfig.h"
#include "reward/core/Entry.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/views/LaunchView.h"
#include "reward/views/LocalCurrency.h"
#include "reward/views/RewardViews.h"
#include "reward/views/ViewNames.h"
#include "reward_base/RewardTestFixture.h"

class StartupTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        Clear();
        engine::FullscreenAdSdk::Set(std::make_unique<engine::TestFullscreenAdSdk>());
        engine::BannerAdSdk::Set(std::make_unique<engine::TestBannerAdSdk>());
        engine::DeviceBridge::Set(std::make_unique<engine::TestDeviceBridge>());
        Reward::RewardViews::RegisterTemplates();
        engine::SceneManager::Register(Reward::LaunchView::kGameScene, [] {});
        Reward::AppConfigValues config;
        config.version = "1.2.3";
        config.rewardedUnit1 = "r1";
        config.rewardedUnit2 = "r2";
        config.interstitialUnit1 = "i1";
        config.interstitialUnit2 = "i2";
        config.bannerPlacement = "banner";
        config.extraPlacement = "extra";
        Reward::AppConfig::Set(config);
    }
    void TearDown() override {
        RewardTest::ResetAll();
        Clear();
        engine::FullscreenAdSdk::Set(nullptr);
        engine::BannerAdSdk::Set(nullptr);
        engine::DeviceBridge::Set(nullptr);
        RewardTest::TearDown();
    }
    static void Clear() {
        engine::tweenlib::Tweens::KillAll();
        Reward::LocalCurrency::Reset();
        Reward::AppConfig::Reset();
        Reward::RemoteConfigModule::ResetStatics();
        Reward::AndroidBridge::Reset();
        Reward::BannerAdManager::Instance().Reset();
        Reward::HttpCmd::Reset();
        Reward::CommUtil::SetByPassCA(false);
    }

    // The program's start: the view root is the layer's entry.
    static Reward::Entry& StartLayer() { return Reward::AppRootTemplate::Create<Reward::Entry>(); }

    static Reward::LaunchView* Launch() {
        return dynamic_cast<Reward::LaunchView*>(Reward::AppFacade::FindView(Reward::ViewNames::Launch));
    }
    // Steps until the launch view is placed (at most a second).
    static Reward::LaunchView* StepToLaunchView() {
        engine::Engine::StepUntil([] { return Launch() && Launch()->gameObject().activeInHierarchy(); }, 60);
        return Launch();
    }
};
