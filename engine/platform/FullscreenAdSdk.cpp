#include "engine/platform/FullscreenAdSdk.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopFullscreenAdSdk.h"

namespace engine {
namespace {

std::unique_ptr<IFullscreenAdSdk>& Slot() {
    static std::unique_ptr<IFullscreenAdSdk> sdk;
    return sdk;
}

// One hook for whichever SDK is installed, so replacing the SDK never leaves a hook behind.
void EnsureFrameHook() {
    static bool added = false;
    if (added) return;
    added = true;
    Engine::AddHook(FramePhase::BeginFrame, [] {
        if (IFullscreenAdSdk* sdk = FullscreenAdSdk::Peek()) sdk->Tick(Time::unscaledDeltaTime());
    });
}

}  // namespace

IFullscreenAdSdk& FullscreenAdSdk::Get() {
    EnsureFrameHook();
    auto& sdk = Slot();
    if (!sdk) sdk = std::make_unique<DesktopFullscreenAdSdk>();
    return *sdk;
}

void FullscreenAdSdk::Set(std::unique_ptr<IFullscreenAdSdk> sdk) {
    EnsureFrameHook();
    Slot() = std::move(sdk);
}

IFullscreenAdSdk* FullscreenAdSdk::Peek() { return Slot().get(); }

}  // namespace engine
