/*
 * Simulates banner loading and showing with a map of records per placement, guarded by one mutex.
 * LoadBanner starts a countdown, Tick runs it down and marks the banner loaded, and visible lists
 * those both shown and loaded. Showing and loading are independent, so either may come first.
 * Events are posted to the callback thread rather than raised in the calling method.
 */
#include "engine/platform/DesktopBannerAdSdk.h"

#include <algorithm>

#include "engine/platform/Screen.h"

namespace engine {

void DesktopBannerAdSdk::Init(const std::string& appId, const std::string& appKey,
                              BannerInitListener listener) {
    const bool ok = !appId.empty() && !appKey.empty();
    {
        std::lock_guard lock(mutex_);
        // Once started it stays started: a later Init with an empty id or key reports failure but
        // does not undo the earlier success.
        started_ = started_ || ok;
    }
    thread_.Post([ok, listener = std::move(listener)] {
        if (ok && listener.onSuccess) listener.onSuccess();
        if (!ok && listener.onFailure) listener.onFailure("app id and key are required");
    });
}

void DesktopBannerAdSdk::LoadBanner(const std::string& placement, const BannerLoadOptions& options) {
    std::lock_guard lock(mutex_);
    if (!started_) {
        // The placement is captured by value, since the caller's string may be gone when the task
        // runs.
        thread_.Post([this, placement] {
            loadFailed(placement, BannerError{kErrorNotStarted, "not started"});
        });
        return;
    }
    Banner& banner = banners_[placement];
    banner.options = options;
    // A repeated load takes the new options but does not restart the countdown, so one loaded
    // event answers both calls. Reloading a loaded banner leaves it loaded, and so visible,
    // meanwhile.
    if (banner.loading) return;
    banner.loading = true;
    banner.loadLeft = loadSeconds_;
}

// The caller holds the mutex. Only a change from hidden to shown gives a new order number, so a
// banner hidden and shown again moves to the end. An unloaded banner gets its impression from Tick
// when its load ends.
void DesktopBannerAdSdk::ShowLocked(const std::string& placement, Banner& banner) {
    ++changes_;
    const bool wasShown = banner.shown;
    banner.shown = true;
    if (!wasShown) banner.order = ++shownCount_;
    if (banner.loaded && !wasShown) thread_.Post([this, placement] { impression(placement); });
}

void DesktopBannerAdSdk::ShowBanner(const std::string& placement) {
    std::lock_guard lock(mutex_);
    // Creates the record if there is none, so a show before the load is remembered.
    Banner& banner = banners_[placement];
    ShowLocked(placement, banner);
}

void DesktopBannerAdSdk::ShowBannerAtBottom(const std::string& placement) {
    std::lock_guard lock(mutex_);
    Banner& banner = banners_[placement];
    banner.atBottom = true;
    ShowLocked(placement, banner);
}

void DesktopBannerAdSdk::ShowBannerAt(const std::string& placement, const Rect& rect) {
    std::lock_guard lock(mutex_);
    Banner& banner = banners_[placement];
    banner.atBottom = false;
    banner.rect = rect;
    ShowLocked(placement, banner);
}

void DesktopBannerAdSdk::HideBanner(const std::string& placement) {
    std::lock_guard lock(mutex_);
    ++changes_;
    if (auto found = banners_.find(placement); found != banners_.end()) found->second.shown = false;
}

void DesktopBannerAdSdk::DestroyBanner(const std::string& placement) {
    std::lock_guard lock(mutex_);
    ++changes_;
    // This also drops a load in progress, so its loaded event never comes.
    banners_.erase(placement);
}

BannerOrientation DesktopBannerAdSdk::CurrentOrientation() const {
    return Screen::width() > Screen::height() ? BannerOrientation::Landscape : BannerOrientation::Portrait;
}

void DesktopBannerAdSdk::Tick(double unscaledSeconds) {
    // Last frame's events have reached their listeners: a fast-stepped run sees them next frame.
    thread_.Flush();
    // Locked only after the flush: a listener that calls back into this object needs the mutex,
    // and waiting for it with the mutex held would deadlock.
    std::lock_guard lock(mutex_);
    for (auto& [placement, banner] : banners_) {
        if (!banner.loading) continue;
        banner.loadLeft -= unscaledSeconds;
        if (banner.loadLeft > 0) continue;
        banner.loading = false;
        banner.loaded = true;
        ++changes_;
        // Copied under the lock, because the task runs later without it. One task raises both
        // events, which keeps loaded ahead of the impression.
        const bool show = banner.shown;
        thread_.Post([this, id = placement, show] {
            loaded(id);
            if (show) impression(id);
        });
    }
}

std::vector<DesktopBannerAdSdk::VisibleBanner> DesktopBannerAdSdk::visible() const {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<int, VisibleBanner>> shown;
    for (const auto& [placement, banner] : banners_) {
        if (!banner.shown || !banner.loaded) continue;
        Rect rect = banner.rect;
        if (banner.atBottom) {
            rect = Rect(0.f, 0.f, static_cast<float>(banner.options.width),
                        static_cast<float>(banner.options.height));
        }
        shown.push_back({banner.order, VisibleBanner{placement, rect}});
    }
    // The map iterates by placement name, so the show order has to be restored here.
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<VisibleBanner> result;
    for (auto& entry : shown) result.push_back(std::move(entry.second));
    return result;
}

int DesktopBannerAdSdk::changes() const {
    std::lock_guard lock(mutex_);
    return changes_;
}

void DesktopBannerAdSdk::Click(const std::string& placement) {
    thread_.Post([this, placement] { clicked(placement); });
}

}  // namespace engine
