#include "engine/platform/BannerAdSdk.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopBannerAdSdk.h"

namespace engine {
namespace {

std::unique_ptr<IBannerAdSdk>& Slot() {
    static std::unique_ptr<IBannerAdSdk> sdk;
    return sdk;
}

void EnsureFrameHook() {
    static bool added = false;
    if (added) return;
    added = true;
    Engine::AddHook(FramePhase::BeginFrame, [] {
        if (IBannerAdSdk* sdk = BannerAdSdk::Peek()) sdk->Tick(Time::unscaledDeltaTime());
    });
}

}  // namespace

IBannerAdSdk& BannerAdSdk::Get() {
    EnsureFrameHook();
    auto& sdk = Slot();
    if (!sdk) sdk = std::make_unique<DesktopBannerAdSdk>();
    return *sdk;
}

void BannerAdSdk::Set(std::unique_ptr<IBannerAdSdk> sdk) {
    EnsureFrameHook();
    Slot() = std::move(sdk);
}

IBannerAdSdk* BannerAdSdk::Peek() {
    return Slot().get();
}

}  // namespace engine
