/*
 * Draws a sprite whole or partly filled, and can limit hits to its opaque enough pixels.
 * DrawingBox gives the part of the rectangle the sprite covers, in 0 to 1 units with y upward, and
 * both the mesh and the hit test use it so that they agree. Linear fills cut position and texture
 * by the same share, and radial fills build a fan of triangles around the centre.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/UiTexture.h"

namespace engine {
namespace {

// Where a ray from the centre at `degrees` leaves the unit square.
Vector2 EdgePoint(float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    // Scales the direction until its longer component is 0.5, which puts the point on the square's
    // edge: 0 degrees gives (1, 0.5) and 45 degrees the corner (1, 1).
    const float reach = 0.5f / Mathf::Max(Mathf::Abs(c), Mathf::Abs(s));
    return Vector2(0.5f + c * reach, 0.5f + s * reach);
}

Vector2 InBox(const Rect& box, const Vector2& p) {
    return Vector2(box.x + p.x * box.width, box.y + p.y * box.height);
}

}  // namespace

// Returns the full square unless aspect is kept and both sprite and rectangle have a positive
// size, which also guards the divisions below.
Rect Image::DrawingBox() const {
    Rect box(0, 0, 1, 1);
    const RectTransform* rect = rectTransform();
    if (!preserveAspect_ || !sprite_ || sprite_->width <= 0 || sprite_->height <= 0 || !rect) return box;
    const Rect r = rect->rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return box;
    const float spriteRatio = static_cast<float>(sprite_->width) / static_cast<float>(sprite_->height);
    const float rectRatio = r.width / r.height;
    const Vector2& pivot = rect->pivot();
    // The rectangle is wider than the sprite, so height fills it and width shrinks. A square
    // sprite in 200 by 100 gets width 0.5, and a pivot of 0.5 puts it at x = 0.25.
    if (rectRatio > spriteRatio) {
        box.width = r.height * spriteRatio / r.width;
        box.x = (1.0f - box.width) * pivot.x;
    } else {
        box.height = r.width / spriteRatio / r.height;
        box.y = (1.0f - box.height) * pivot.y;
    }
    return box;
}

void Image::PopulateMesh(UiMeshBuilder& builder) const {
    const Rect box = DrawingBox();
    const Color& tint = color();
    if (type_ != Type::Filled) {
        builder.AddRect(box, Rect(0, 0, 1, 1), tint, sprite_);
        return;
    }
    if (fillAmount_ <= 0.0f) return;
    switch (fillMethod_) {
        case FillMethod::Horizontal: {
            const bool fromRight = fillOrigin_ == static_cast<int>(OriginHorizontal::Right);
            // The same slice serves as texture area and position, so the sprite is uncovered and
            // not squeezed. A quarter from the right gives x = 0.75 and width 0.25.
            const Rect uv(fromRight ? 1.0f - fillAmount_ : 0.0f, 0.0f, fillAmount_, 1.0f);
            builder.AddRect(Rect(box.x + uv.x * box.width, box.y, uv.width * box.width, box.height), uv, tint,
                            sprite_);
            return;
        }
        case FillMethod::Vertical: {
            const bool fromTop = fillOrigin_ == static_cast<int>(OriginVertical::Top);
            const Rect uv(0.0f, fromTop ? 1.0f - fillAmount_ : 0.0f, 1.0f, fillAmount_);
            builder.AddRect(Rect(box.x, box.y + uv.y * box.height, box.width, uv.height * box.height), uv,
                            tint, sprite_);
            return;
        }
        case FillMethod::Radial360:
            PopulateRadial(builder, box);
            return;
    }
}

void Image::PopulateRadial(UiMeshBuilder& builder, const Rect& box) const {
    const Color& tint = color();
    const Rect full(0, 0, 1, 1);
    // A full circle would start and end at the same point, so it is drawn as a single quad.
    if (fillAmount_ >= 1.0f) {
        builder.AddRect(box, full, tint, sprite_);
        return;
    }
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    // The double modulo keeps the index in 0 to 3 for negative origins too; -1 becomes 3.
    const float start = kStart[((fillOrigin_ % 4) + 4) % 4];
    const float direction = fillClockwise_ ? -1.0f : 1.0f;
    const float sweep = fillAmount_ * 360.0f;

    // Boundary points of the filled sector: its two edges and the square's corners between them.
    Vector2 points[6];
    int count = 0;
    points[count++] = EdgePoint(start);
    for (int k = 0; k < 8 && count < 5; ++k) {
        // Corners sit at 45 + 90 n degrees; walk them in the sweep direction.
        const float cornerFromStart =
            std::fmod((direction > 0 ? 45.0f - start : start - 45.0f) + 720.0f, 90.0f);
        // Starts are multiples of 90 degrees, so corners come at 45, 135, 225 and 315 degrees of
        // travel. A half fill sweeps 180 and passes two of them, giving four points and three
        // triangles.
        const float travelled = cornerFromStart + 90.0f * static_cast<float>(k);
        if (travelled <= 0.0f) continue;
        if (travelled >= sweep) break;
        points[count++] = EdgePoint(start + direction * travelled);
    }
    points[count++] = EdgePoint(start + direction * sweep);

    const Vector2 center = InBox(box, Vector2(0.5f, 0.5f));
    for (int i = 0; i + 1 < count; ++i) {
        const Vector2 a = InBox(box, points[i]);
        const Vector2 b = InBox(box, points[i + 1]);
        // AddPolygon is given four points, so the last one is repeated to make a triangle.
        const Vector2 triangle[4] = {center, a, b, b};
        // Texture coordinates follow the unboxed points, so the sprite is not squeezed.
        const Vector2 uvPoints[4] = {{0.5f, 0.5f}, points[i], points[i + 1], points[i + 1]};
        builder.AddPolygon(triangle, uvPoints, tint, sprite_);
    }
}

bool Image::IsRaycastLocationValid(const Vector2& screenPoint) const {
    // Without a threshold or readable pixels the sprite does not restrict the hit.
    if (alphaHitThreshold_ <= 0.0f || !sprite_ || sprite_->pixels.empty()) return true;
    const RectTransform* rect = rectTransform();
    if (!rect) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, nullptr, local))
        return false;
    const Rect r = rect->rect();
    const Rect box = DrawingBox();
    // Turns the local point into a share of the rectangle and then of the drawn box. With a box at
    // 0.25 and width 0.5, a share of 0.375 becomes u = 0.25; points in the empty margins fall
    // outside 0 to 1 and miss.
    const float u = ((local.x - r.x) / r.width - box.x) / box.width;
    const float v = ((local.y - r.y) / r.height - box.y) / box.height;
    if (u < 0.0f || v < 0.0f || u > 1.0f || v > 1.0f) return false;
    // At u = 1 the product equals the width, one past the last column, so it is limited to the
    // last one.
    const int x = Mathf::Min(sprite_->width - 1, static_cast<int>(u * static_cast<float>(sprite_->width)));
    const int y = Mathf::Min(sprite_->height - 1, static_cast<int>(v * static_cast<float>(sprite_->height)));
    return sprite_->GetPixel(x, y).a / 255.0f >= alphaHitThreshold_;
}

float Image::preferredWidth() const {
    // Without a sprite this is 0, a real size, and not the -1 that means no opinion.
    return sprite_ ? static_cast<float>(sprite_->width) : 0.0f;
}
float Image::preferredHeight() const {
    return sprite_ ? static_cast<float>(sprite_->height) : 0.0f;
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite_ || !rect) return;
    // Both anchors are brought to one point first, so that the size delta is the full size and not
    // an addition to a stretched span.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(Vector2(static_cast<float>(sprite_->width), static_cast<float>(sprite_->height)));
}

}  // namespace engine
