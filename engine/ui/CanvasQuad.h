#pragma once
// Seam: what the UI asks the back end to draw, one frame at a time.
//
// Quads come in drawing order (first is furthest back). Corners are screen pixels with the origin
// at the bottom left, in the order bottom-left, top-left, top-right, bottom-right; they form a
// rectangle unless the UI is rotated or cut by a radial fill (then any convex quad, possibly with
// the last two corners equal, i.e. a triangle). `rect` bounds the corners. Each corner has a texture
// coordinate; with no texture the quad is filled with `color`, otherwise the texture is multiplied
// by it. When `clipped`, pixels outside `clipRect` (screen pixels) are not drawn. Texture pointers
// stay valid until the next build of the list.
#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

struct UiTexture;
class Material;
class Texture2D;
class Graphic;

struct CanvasQuad {
    Vector2 corners[4];
    Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Rect rect;
    Color color = Color::white;
    const UiTexture* texture = nullptr;
    // A texture the render layer owns already (a web page's), drawn in place of `texture`.
    std::shared_ptr<Texture2D> renderTexture;
    const Material* material = nullptr;
    Rect clipRect;
    bool clipped = false;
    // Which canvas batch the quad belongs to, for back ends that draw camera canvases apart.
    int sortingOrder = 0;
    bool overlay = true;
    const Graphic* source = nullptr;
};

}  // namespace engine
