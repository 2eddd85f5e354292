/*
 * Joins the game to the reward layer without either calling the other directly. The game calls
 * handlers installed in RewardHooks, and these pass the call on to the layer, or answer for it
 * when it is not running. The enabled flag is separate from the handlers: it decides which root
 * CreateRewardRoot makes, so it has to be set before the start-up scene is built.
 */
#include "app/RewardWiring.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/RewardHooks.h"
#include "reward/base/AppFacade.h"
#include "reward/base/AppRoot.h"
#include "reward/base/AppRootTemplate.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/CanvasWebViewTouchCtrl.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/HttpCmd.h"
#include "reward/core/AppConfig.h"
#include "reward/core/CmdNames.h"
#include "reward/core/Entry.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/ShowAD.h"
#include "reward/views/RewardViews.h"
#include "tween/Tween.h"

namespace Ringfall {
namespace {

// Off unless switched on; BuildInitScene reads it too, through RewardLayerEnabled().
bool g_rewardLayer = false;

// The wallet is a module of the running layer: a game played without the layer tells no one.
bool WalletRunning() {
    if (Reward::AppFacade::IsQuitting || !Reward::ComponentSingleton<Reward::AppFacade>::Existing())
        return false;
    // GetModule reports an unregistered module by throwing out_of_range, which is turned into a
    // plain false here.
    try {
        Reward::AppFacade::GetModule<Reward::PlayerWallet>();
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

// The ad-show command answers once, with the failure key when nothing was shown or earned.
void ShowAd(const std::string& command, const std::string& placement,
            Kestrune::RewardHooks::AdCallback callback) {
    // The layer must exist before HasCommand is asked, so the order of the two tests matters.
    const bool layerRunning =
        Reward::ComponentSingleton<Reward::AppFacade>::Existing() && !Reward::AppFacade::IsQuitting;
    if (!layerRunning || !Reward::AppFacade::HasCommand(command)) {
        // No layer running: "no ad", a frame later as the game's own door would answer.
        Kestrune::Tween::NextFrame([callback = std::move(callback)] {
            // The callback's argument means failure, so true stands for "no ad". Moving the
            // callback into this closure is fine because the function returns before the second
            // move below.
            if (callback) callback(true);
        });
        return;
    }
    auto answer = [callback = std::move(callback)](Reward::ArgsPtr result) {
        if (callback) callback(Reward::ShowAD::Failed(result));
    };
    if (command == Reward::BaseEventNames::ShowRewarded)
        Reward::CommUtil::ShowRewarded(placement, std::move(answer));
    else
        Reward::CommUtil::ShowInterstitial(placement, std::move(answer));
}

}  // namespace

void SetRewardLayerEnabled(bool enabled) {
    g_rewardLayer = enabled;
}
bool RewardLayerEnabled() {
    return g_rewardLayer;
}

// The gates ask the device profile at each call, so a later change of the profile is seen without
// connecting again.
void ConnectRewardLayer() {
    using Kestrune::RewardHooks;
    Reward::RewardViews::RegisterTemplates();
    RewardHooks::SetEarnModeGate([] { return Reward::DeviceProfile::IsEarnMode(); });
    RewardHooks::SetNatureGate([] { return Reward::DeviceProfile::IsNature(); });
    RewardHooks::SetMoneyRingHandler([] { Reward::AppFacade::Emit(Reward::CmdNames::MoneyRing); });
    RewardHooks::SetWalletLevelHandler([](int level) {
        if (WalletRunning()) Reward::PlayerWallet::SetLevel(level);
    });
    RewardHooks::SetInterstitialHandler([](const std::string& placement, RewardHooks::AdCallback callback) {
        ShowAd(Reward::BaseEventNames::ShowInterstitial, placement, std::move(callback));
    });
    RewardHooks::SetRewardedHandler([](const std::string& placement, RewardHooks::AdCallback callback) {
        ShowAd(Reward::BaseEventNames::ShowRewarded, placement, std::move(callback));
    });
    RewardHooks::SetCameraHandler([](engine::GameObject& cameraObject) {
        Reward::AppRoot* root = Reward::AppFacade::Root();
        // With no root yet there is nothing to give the camera to, and the call is dropped, not
        // remembered.
        if (!root) return;
        root->SetCamera(cameraObject.GetComponent<engine::Camera>());
        // The web pages' touch regions map their corners through the camera the root now renders with.
        if (Reward::CanvasWebViewTouchCtrl* touch = Reward::CanvasWebViewTouchCtrl::Instance())
            touch->uiCamera = root->Camera();
    });
    Reward::HttpCmd::Register();
}

// Cuts the address down in steps whose order matters. From the authority "user:pw@host:8080" the
// part up to the last "@" goes first, because it may hold a colon of its own; then the port goes,
// leaving "host".
std::string HostOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    const std::size_t start = scheme + 3;
    std::size_t end = url.find_first_of("/?#", start);
    if (end == std::string::npos) end = url.size();
    std::string authority = url.substr(start, end - start);
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    // A bracketed IPv6 host is full of colons, so it is handled before the port is cut:
    // "[a::b]:80" gives "a::b". Without a closing bracket the text is returned unchanged.
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        return close == std::string::npos ? authority : authority.substr(1, close - 1);
    }
    // With no colon, find returns npos and substr keeps the whole text.
    return authority.substr(0, authority.find(':'));
}

void ConnectOperator(const std::string& url) {
    std::string base = url;
    while (base.ends_with('/')) base.pop_back();
    // The app's service and the HTTP command get the same base and host; change them together, or
    // requests and key would no longer match.
    Reward::AppConfig::SetService(base, HostOf(base));
    Reward::HttpCmd::BaseUrl = base;
    Reward::HttpCmd::SetCipherKey(HostOf(base));
    Reward::CommUtil::Log("Operator service: " + base);
}

void CreateRewardRoot() {
    // Does nothing when a root exists, so building the start-up scene again adds no second one.
    if (Reward::AppFacade::Root()) return;
    if (g_rewardLayer)
        Reward::AppRootTemplate::Create<Reward::Entry>();
    else
        Reward::AppRootTemplate::Create();
}

}  // namespace Ringfall
