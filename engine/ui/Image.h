#pragma once
// A graphic showing a sprite (or a plain colour without one), whole or filled part-way.
//
// Filled images draw `fillAmount` (clamped to [0, 1]) of the rectangle: horizontally from the left
// or right, vertically from the bottom or top, or radially around the centre starting at the
// bottom, right, top or left edge, clockwise unless `fillClockwise` is false. Sliced and tiled
// images are drawn like simple ones.
#include "engine/core/Rect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

struct UiTexture;

class Image : public Graphic, public ICanvasRaycastFilter, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const UiTexture* sprite() const { return sprite_; }
    void SetSprite(const UiTexture* sprite) { sprite_ = sprite; }
    // The same image for code that thinks of it as an override sprite.
    const UiTexture* overrideSprite() const { return sprite_; }
    void SetOverrideSprite(const UiTexture* sprite) { sprite_ = sprite; }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // An OriginHorizontal, OriginVertical or Origin360 value as an int, as the fill method needs.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    // Hits need at least this sprite alpha under the pointer; 0 accepts the whole rectangle.
    float alphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { alphaHitThreshold_ = threshold; }

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void PopulateMesh(UiMeshBuilder& builder) const override;
    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }

    // The normalised area the sprite is drawn in (smaller than the rectangle with preserveAspect).
    Rect DrawingBox() const;

private:
    void PopulateRadial(UiMeshBuilder& builder, const Rect& box) const;

    const UiTexture* sprite_ = nullptr;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float alphaHitThreshold_ = 0.0f;
};

}  // namespace engine
