/*
 * Turns rectangles and four-point shapes into quads with screen corners. Points arrive normalised
 * to the local rectangle, go through ToScreen and LocalToScreen, and end in Emit, which stamps the
 * builder's current tint, material, clipping and sorting on each quad. Those fields must therefore
 * be set before the Add calls they are meant for.
 */
#include "engine/ui/UiMeshBuilder.h"

#include "engine/ui/UiProjection.h"

namespace engine {

// The screen length of one local unit along x. A transform collapsed to almost nothing reports 1
// instead of a scale near zero.
float UiMeshBuilder::pixelScale() const {
    const float scale = Vector2::Distance(LocalToScreen(Vector2(1, 0)), LocalToScreen(Vector2::zero));
    return scale > 1e-6f ? scale : 1.0f;
}

Vector2 UiMeshBuilder::LocalToScreen(const Vector2& local) const {
    const Vector3 world = localToWorld_.MultiplyPoint3x4(Vector3(local.x, local.y, 0.0f));
    // Without projection, world x and y are already taken as screen coordinates.
    return project_ ? UiProjection::Project(camera_, world) : Vector2(world.x, world.y);
}

// Maps 0 to 1 onto the local rectangle: with x -50 and width 100, 0.25 becomes -25.
Vector2 UiMeshBuilder::ToScreen(const Vector2& p) const {
    return LocalToScreen(
        Vector2(localRect_.x + p.x * localRect_.width, localRect_.y + p.y * localRect_.height));
}

void UiMeshBuilder::AddLocalRect(const Rect& local, const Rect& uv, const Color& color,
                                 const UiTexture* texture) {
    if (localRect_.width == 0.0f || localRect_.height == 0.0f) {
        // A degenerate rectangle has no normalised space; map through a unit one at its pivot.
        const Rect saved = localRect_;
        // With unit size, ToScreen only adds the origin back, which cancels the subtraction in the
        // next call. The real rectangle must be restored for later quads.
        localRect_ = Rect(saved.x, saved.y, 1.0f, 1.0f);
        AddRect(Rect(local.x - saved.x, local.y - saved.y, local.width, local.height), uv, color, texture);
        localRect_ = saved;
        return;
    }
    // The inverse of ToScreen's mapping, hence the need for a non-zero width and height.
    AddRect(Rect((local.x - localRect_.x) / localRect_.width, (local.y - localRect_.y) / localRect_.height,
                 local.width / localRect_.width, local.height / localRect_.height),
            uv, color, texture);
}

void UiMeshBuilder::Emit(CanvasQuad& quad, const Vector2 points[4], const Color& color,
                         const UiTexture* texture) {
    // Bounds start from a real corner, not zero, so the box does not stretch to the origin. For a
    // rotated quad, rect is only the enclosing box; corners holds the shape.
    Vector2 low = ToScreen(points[0]), high = low;
    for (int i = 0; i < 4; ++i) {
        quad.corners[i] = ToScreen(points[i]);
        low = Vector2::Min(low, quad.corners[i]);
        high = Vector2::Max(high, quad.corners[i]);
    }
    quad.rect = Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    quad.color = color * tint;
    quad.texture = texture;
    quad.material = material;
    quad.clipRect = clipRect;
    quad.clipped = clipped;
    quad.sortingOrder = sortingOrder;
    quad.overlay = overlay;
    quad.source = source;
    out_.push_back(quad);
}

void UiMeshBuilder::AddRect(const Rect& area, const Rect& uv, const Color& color, const UiTexture* texture) {
    // Bottom-left, top-left, top-right, bottom-right; the uvs below must keep the same order.
    const Vector2 points[4] = {{area.xMin(), area.yMin()},
                               {area.xMin(), area.yMax()},
                               {area.xMax(), area.yMax()},
                               {area.xMax(), area.yMin()}};
    CanvasQuad quad;
    quad.uvs[0] = Vector2(uv.xMin(), uv.yMin());
    quad.uvs[1] = Vector2(uv.xMin(), uv.yMax());
    quad.uvs[2] = Vector2(uv.xMax(), uv.yMax());
    quad.uvs[3] = Vector2(uv.xMax(), uv.yMin());
    Emit(quad, points, color, texture);
}

void UiMeshBuilder::AddTexturedRect(const Rect& area, const Rect& uv, const Color& color,
                                    std::shared_ptr<Texture2D> texture) {
    const std::size_t before = out_.size();
    AddRect(area, uv, color, nullptr);
    // Emit appends, so the quad just added is the last one.
    if (out_.size() > before) out_.back().renderTexture = std::move(texture);
}

// Points are normalised as in AddRect, and each uv belongs to the point of the same index.
void UiMeshBuilder::AddPolygon(const Vector2 points[4], const Vector2 uvs[4], const Color& color,
                               const UiTexture* texture) {
    CanvasQuad quad;
    for (int i = 0; i < 4; ++i) quad.uvs[i] = uvs[i];
    Emit(quad, points, color, texture);
}

}  // namespace engine
