/*
 * Draws the page texture as one quad, or as up to four strips around the cut-out. The texture is
 * kept in the shared material, so SetTexture changes it for every holder of that material.
 * PopulateMesh reads the material, visibility and cut-out afresh on each call.
 */
#include "engine/ui/WebViewMaterialView.h"

#include <algorithm>

#include "engine/render/Shader.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

void WebViewMaterialView::SetViewMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // The base class gets a plain pointer; material_ is the owner that keeps the object alive.
    SetMaterial(material_.get());
}

std::shared_ptr<Texture2D> WebViewMaterialView::texture() const {
    return material_ ? material_->mainTexture() : nullptr;
}

void WebViewMaterialView::SetTexture(std::shared_ptr<Texture2D> texture) {
    if (!material_) SetViewMaterial(Material::Create(Shader::UnlitTransparent, "WebView"));
    material_->SetMainTexture(std::move(texture));
}

void WebViewMaterialView::SetCutoutRect(const Rect& rect) {
    const float xMin = std::clamp(rect.xMin(), 0.0f, 1.0f), xMax = std::clamp(rect.xMax(), 0.0f, 1.0f);
    const float yMin = std::clamp(rect.yMin(), 0.0f, 1.0f), yMax = std::clamp(rect.yMax(), 0.0f, 1.0f);
    // A rectangle outside the view collapses to empty: x from 1.2 to 1.5 clamps to 1 and 1, which
    // means no cut-out.
    cutoutRect_ = xMax > xMin && yMax > yMin ? Rect::MinMaxRect(xMin, yMin, xMax, yMax) : Rect(0, 0, 0, 0);
}

void WebViewMaterialView::PopulateMesh(UiMeshBuilder& builder) const {
    std::shared_ptr<Texture2D> page = texture();
    if (!visible_ || !page) return;
    const Color tint = color() * material_->color();
    if (cutoutRect_.width <= 0 || cutoutRect_.height <= 0) {
        builder.AddTexturedRect(Rect(0, 0, 1, 1), Rect(0, 0, 1, 1), tint, page);
        return;
    }
    // The rest of the rectangle around the hole: below, above, left and right of it.
    const Rect& cut = cutoutRect_;
    // The side strips span only the hole's height, so no strips overlap and a translucent page is
    // not blended twice.
    const Rect pieces[] = {Rect::MinMaxRect(0, 0, 1, cut.yMin()), Rect::MinMaxRect(0, cut.yMax(), 1, 1),
                           Rect::MinMaxRect(0, cut.yMin(), cut.xMin(), cut.yMax()),
                           Rect::MinMaxRect(cut.xMax(), cut.yMin(), 1, cut.yMax())};
    for (const Rect& piece : pieces) {
        // The piece doubles as its texture area, so the page does not shift or stretch. A hole
        // touching an edge leaves an empty strip, skipped here.
        if (piece.width > 0 && piece.height > 0) builder.AddTexturedRect(piece, piece, tint, page);
    }
}

}  // namespace engine
