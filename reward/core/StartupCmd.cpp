#include "reward/core/StartupCmd.h"

#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/AndroidBridge.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BannerAdManager.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/CanvasWebViewTouchCtrl.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/FullscreenAdManager.h"
#include "reward/base/HttpCmd.h"
#include "reward/base/LoadCmd.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/AppConfig.h"
#include "reward/core/AttributionModule.h"
#include "reward/core/CmdNames.h"
#include "reward/core/LaunchCmd.h"
#include "reward/core/GuideModule.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/core/RewardPopCmd.h"
#include "reward/core/ShowAD.h"
#include "reward/core/WebBridge.h"
#include "reward/views/LocalCurrency.h"
#include "reward/views/ViewNames.h"

namespace Reward {

void StartupCmd::Exe(ArgsPtr /*args*/, std::string /*cmd*/) {
    PrefsStore::LoadOrCreateSalt();
    SetAdUnitIds();
    engine::GameObject& bridge = engine::GameObject::Create(kBridgeObjectName);
    engine::Object::DontDestroyOnLoad(bridge);
    bridge.AddComponent<AndroidBridge>();
    AppFacade::Instance()->AddComponent<FullscreenAdManager>();
    AppFacade::Instance()->AddComponent<WebBridge>();
    auto self = std::static_pointer_cast<StartupCmd>(shared_from_this());
    if (CommUtil::ByPassCA() && engine::Templates::Find(AppFacade::ResourcePathOf(ViewNames::DebugBoard))) {
        // The testers' board first; the start goes on once it closes.
        CommUtil::Log("StartupCmd: debug mode; the debug board opens before the start goes on");
        AppFacade::ShowViewWithCallback(ViewNames::DebugBoard, [self](ArgsPtr args) { self->OnBoardClosed(args); });
        return;
    }
    AppFacade::StartRoutine(NormalFollow(self));
}

void StartupCmd::SetAdUnitIds() {
    const AppConfigValues& config = AppConfig::Get();
    AdPlacements::RewardedUnit1 = config.rewardedUnit1;
    AdPlacements::RewardedUnit2 = config.rewardedUnit2;
    AdPlacements::InterstitialUnit1 = config.interstitialUnit1;
    AdPlacements::InterstitialUnit2 = config.interstitialUnit2;
    AdPlacements::Banner = config.bannerPlacement;
    AdPlacements::Extra1 = config.extraPlacement;
    AdPlacements::Extra2 = config.extraPlacement;
}

void StartupCmd::OnBoardClosed(ArgsPtr /*args*/) {
    AppFacade::StartRoutine(NormalFollow(std::static_pointer_cast<StartupCmd>(shared_from_this())));
}

engine::Routine StartupCmd::NormalFollow(std::shared_ptr<StartupCmd> self) {
    const AppConfigValues& config = AppConfig::Get();
    if (FullscreenAdManager* ads = FullscreenAdManager::Instance()) ads->Initialize(config.adSdkKey);
    BannerAdManager::Instance().Initialize(config.bannerAppId, config.bannerAppKey);
    AndroidBridge::Init();
    LocalCurrency::Instance().UpdateSimISO();
    CommUtil::Log("StartupCmd: SDKs started; showing the launch view");
    const engine::RoutineHandle showing =
        AppFacade::StartRoutine(AppFacade::CoShow(ViewNames::Launch, nullptr));
    co_await showing;

    CommUtil::Log("StartupCmd: launch view up; registering the reward layer");
    if (CanvasWebViewTouchCtrl* touch = CanvasWebViewTouchCtrl::Instance()) touch->InstallTouchListener();
    self->RegisterAll();
}

int StartupCmd::MillisecondsPart(double elapsedSeconds) {
    if (!std::isfinite(elapsedSeconds) || elapsedSeconds < 0) return 0;
    const auto millis = static_cast<long long>(std::floor(elapsedSeconds * 1000.0 + 1e-6));
    return static_cast<int>(millis % 1000);
}

void StartupCmd::RegisterAll() {
    const AppConfigValues& config = AppConfig::Get();
    DeviceProfile::SetVersion(config.version, config.versionCode);
    CommUtil::Log("StartupCmd: registering modules and commands");
    EventRecorder::Record(kStartupEvent, true);
    HttpCmd::BaseUrl = config.serviceUrl;
    HttpCmd::SetCipherKey(config.serviceHost);

    RewardPopCmd::RecoverVolume();
    const auto started = std::chrono::steady_clock::now();
    AppFacade::RegisterModule<PlayerWallet>();
    AppFacade::RegisterModule<RemoteConfigModule>();
    AppFacade::RegisterModule<GuideModule>();
    AppFacade::RegisterModule<AttributionModule>();

    // The program may have registered the HTTP command before the layer started.
    if (!AppFacade::HasCommand(BaseEventNames::HttpPost))
        AppFacade::RegisterCommand<HttpCmd>(BaseEventNames::HttpPost);
    if (!AppFacade::HasCommand(BaseEventNames::HttpRequest))
        AppFacade::RegisterCommand<HttpCmd>(BaseEventNames::HttpRequest);
    AppFacade::RegisterCommand<ShowAD>(BaseEventNames::ShowRewarded);
    AppFacade::RegisterCommand<ShowAD>(BaseEventNames::ShowInterstitial);
    AppFacade::RegisterCommand<LaunchCmd>(BaseEventNames::Launch);
    AppFacade::RegisterCommand<LoadCmd>(LoadCmd::kCommandName);
    AppFacade::RegisterCommand<RewardPopCmd>(CmdNames::RewardPop);
    AppFacade::StartModules();

    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    CommUtil::Log("StartupCmd: registered in ms " + std::to_string(MillisecondsPart(elapsed)));
    AppFacade::EmitDelayed(BaseEventNames::Launch, nullptr, 0.f);
    if (DeviceProfile::LaunchAccepted()) AppFacade::Emit(LoadCmd::kCommandName);
}

}  // namespace Reward
