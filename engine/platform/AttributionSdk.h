#pragma once
// The install-attribution SDK: an instance per account key, the store the install came through, a
// connection, and the deferred deep link of the install as a map of texts. The deep-link handler
// may be called on a thread of the SDK's own: receivers hand the work to the main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

enum class AttributionStore { GooglePlay, Other };

using DeepLinkMap = std::map<std::string, std::string>;
using DeepLinkHandler = std::function<void(const DeepLinkMap&)>;

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    // Selects (and makes, the first time) the instance of the account key.
    virtual void UseInstance(const std::string& key) = 0;
    virtual void SetStoreType(AttributionStore store) = 0;
    virtual void Connect() = 0;
    // The handler runs once the SDK knows the deferred deep link (perhaps never).
    virtual void RequestDeferredDeepLink(DeepLinkHandler handler) = 0;
};

// The attribution SDK the program talks to: the desktop stand-in until another is set.
class AttributionSdk {
public:
    static IAttributionSdk& Get();
    // Null goes back to the desktop SDK (made on the next Get).
    static void Set(std::unique_ptr<IAttributionSdk> sdk);
    static IAttributionSdk* Peek();
};

// Desktop: nothing attributes an install here, so it only logs what it is asked.
class DesktopAttributionSdk final : public IAttributionSdk {
public:
    void UseInstance(const std::string& key) override;
    void SetStoreType(AttributionStore store) override;
    void Connect() override;
    void RequestDeferredDeepLink(DeepLinkHandler handler) override;
};

}  // namespace engine
