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

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.orderHigh != b.orderHigh) return a.orderHigh < b.orderHigh;
    if (a.orderLow != b.orderLow) return a.orderLow < b.orderLow;
    return a.sequence < b.sequence;
}

// The draw order changes little from one frame to the next: the items start in the last frame's
// order and an insertion sort mends what moved. The order is total (sequences are unique), so the
// result is the one a full sort gives; when too much moved, a full sort finishes the work.
void SortItems(CameraPass& pass) {
    std::vector<DrawItem>& items = pass.items;
    const std::size_t count = items.size();
    std::size_t lastCount = 0;
    for (int place : pass.lastPlace) lastCount = std::max(lastCount, static_cast<std::size_t>(place));
    pass.slots.assign(lastCount, -1);
    pass.newcomers.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const auto sequence = static_cast<std::size_t>(items[i].sequence);
        const int place = sequence < pass.lastPlace.size() ? pass.lastPlace[sequence] : 0;
        if (place > 0 && pass.slots[static_cast<std::size_t>(place - 1)] < 0) {
            pass.slots[static_cast<std::size_t>(place - 1)] = static_cast<int>(i);
        } else {
            pass.newcomers.push_back(static_cast<int>(i));
        }
    }
    std::vector<DrawItem>& ordered = pass.ordered;
    ordered.clear();
    for (int slot : pass.slots)
        if (slot >= 0) ordered.push_back(items[static_cast<std::size_t>(slot)]);
    for (int newcomer : pass.newcomers) ordered.push_back(items[static_cast<std::size_t>(newcomer)]);

    const std::size_t moveLimit = 16 * count + 64;
    std::size_t moves = 0;
    for (std::size_t i = 1; i < count && moves <= moveLimit; ++i) {
        if (!DrawsBefore(ordered[i], ordered[i - 1])) continue;
        DrawItem item = ordered[i];
        std::size_t j = i;
        for (; j > 0 && DrawsBefore(item, ordered[j - 1]); --j) ordered[j] = ordered[j - 1];
        ordered[j] = item;
        moves += i - j;
    }
    if (moves > moveLimit) std::sort(ordered.begin(), ordered.end(), DrawsBefore);
    items.swap(ordered);

    int lastSequence = 0;
    for (const DrawItem& item : items) lastSequence = std::max(lastSequence, item.sequence);
    pass.lastPlace.assign(static_cast<std::size_t>(lastSequence) + 1, 0);
    for (std::size_t i = 0; i < count; ++i)
        pass.lastPlace[static_cast<std::size_t>(items[i].sequence)] = static_cast<int>(i + 1);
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
        // Room for every renderer, so a steady frame allocates nothing.
        const std::size_t room = renderers.size() + 1;
        pass.items.reserve(room);
        pass.ordered.reserve(room);
        pass.slots.reserve(room);
        pass.newcomers.reserve(room);
        pass.lastPlace.reserve(room);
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
        SortItems(pass);
    }
}

}  // namespace engine
