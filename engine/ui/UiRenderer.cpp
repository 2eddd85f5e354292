/*
 * Keeps one quad list for the whole process and refills it on each Build. UiDrawOrder supplies the
 * items; for each, a UiMeshBuilder bound to that list carries the tint, material, clip and order,
 * and the graphic appends its quads through it. The reference from quads() stays the same across
 * frames, but its contents last only until the next Build.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawOrder.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {
namespace {

std::vector<CanvasQuad>& Quads() {
    static std::vector<CanvasQuad> quads;
    return quads;
}

bool& Installed() {
    static bool installed = false;
    return installed;
}

}  // namespace

void UiRenderer::Install() {
    if (Installed()) return;
    Installed() = true;
    Engine::AddHook(
        FramePhase::Render, [] { Build(); }, kRenderHookOrder);
}

bool UiRenderer::installed() {
    return Installed();
}

const std::vector<CanvasQuad>& UiRenderer::quads() {
    return Quads();
}

void UiRenderer::Build() {
    std::vector<CanvasQuad>& quads = Quads();
    quads.clear();
    const auto& items = UiDrawOrder::Collect();
    for (const UiDrawItem& item : items) {
        const Graphic& graphic = *item.graphic;
        const RectTransform* rect = graphic.rectTransform();
        const Canvas* root = item.rootCanvas;
        const bool world = root && root->renderMode() == RenderMode::WorldSpace;
        // Group alpha scales only the alpha: a renderer alpha of 0.5 in a group at 0.5 gives 0.25,
        // and the colour channels stay as they are.
        const Color tint = graphic.canvasRenderer().GetColor() * Color(1, 1, 1, item.groupAlpha);
        if (tint.a <= 0.0f) continue;
        UiMeshBuilder builder(quads, rect->localToWorldMatrix(), rect->rect(), world,
                              world ? root->worldCamera() : nullptr);
        builder.tint = tint;
        builder.material = graphic.material();
        builder.clipRect = item.clipRect;
        builder.clipped = item.clipped;
        builder.sortingOrder = item.sortingCanvas ? item.sortingCanvas->sortingOrder() : 0;
        builder.overlay = root && root->renderMode() == RenderMode::ScreenSpaceOverlay;
        builder.source = &graphic;
        // Marks where this graphic's quads begin, so the sweep below leaves earlier graphics
        // alone.
        const std::size_t before = quads.size();
        graphic.PopulateMesh(builder);
        // Fully transparent quads (a colour with alpha 0) need no drawing.
        for (std::size_t i = quads.size(); i-- > before;) {
            // Going backwards keeps the index valid, since erasing shifts only entries already
            // checked.
            if (quads[i].color.a <= 0.0f) quads.erase(quads.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace engine
