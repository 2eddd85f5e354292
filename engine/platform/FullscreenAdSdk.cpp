#include "engine/platform/FullscreenAdSdk.h"

namespace engine {
namespace {

// Until a real stand-in is installed: an SDK that starts and never has an ad.
class NoAdsSdk final : public IFullscreenAdSdk {
public:
    void SetSdkKey(const std::string&) override {}
    void Initialize() override { initialized(); }
    void LoadRewardedAd(const std::string&) override {}
    bool IsRewardedAdReady(const std::string&) const override { return false; }
    void ShowRewardedAd(const std::string&) override {}
    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string&) override {}
    std::optional<AdInfo> GetAdInfo(const std::string&) const override { return std::nullopt; }
};

std::unique_ptr<IFullscreenAdSdk>& Slot() {
    static std::unique_ptr<IFullscreenAdSdk> sdk;
    return sdk;
}

}  // namespace

IFullscreenAdSdk& FullscreenAdSdk::Get() {
    auto& sdk = Slot();
    if (!sdk) sdk = std::make_unique<NoAdsSdk>();
    return *sdk;
}

void FullscreenAdSdk::Set(std::unique_ptr<IFullscreenAdSdk> sdk) { Slot() = std::move(sdk); }

IFullscreenAdSdk* FullscreenAdSdk::Peek() { return Slot().get(); }

}  // namespace engine
