/*
 * Forwards the three static accessors to one slot type shared by all of them, which pairs the
 * banner interface with its desktop implementation.
 */
#include "engine/platform/BannerAdSdk.h"

#include "engine/platform/DesktopBannerAdSdk.h"
#include "engine/platform/TickedSdkSlot.h"

namespace engine {

namespace {
using Installed = TickedSdkSlot<IBannerAdSdk, DesktopBannerAdSdk>;
}  // namespace

IBannerAdSdk& BannerAdSdk::Get() { return Installed::Get(); }
void BannerAdSdk::Set(std::unique_ptr<IBannerAdSdk> sdk) { Installed::Set(std::move(sdk)); }
IBannerAdSdk* BannerAdSdk::Peek() { return Installed::Peek(); }

}  // namespace engine
