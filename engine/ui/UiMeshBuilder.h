#pragma once
// What a graphic needs to emit its quads: where its rectangle lands on the screen, the tint from the
// canvas renderer and canvas groups, and the clip. Positions are given in the graphic's normalised
// rectangle ((0, 0) bottom-left, (1, 1) top-right) and mapped through the screen corners, so rotated
// and scaled UI comes out right.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/CanvasQuad.h"

namespace engine {

struct UiTexture;
class Component;

class UiMeshBuilder {
public:
    // `project` sends world points through UiProjection with `camera` (world-space canvases);
    // otherwise world x and y are screen pixels.
    UiMeshBuilder(std::vector<CanvasQuad>& out, const Matrix4x4& localToWorld, const Rect& localRect,
                  bool project, const Component* camera)
        : out_(out), localToWorld_(localToWorld), localRect_(localRect), project_(project), camera_(camera) {}

    const Rect& localRect() const { return localRect_; }
    // Screen pixels per local unit (the canvas scale), for rasterising text crisply.
    float pixelScale() const;
    // Maps a normalised point of the rectangle to the screen.
    Vector2 ToScreen(const Vector2& normalised) const;
    Vector2 LocalToScreen(const Vector2& local) const;

    // A quad over a rectangle in local units (for content that may leave the rectangle).
    void AddLocalRect(const Rect& local, const Rect& uv, const Color& color, const UiTexture* texture);

    // A quad over the normalised rectangle `area`, showing `uv` of the texture.
    void AddRect(const Rect& area, const Rect& uv, const Color& color, const UiTexture* texture);
    // The same with a texture of the render layer.
    void AddTexturedRect(const Rect& area, const Rect& uv, const Color& color, std::shared_ptr<Texture2D> texture);
    // A convex quad (or a triangle when the last two points match) from normalised points, with a
    // texture coordinate per point.
    void AddPolygon(const Vector2 points[4], const Vector2 uvs[4], const Color& color,
                    const UiTexture* texture);

    // Filled in by the renderer before the graphic emits.
    Color tint = Color::white;
    const Material* material = nullptr;
    Rect clipRect;
    bool clipped = false;
    int sortingOrder = 0;
    bool overlay = true;
    const Graphic* source = nullptr;

private:
    void Emit(CanvasQuad& quad, const Vector2 points[4], const Color& color, const UiTexture* texture);

    std::vector<CanvasQuad>& out_;
    Matrix4x4 localToWorld_;
    Rect localRect_;
    bool project_ = false;
    const Component* camera_ = nullptr;
};

}  // namespace engine
