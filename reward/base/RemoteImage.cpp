#include "reward/base/RemoteImage.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/HttpClient.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "reward/base/CommUtil.h"

namespace Reward {
namespace {

// A client of its own, so the size cap binds pictures only.
engine::HttpClient& ImageClient() {
    static engine::HttpClient client;
    static const bool ready = [] {
        client.SetMaxResponseBytes(RemoteImage::kMaxBytes);
        engine::Engine::AddHook(engine::FramePhase::BeginFrame, [] { client.DispatchCompleted(); });
        return true;
    }();
    (void)ready;
    return client;
}

bool IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

bool WriteFile(const std::filesystem::path& path, const std::string& body) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(body.data(), static_cast<std::streamsize>(body.size()))) return false;
    }
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace

std::string RemoteImage::CachePathOf(const std::string& url) {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / "remote-images" /
            (engine::Crypto::Md5Hex(url) + ".img"))
        .string();
}

bool RemoteImage::Load(const std::string& url) {
    if (!IsWebAddress(url)) {
        CommUtil::Log("RemoteImage: refused an address that is not http or https");
        return false;
    }
    url_ = url;
    cachePath_ = CachePathOf(url);
    loaded_ = false;
    std::error_code error;
    if (std::filesystem::exists(cachePath_, error) && ShowFile(cachePath_)) return true;
    downloading_ = true;
    engine::Ref<RemoteImage> self = this;
    engine::HttpRequest request;
    request.url = url;
    ImageClient().Send(std::move(request), [self, url](const engine::HttpResponse& response) {
        // The image may be gone, or asked for another address since.
        if (RemoteImage* image = self.get(); image && image->url_ == url)
            image->OnDownloaded(url, response.ok, response.body, response.error);
    });
    return true;
}

void RemoteImage::OnDownloaded(const std::string& url, bool ok, const std::string& body,
                               const std::string& error) {
    downloading_ = false;
    if (!ok) {
        CommUtil::Log("RemoteImage: download failed: " + error);
        return;
    }
    if (!WriteFile(cachePath_, body)) {
        CommUtil::Log("RemoteImage: could not write the cache file " + cachePath_);
        return;
    }
    if (!ShowFile(cachePath_)) CommUtil::Log("RemoteImage: the picture from " + url + " could not be shown");
}

bool RemoteImage::ShowFile(const std::string& path) {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;
    if (!engine::Texture2D::Decode(path, width, height, pixels)) {
        CommUtil::Log("RemoteImage: " + path + " does not decode as a picture; dropped from the cache");
        std::error_code error;
        std::filesystem::remove(path, error);
        return false;
    }
    texture_ = std::make_unique<engine::UiTexture>(width, height);
    texture_->pixels = std::move(pixels);
    texture_->version += 1;
    if (auto* raw = gameObject().GetComponent<engine::RawImage>()) raw->SetTexture(texture_.get());
    loaded_ = true;
    if (onComplete) onComplete();
    return true;
}

}  // namespace Reward
