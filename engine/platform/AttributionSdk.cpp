#include "engine/platform/AttributionSdk.h"

#include "engine/core/Debug.h"

namespace engine {
namespace {

std::unique_ptr<IAttributionSdk>& Slot() {
    static std::unique_ptr<IAttributionSdk> sdk;
    return sdk;
}

}  // namespace

IAttributionSdk& AttributionSdk::Get() {
    auto& sdk = Slot();
    if (!sdk) sdk = std::make_unique<DesktopAttributionSdk>();
    return *sdk;
}

void AttributionSdk::Set(std::unique_ptr<IAttributionSdk> sdk) {
    Slot() = std::move(sdk);
}

IAttributionSdk* AttributionSdk::Peek() {
    return Slot().get();
}

// The account key is a setting of the program, not a secret, but it stays out of the log anyway.
void DesktopAttributionSdk::UseInstance(const std::string& key) {
    Debug::Log(std::string("Attribution (desktop): instance selected") + (key.empty() ? " (no key)" : ""));
}

void DesktopAttributionSdk::SetStoreType(AttributionStore store) {
    Debug::Log(std::string("Attribution (desktop): store ") +
               (store == AttributionStore::GooglePlay ? "play" : "other"));
}

void DesktopAttributionSdk::Connect() {
    Debug::Log("Attribution (desktop): connect; nothing to attribute on the desktop");
}

void DesktopAttributionSdk::RequestDeferredDeepLink(DeepLinkHandler /*handler*/) {
    Debug::Log("Attribution (desktop): deferred deep link asked for; none will come");
}

}  // namespace engine
