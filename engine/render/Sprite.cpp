/*
 * Describes a pixel rectangle of a texture and converts it to the two spaces drawing needs: local
 * units around the pivot, and normalised texture coordinates. Both Create overloads end in the
 * same constructor, which takes the sprite's name from the texture.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Debug.h"

namespace engine {

// A pixelsPerUnit of zero or less becomes 100, because bounds() divides by it.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
               float pixelsPerUnit)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f) {
    if (texture_) name_ = texture_->name();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit) {
    if (!texture) {
        Debug::LogError("Sprite::Create: no texture; using a white one");
        texture = Texture2D::whiteTexture();
    }
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    // Measured before the pointer is moved away below. The 4x4 fallback matches the size of the
    // white texture that the other overload puts in for null.
    const Rect whole =
        texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()))
                : Rect(0, 0, 4, 4);
    return Create(std::move(texture), whole);
}

Bounds Sprite::bounds() const {
    const Vector3 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f);
    // The pivot sits at the local origin. A 100x50 rect at 100 pixels per unit with pivot (0, 0)
    // has size (1, 0.5) and centre (0.5, 0.25), so it extends right and up.
    const Vector3 center((0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y, 0.0f);
    return Bounds(center, size);
}

Rect Sprite::uvRect() const {
    if (!texture_) return Rect(0, 0, 1, 1);
    const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
