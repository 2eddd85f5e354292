/*
 * Adds a sprite, a colour and two flip flags to Renderer, which supplies the material handling,
 * sorting values and registration.
 */
#pragma once
// Draws a sprite as a quad in the object's XY plane, tinted by its colour.
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    DrawKind drawKind() const override { return DrawKind::Sprite; }
    // Taken from the current sprite on each call, so a new sprite changes the world bounds and
    // draw-order centre at once.
    Bounds localBounds() const override { return sprite_ ? sprite_->bounds() : Bounds(); }

protected:
    // Used by EffectiveMaterial(), and copied by material(), while no shared material is set.
    const Material& DefaultMaterial() const override;

private:
    // Null until set; ownership is shared, so several renderers can show one sprite.
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
