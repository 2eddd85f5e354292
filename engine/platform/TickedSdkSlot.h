#pragma once
// The installed instance of a simulated SDK, made on first use as its desktop stand-in, and one
// frame hook that ticks whichever instance is installed (replacing the SDK never leaves a hook
// behind).
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

template <class Sdk, class Desktop>
class TickedSdkSlot {
public:
    static Sdk& Get() {
        EnsureFrameHook();
        auto& sdk = Slot();
        if (!sdk) sdk = std::make_unique<Desktop>();
        return *sdk;
    }
    static void Set(std::unique_ptr<Sdk> sdk) {
        EnsureFrameHook();
        Slot() = std::move(sdk);
    }
    static Sdk* Peek() { return Slot().get(); }

private:
    static std::unique_ptr<Sdk>& Slot() {
        static std::unique_ptr<Sdk> sdk;
        return sdk;
    }
    static void EnsureFrameHook() {
        static bool added = false;
        if (added) return;
        added = true;
        Engine::AddHook(FramePhase::BeginFrame, [] {
            if (Sdk* sdk = Peek()) sdk->Tick(Time::unscaledDeltaTime());
        });
    }
};

}  // namespace engine
