#include "app/RewardWiring.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/RewardHooks.h"
#include "reward/base/AppFacade.h"
#include "reward/base/AppRoot.h"
#include "reward/base/DeviceProfile.h"
#include "reward/core/CmdNames.h"
#include "reward/core/PlayerWallet.h"
#include "reward/views/RewardViews.h"

namespace Ringfall {
namespace {

bool g_rewardLayer = false;

// The wallet is a module of the running layer: a game played without the layer tells no one.
bool WalletRunning() {
    if (Reward::AppFacade::IsQuitting || !Reward::ComponentSingleton<Reward::AppFacade>::Existing()) return false;
    try {
        Reward::AppFacade::GetModule<Reward::PlayerWallet>();
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

}  // namespace

void SetRewardLayerEnabled(bool enabled) { g_rewardLayer = enabled; }
bool RewardLayerEnabled() { return g_rewardLayer; }

void ConnectRewardLayer() {
    using Kestrune::RewardHooks;
    Reward::RewardViews::RegisterTemplates();
    RewardHooks::SetEarnModeGate([] { return Reward::DeviceProfile::IsEarnMode(); });
    RewardHooks::SetNatureGate([] { return Reward::DeviceProfile::IsNature(); });
    RewardHooks::SetMoneyRingHandler([] { Reward::AppFacade::Emit(Reward::CmdNames::MoneyRing); });
    RewardHooks::SetWalletLevelHandler([](int level) {
        if (WalletRunning()) Reward::PlayerWallet::SetLevel(level);
    });
    RewardHooks::SetCameraHandler([](engine::GameObject& cameraObject) {
        if (auto* root = Reward::AppFacade::Root()) root->SetCamera(cameraObject.GetComponent<engine::Camera>());
    });
}

}  // namespace Ringfall
