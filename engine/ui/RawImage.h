#pragma once
// A graphic showing a texture, or part of it through uvRect.
#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct UiTexture;

class RawImage : public Graphic {
public:
    const UiTexture* texture() const { return texture_; }
    void SetTexture(const UiTexture* texture) { texture_ = texture; }
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv) { uvRect_ = uv; }
    void SetNativeSize();

    void PopulateMesh(UiMeshBuilder& builder) const override;

private:
    const UiTexture* texture_ = nullptr;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
