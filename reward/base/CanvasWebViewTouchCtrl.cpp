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
    std::lock_guard lock(shared_->mutex);
    if (std::find(shared_->regions.begin(), shared_->regions.end(), region) == shared_->regions.end())
        shared_->regions.push_back(region);
}

void CanvasWebViewTouchCtrl::Unregister(RaycastPass* region) {
    std::lock_guard lock(shared_->mutex);
    std::erase(shared_->regions, region);
    // A gesture must not follow a host that is going away.
    if (region && region->canvasWebView() && shared_->topCanvasWebView == region->canvasWebView())
        shared_->topCanvasWebView = nullptr;
}

void CanvasWebViewTouchCtrl::Refresh() {
    std::lock_guard lock(shared_->mutex);
    shared_->screenHeight = static_cast<float>(engine::Screen::height());
    // Insertion sort: stable (equal depths keep registration order) and allocation-free.
    auto& regions = shared_->regions;
    for (std::size_t i = 1; i < regions.size(); ++i) {
        RaycastPass* moving = regions[i];
        const int depth = moving->Depth();
        std::size_t j = i;
        while (j > 0 && regions[j - 1]->Depth() > depth) {
            regions[j] = regions[j - 1];
            --j;
        }
        regions[j] = moving;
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
