#include "engine/platform/FullscreenAdSdk.h"

#include "engine/platform/DesktopFullscreenAdSdk.h"
#include "engine/platform/TickedSdkSlot.h"

namespace engine {

namespace {
using Installed = TickedSdkSlot<IFullscreenAdSdk, DesktopFullscreenAdSdk>;
}  // namespace

IFullscreenAdSdk& FullscreenAdSdk::Get() { return Installed::Get(); }
void FullscreenAdSdk::Set(std::unique_ptr<IFullscreenAdSdk> sdk) { Installed::Set(std::move(sdk)); }
IFullscreenAdSdk* FullscreenAdSdk::Peek() { return Installed::Peek(); }

}  // namespace engine
