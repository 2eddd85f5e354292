#include "engine/render/RenderFrame.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"

namespace engine {
namespace {

// Maps floats to integers that sort the same way (0 and -0 alike).
std::uint32_t Orderable(float value) {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value + 0.0f);
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}
std::uint32_t Biased(int value) {
    return static_cast<std::uint32_t>(value) ^ 0x80000000u;
}

// Opaque items first, by queue and front to back; then transparent ones by sorting order, queue and
// back to front; creation order breaks ties.
void SetOrder(DrawItem& item) {
    const bool transparent = item.queue >= RenderQueue::Transparent;
    if (!transparent) {
        item.orderHigh = static_cast<std::uint64_t>(Biased(item.queue));
        item.orderLow = static_cast<std::uint64_t>(Orderable(item.distance)) << 32;
    } else {
        item.orderHigh = (1ull << 32) | Biased(item.sortingOrder);
        item.orderLow = (static_cast<std::uint64_t>(Biased(item.queue)) << 32) | ~Orderable(item.distance);
    }
}

}  // namespace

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
            SetOrder(item);
            pass.items.push_back(item);
        }
        std::sort(pass.items.begin(), pass.items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.orderHigh != b.orderHigh) return a.orderHigh < b.orderHigh;
            if (a.orderLow != b.orderLow) return a.orderLow < b.orderLow;
            return a.sequence < b.sequence;
        });
    }
}

}  // namespace engine
