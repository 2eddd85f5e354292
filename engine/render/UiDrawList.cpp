/*
 * Collects the screen quads of one frame from registered renderers. Rebuild empties the list,
 * sorts a copy of the registrations by UiOrder and lets each renderer append its quads, so later
 * quads land on top. Registrations are raw pointers that the list does not own, so a renderer must
 * unregister before it is destroyed.
 */
#include "engine/render/UiDrawList.h"

#include <algorithm>

#include "engine/core/StableSort.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

UiQuad UiQuad::Make(const Rect& rect, const Color& color, std::shared_ptr<Texture2D> texture) {
    UiQuad q;
    q.corners = {Vector2(rect.xMin(), rect.yMin()), Vector2(rect.xMin(), rect.yMax()),
                 Vector2(rect.xMax(), rect.yMax()), Vector2(rect.xMax(), rect.yMin())};
    q.SetColor(color);
    q.texture = std::move(texture);
    return q;
}

void UiQuad::SetUvRect(const Rect& uv) {
    uvs = {Vector2(uv.xMin(), uv.yMin()), Vector2(uv.xMin(), uv.yMax()), Vector2(uv.xMax(), uv.yMax()),
           Vector2(uv.xMax(), uv.yMin())};
}

UiDrawList& UiDrawList::Get() {
    static UiDrawList list;
    return list;
}

void UiDrawList::Register(IUiRenderer* renderer) {
    RenderRegistry::Install();
    // A second registration is ignored, so the renderer keeps its first place among equal orders.
    if (!renderer || std::find(renderers_.begin(), renderers_.end(), renderer) != renderers_.end()) return;
    renderers_.push_back(renderer);
}

void UiDrawList::Unregister(IUiRenderer* renderer) {
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), renderer), renderers_.end());
}

void UiDrawList::Rebuild() {
    quads_.clear();
    // A renderer may unregister (or register another) while filling: walk a snapshot, and skip
    // those gone meanwhile.
    snapshot_ = renderers_;
    StableInsertionSort(snapshot_.begin(), snapshot_.end(),
                     [](const IUiRenderer* a, const IUiRenderer* b) { return a->UiOrder() < b->UiOrder(); });
    for (IUiRenderer* renderer : snapshot_) {
        // Compares pointers without dereferencing them, so a renderer destroyed and unregistered
        // by an earlier one is skipped. One registered during the walk first fills at the next
        // Rebuild.
        if (std::find(renderers_.begin(), renderers_.end(), renderer) != renderers_.end())
            renderer->FillDrawList(*this);
    }
}

}  // namespace engine
