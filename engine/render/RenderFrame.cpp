#include "engine/render/RenderFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void RenderFrame::Collect() {
    Camera::GetAllCameras(cameras_);
    count_ = cameras_.size();
    if (passes_.size() < count_) passes_.resize(count_);
    const auto& renderers = RenderRegistry::Get().renderers().items();
    for (std::size_t c = 0; c < count_; ++c) {
        CameraPass& pass = passes_[c];
        pass.camera = cameras_[c];
        pass.items.clear();
        const Vector3 eye = pass.camera->transform().position();
        const Vector3 forward = pass.camera->transform().forward();
        const int mask = pass.camera->cullingMask();
        int sequence = 0;
        for (Renderer* r : renderers) {
            ++sequence;
            if (!r || !r->isDrawable()) continue;
            const int layer = r->gameObject().layer();
            if (layer >= 0 && layer < 32 && (mask & (1 << layer)) == 0) continue;
            DrawItem item;
            item.renderer = r;
            item.kind = r->drawKind();
            item.queue = r->EffectiveMaterial().renderQueue();
            item.sortingOrder = r->sortingOrder();
            item.distance = Vector3::Dot(r->boundsCenter() - eye, forward);
            item.sequence = sequence;
            pass.items.push_back(item);
        }
        std::sort(pass.items.begin(), pass.items.end(), [](const DrawItem& a, const DrawItem& b) {
            const bool at = a.queue >= RenderQueue::Transparent, bt = b.queue >= RenderQueue::Transparent;
            if (at != bt) return bt;
            if (!at) {
                if (a.queue != b.queue) return a.queue < b.queue;
                if (a.distance != b.distance) return a.distance < b.distance;
            } else {
                if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
                if (a.queue != b.queue) return a.queue < b.queue;
                if (a.distance != b.distance) return a.distance > b.distance;
            }
            return a.sequence < b.sequence;
        });
    }
}

}  // namespace engine
