#include "app/RewardWiring.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/RewardHooks.h"
#include "reward/base/AppFacade.h"
#include "reward/base/AppRoot.h"
#include "reward/base/AppRootTemplate.h"
#include "reward/base/CanvasWebViewTouchCtrl.h"
#include "reward/base/DeviceProfile.h"

namespace Ringfall {

void ConnectRewardLayer() {
    using Kestrune::RewardHooks;
    RewardHooks::SetEarnModeGate([] { return Reward::DeviceProfile::IsEarnMode(); });
    RewardHooks::SetNatureGate([] { return Reward::DeviceProfile::IsNature(); });
    RewardHooks::SetMoneyRingHandler([] { Reward::AppFacade::Emit("MoneyRing"); });
    RewardHooks::SetCameraHandler([](engine::GameObject& cameraObject) {
        Reward::AppRoot* root = Reward::AppFacade::Root();
        if (!root) return;
        root->SetCamera(cameraObject.GetComponent<engine::Camera>());
        // The web pages' touch regions map their corners through the camera the root now renders with.
        if (Reward::CanvasWebViewTouchCtrl* touch = Reward::CanvasWebViewTouchCtrl::Instance())
            touch->uiCamera = root->Camera();
    });
}

void CreateRewardRoot() {
    if (Reward::AppFacade::Root()) return;
    Reward::AppRootTemplate::Create();
}

}  // namespace Ringfall
