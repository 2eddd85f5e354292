#pragma once
// A rectangle of a texture with a pivot, drawn by sprite renderers and UI images.
#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Bounds.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
public:
    // rect in texture pixels; pivot normalised to the rect (0.5, 0.5 is the centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          const Vector2& pivot = Vector2(0.5f, 0.5f),
                                          float pixelsPerUnit = 100.0f);
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Rect& textureRect() const { return rect_; }
    // In pixels from the rect's bottom-left, as the engine reports it.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    const Vector2& normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Local bounds in world units, around the pivot.
    Bounds bounds() const;
    // The rect in normalised texture coordinates.
    Rect uvRect() const;

private:
    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace engine
