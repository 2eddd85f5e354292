#include "reward/base/CanvasWebViewTouchCtrl.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "reward/base/CanvasWebView.h"
#include "reward/base/CommUtil.h"
#include "reward/base/ComponentSingleton.h"
#include "reward/base/RaycastPass.h"

namespace Reward {

CanvasWebViewTouchCtrl* CanvasWebViewTouchCtrl::Instance() {
    return ComponentSingleton<CanvasWebViewTouchCtrl>::Instance();
}

CanvasWebViewTouchCtrl* CanvasWebViewTouchCtrl::Existing() {
    return ComponentSingleton<CanvasWebViewTouchCtrl>::Existing();
}

void CanvasWebViewTouchCtrl::Awake() {
    ComponentSingleton<CanvasWebViewTouchCtrl>::Claim(*this);
}

void CanvasWebViewTouchCtrl::OnDestroy() {
    if (listener_) engine::DeviceServices::Get().SetTouchListener(nullptr);
    listener_.reset();
    std::lock_guard lock(shared_->mutex);
    shared_->regions.clear();
    shared_->topCanvasWebView = nullptr;
}

void CanvasWebViewTouchCtrl::Register(RaycastPass* region) {
    if (!region) return;
    // A region moves to the newest controller's list.
    if (region->registeredWith_ && region->registeredWith_ != shared_)
        Unregister(region->registeredWith_, region);
    std::lock_guard lock(shared_->mutex);
    region->registeredWith_ = shared_;
    if (std::find(shared_->regions.begin(), shared_->regions.end(), region) == shared_->regions.end())
        shared_->regions.push_back(region);
}

void CanvasWebViewTouchCtrl::Unregister(RaycastPass* region) { Unregister(shared_, region); }

void CanvasWebViewTouchCtrl::Unregister(const std::shared_ptr<TouchRegions>& shared, RaycastPass* region) {
    if (!shared || !region) return;
    std::lock_guard lock(shared->mutex);
    std::erase(shared->regions, region);
    // A gesture must not follow a host that is going away.
    if (region->canvasWebView() && shared->topCanvasWebView == region->canvasWebView())
        shared->topCanvasWebView = nullptr;
}

void CanvasWebViewTouchCtrl::Refresh() {
    std::lock_guard lock(shared_->mutex);
    shared_->screenHeight = static_cast<float>(engine::Screen::height());
    auto& regions = shared_->regions;
    auto& depths = shared_->depths;
    // A depth walks the hierarchy: one per region and refresh, not one per comparison.
    depths.resize(regions.size());
    for (std::size_t i = 0; i < regions.size(); ++i) depths[i] = regions[i]->Depth();
    // Insertion sort: stable (equal depths keep registration order) and allocation-free.
    for (std::size_t i = 1; i < regions.size(); ++i) {
        RaycastPass* moving = regions[i];
        const int depth = depths[i];
        std::size_t j = i;
        while (j > 0 && depths[j - 1] > depth) {
            regions[j] = regions[j - 1];
            depths[j] = depths[j - 1];
            --j;
        }
        regions[j] = moving;
        depths[j] = depth;
    }
    for (RaycastPass* region : regions) region->UpdateScreenQuad(uiCamera.get());
}

void CanvasWebViewTouchCtrl::InstallTouchListener() {
    if (listenerInstalled_) return;
    listenerInstalled_ = true;
    auto listener = std::make_shared<SurfaceTouchListener>(shared_);
    const bool installed = engine::DeviceServices::Get().SetTouchListener(
        [listener](const engine::MotionEvent& event) { listener->onTouch(event); });
    if (!installed) return;
    listener_ = std::move(listener);
    CommUtil::Log("CanvasWebViewTouchCtrl: touch listener installed");
}

std::vector<RaycastPass*> CanvasWebViewTouchCtrl::RegionsInOrder() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->regions;
}

CanvasWebView* CanvasWebViewTouchCtrl::topCanvasWebView() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->topCanvasWebView;
}

bool SurfaceTouchListener::onTouch(const engine::MotionEvent& event) {
    ForwardDown(event);
    return true;
}

void SurfaceTouchListener::ForwardDown(const engine::MotionEvent& event) {
    std::lock_guard lock(regions_->mutex);
    const float x = event.x;
    const float y = regions_->screenHeight - event.y;
    if (event.action == engine::MotionEvent::kDown) {
        // A down starts a new gesture, whatever became of the last one.
        regions_->topCanvasWebView = nullptr;
        const auto& regions = regions_->regions;
        for (auto it = regions.rbegin(); it != regions.rend(); ++it) {
            RaycastPass* region = *it;
            if (CanvasWebView* host = region->canvasWebView()) {
                // A host that is switched off is passed over, like a blocker.
                if (!region->IsActive()) continue;
                regions_->topCanvasWebView = host;
                host->DispatchTouch(event);
                break;
            }
            if (region->IsActive() && region->Contains(x, y) && !region->RollPass()) break;
        }
    } else if (regions_->topCanvasWebView) {
        regions_->topCanvasWebView->DispatchTouch(event);
    }
    if (event.action == engine::MotionEvent::kUp || event.action == engine::MotionEvent::kCancel)
        regions_->topCanvasWebView = nullptr;
}

}  // namespace Reward
