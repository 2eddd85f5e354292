/*
 * Finds the graphics under a screen point by going through the last recorded drawing order from
 * its end to its start. Geometry and clipping come from that record, while enabled state, owning
 * canvas and raycast filters are read live. The instance call narrows the shared static search to
 * the canvas on its own object.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiDrawOrder.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

void GraphicRaycaster::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const {
    if (!isActiveAndEnabled()) return;
    // Without a canvas on this object nothing is added; passing null on would search all canvases
    // instead.
    if (const Canvas* own = canvas()) RaycastAll(screenPoint, results, own);
}

void GraphicRaycaster::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results,
                                  const Canvas* onlyCanvas) {
    const auto& items = UiDrawOrder::last();
    // Items drawn later lie in front, so walking backwards yields front-first hits. The test
    // decrements before the body, which lets the unsigned index reach 0 without wrapping.
    for (std::size_t i = items.size(); i-- > 0;) {
        const UiDrawItem& item = items[i];
        Graphic* graphic = item.graphic;
        if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled()) continue;
        Canvas* owner = graphic->canvas();
        if (!owner || (onlyCanvas && owner != onlyCanvas)) continue;
        const auto* raycaster = owner->GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->isActiveAndEnabled()) continue;
        // The corner test runs before the filters, which have to walk the parent chain.
        if (!RectTransformUtility::QuadContains(item.corners, screenPoint)) continue;
        if (item.clipped &&
            !(screenPoint.x >= item.clipRect.xMin() && screenPoint.x <= item.clipRect.xMax() &&
              screenPoint.y >= item.clipRect.yMin() && screenPoint.y <= item.clipRect.yMax()))
            continue;
        if (!graphic->Raycast(screenPoint)) continue;
        RaycastResult hit;
        hit.gameObject = &graphic->gameObject();
        hit.graphic = graphic;
        // Depth is the index in drawing order, so a larger number is nearer the front.
        hit.depth = static_cast<int>(i);
        hit.sortingOrder = item.sortingCanvas ? item.sortingCanvas->sortingOrder() : 0;
        hit.screenPosition = screenPoint;
        results.push_back(hit);
    }
}

}  // namespace engine
