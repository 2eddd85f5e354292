#pragma once
// The attribution SDK's test double: records every call and hands a deep-link map to the waiting
// handlers when the test says so.
#include <string>
#include <vector>

#include "engine/platform/AttributionSdk.h"

namespace engine {

class TestAttributionSdk final : public IAttributionSdk {
public:
    // "instance:<key>", "store:play" / "store:other", "connect", "deeplink".
    std::vector<std::string> calls;

    void UseInstance(const std::string& key) override { calls.push_back("instance:" + key); }
    void SetStoreType(AttributionStore store) override {
        calls.push_back(store == AttributionStore::GooglePlay ? "store:play" : "store:other");
    }
    void Connect() override { calls.push_back("connect"); }
    void RequestDeferredDeepLink(DeepLinkHandler handler) override {
        calls.push_back("deeplink");
        handlers_.push_back(std::move(handler));
    }

    // Runs every handler asked for so far, once each, with the map. Returns how many ran.
    std::size_t Deliver(const DeepLinkMap& map) {
        std::vector<DeepLinkHandler> waiting;
        waiting.swap(handlers_);
        for (const DeepLinkHandler& handler : waiting)
            if (handler) handler(map);
        return waiting.size();
    }
    std::size_t Waiting() const { return handlers_.size(); }

private:
    std::vector<DeepLinkHandler> handlers_;
};

}  // namespace engine
