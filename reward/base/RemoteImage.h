#pragma once
// An image fetched from a web address and shown in the raw image of its object. Only http and
// https addresses load; a download is capped in size and kept in a cache file named by the MD5 of
// the address, so the next load of the same address reads the file. A picture that does not decode
// is logged and dropped from the cache.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiTexture.h"

namespace Reward {

class RemoteImage final : public engine::Behaviour {
public:
    static constexpr std::size_t kMaxBytes = 4u << 20;

    // Runs once the picture shows.
    std::function<void()> onComplete;

    // False when the address is refused (not http or https).
    bool Load(const std::string& url);
    bool loaded() const { return loaded_; }
    bool downloading() const { return downloading_; }
    const std::string& url() const { return url_; }
    const std::string& cachePath() const { return cachePath_; }
    const engine::UiTexture* texture() const { return texture_.get(); }

    // The cache file of an address.
    static std::string CachePathOf(const std::string& url);

private:
    bool ShowFile(const std::string& path);
    void OnDownloaded(const std::string& url, bool ok, const std::string& body, const std::string& error);

    bool loaded_ = false;
    bool downloading_ = false;
    std::string url_;
    std::string cachePath_;
    std::unique_ptr<engine::UiTexture> texture_;
};

}  // namespace Reward
