#pragma once
// The UI graphic that shows a web view: its material's main texture over the rectangle, a visible
// flag, and a cut-out (a part of the rectangle left undrawn, so that what lies below shows through).
#include <memory>

#include "engine/core/Rect.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace engine {

class WebViewMaterialView : public Graphic {
public:
    const std::shared_ptr<Material>& viewMaterial() const { return material_; }
    void SetViewMaterial(std::shared_ptr<Material> material);
    // The material's main texture; null without a material.
    std::shared_ptr<Texture2D> texture() const;
    // Sets the material's main texture (a material is made when there is none).
    void SetTexture(std::shared_ptr<Texture2D> texture);
    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // In normalised coordinates of the rectangle, origin bottom left; clamped to it. An empty
    // rectangle cuts nothing.
    const Rect& cutoutRect() const { return cutoutRect_; }
    void SetCutoutRect(const Rect& rect);

    void PopulateMesh(UiMeshBuilder& builder) const override;

private:
    std::shared_ptr<Material> material_;
    bool visible_ = true;
    Rect cutoutRect_{0, 0, 0, 0};
};

}  // namespace engine
