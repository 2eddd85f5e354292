#include "reward/base/RaycastPass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "reward/base/CanvasWebView.h"
#include "reward/base/CanvasWebViewTouchCtrl.h"
#include "reward/base/ChanceDraw.h"
#include "reward/base/UiCorners.h"

namespace Reward {
namespace {

int SubtreeSize(const engine::Transform& transform) {
    int size = 1;
    for (const engine::Transform* child : transform.children()) size += SubtreeSize(*child);
    return size;
}

// Pre-order index within the root's tree, which is the UI's draw order.
int HierarchyOrder(const engine::Transform& transform) {
    const engine::Transform* parent = transform.parent();
    if (!parent) return 0;
    int order = HierarchyOrder(*parent) + 1;
    for (const engine::Transform* sibling : parent->children()) {
        if (sibling == &transform) break;
        order += SubtreeSize(*sibling);
    }
    return order;
}

}  // namespace

void RaycastPass::Awake() {
    canvasWebView_ = GetComponent<CanvasWebView>();
}

void RaycastPass::Start() {
    CanvasWebViewTouchCtrl::Instance()->Register(this);
}

void RaycastPass::OnEnable() {
    isActive_ = true;
}

void RaycastPass::OnDisable() {
    isActive_ = false;
}

void RaycastPass::OnDestroy() {
    CanvasWebViewTouchCtrl::Unregister(registeredWith_, this);
    registeredWith_.reset();
    isActive_ = false;
}

void RaycastPass::ForgetHost(const CanvasWebView* host) {
    if (!host || canvasWebView_.get() != host) return;
    if (!registeredWith_) {
        canvasWebView_.reset();
        return;
    }
    std::lock_guard lock(registeredWith_->mutex);
    canvasWebView_.reset();
    if (registeredWith_->topCanvasWebView == host) registeredWith_->topCanvasWebView = nullptr;
}

int RaycastPass::Depth() const {
    int depth = HierarchyOrder(transform());
    if (const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>())
        depth += canvas->sortingOrder() * 100000;
    return depth;
}

void RaycastPass::UpdateScreenQuad(engine::Component* camera) {
    if (!camera) return;
    const auto corners = ScreenCornersOf(transform());
    for (std::size_t i = 0; i < 4; ++i) screenCorners_[i] = engine::Vector3(corners[i].x, corners[i].y, 0);
}

bool RaycastPass::Contains(float x, float y) const {
    int crossings = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const engine::Vector3& a = screenCorners_[i];
        const engine::Vector3& b = screenCorners_[(i + 1) % 4];
        if ((y >= a.y && y < b.y) || (y < a.y && y >= b.y)) {
            if (x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) ++crossings;
        }
    }
    return crossings % 2 == 1;
}

bool RaycastPass::RollPass() {
    if (chanceKey.empty()) return false;
    const bool passed = ChanceDraw::Next(chanceKey) < passThreshold_;
    lastPassed_ = passed;
    return passed;
}

void RaycastPass::SetPassThreshold(float value) {
    // NaN counts as no pass-through.
    passThreshold_ = value >= 0 ? std::min(value, 1.0f) : 0.0f;
}

}  // namespace Reward
