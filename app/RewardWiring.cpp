#include "app/RewardWiring.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/RewardHooks.h"
#include "reward/base/AppFacade.h"
#include "reward/base/AppRoot.h"
#include "reward/base/DeviceProfile.h"

namespace Ringfall {

void ConnectRewardLayer() {
    using Kestrune::RewardHooks;
    RewardHooks::SetEarnModeGate([] { return Reward::DeviceProfile::IsEarnMode(); });
    RewardHooks::SetNatureGate([] { return Reward::DeviceProfile::IsNature(); });
    RewardHooks::SetMoneyRingHandler([] { Reward::AppFacade::Emit("MoneyRing"); });
    RewardHooks::SetCameraHandler([](engine::GameObject& cameraObject) {
        if (auto* root = Reward::AppFacade::Root()) root->SetCamera(cameraObject.GetComponent<engine::Camera>());
    });
}

}  // namespace Ringfall
