/*
 * Draws the uvRect part of a texture over the whole rectangle, and can size the rectangle to that
 * part's texels.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/UiTexture.h"

namespace engine {

void RawImage::PopulateMesh(UiMeshBuilder& builder) const {
    builder.AddRect(Rect(0, 0, 1, 1), uvRect_, color(), texture_);
}

void RawImage::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!texture_ || !rect) return;
    // With both anchors equal, sizeDelta is the full size: a 256 by 128 texture with uvRect width
    // 0.5 and height 1 becomes 128 by 128.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(Vector2(texture_->width * uvRect_.width, texture_->height * uvRect_.height));
}

}  // namespace engine
