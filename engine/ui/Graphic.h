#pragma once
// Base of everything the UI draws: a colour, whether it can be hit, an optional material and the
// canvas renderer state. Subclasses emit quads through PopulateMesh.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;
class UiMeshBuilder;

class Graphic : public Behaviour {
public:
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // Shared render material (owned by the render layer); null draws with the default UI material.
    const Material* material() const { return material_; }
    void SetMaterial(const Material* material) { material_ = material; }

    CanvasRenderer& canvasRenderer() { return canvasRenderer_; }
    const CanvasRenderer& canvasRenderer() const { return canvasRenderer_; }
    RectTransform* rectTransform() const;
    // The nearest enabled canvas above (or on) this object.
    Canvas* canvas() const;
    // Position in last frame's drawing order, -1 when it was not drawn.
    int depth() const { return depth_; }

    bool IsActive() const { return isActiveAndEnabled(); }
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Whether a hit at the screen point is allowed by the raycast filters on this object and above
    // (canvas groups that do not block, masks, custom filters).
    virtual bool Raycast(const Vector2& screenPoint) const;
    // Emits the quads of this graphic; the builder knows where its rectangle is on screen.
    virtual void PopulateMesh(UiMeshBuilder& builder) const;

    // Nothing is cached between frames, so these only exist for code that calls them.
    void SetAllDirty() {}
    void SetVerticesDirty() {}
    void SetLayoutDirty() {}

protected:
    void Awake() override;

private:
    friend class UiDrawOrder;
    Color color_ = Color::white;
    bool raycastTarget_ = true;
    const Material* material_ = nullptr;
    CanvasRenderer canvasRenderer_;
    int depth_ = -1;
};

}  // namespace engine
