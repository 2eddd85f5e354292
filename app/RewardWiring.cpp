#include "app/RewardWiring.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/RewardHooks.h"
#include "reward/base/AppFacade.h"
#include "reward/base/AppRoot.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/HttpCmd.h"

namespace Ringfall {

void ConnectRewardLayer() {
    using Kestrune::RewardHooks;
    RewardHooks::SetEarnModeGate([] { return Reward::DeviceProfile::IsEarnMode(); });
    RewardHooks::SetNatureGate([] { return Reward::DeviceProfile::IsNature(); });
    RewardHooks::SetMoneyRingHandler([] { Reward::AppFacade::Emit("MoneyRing"); });
    RewardHooks::SetCameraHandler([](engine::GameObject& cameraObject) {
        if (auto* root = Reward::AppFacade::Root()) root->SetCamera(cameraObject.GetComponent<engine::Camera>());
    });
    Reward::HttpCmd::Register();
}

std::string HostOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    const std::size_t start = scheme + 3;
    std::size_t end = url.find_first_of("/?#", start);
    if (end == std::string::npos) end = url.size();
    std::string authority = url.substr(start, end - start);
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        return close == std::string::npos ? authority : authority.substr(1, close - 1);
    }
    return authority.substr(0, authority.find(':'));
}

void ConnectOperator(const std::string& url) {
    std::string base = url;
    while (base.ends_with('/')) base.pop_back();
    Reward::HttpCmd::BaseUrl = base;
    Reward::HttpCmd::SetCipherKey(HostOf(base));
    Reward::CommUtil::Log("Operator service: " + base);
}

}  // namespace Ringfall
