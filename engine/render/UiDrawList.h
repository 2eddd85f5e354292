#pragma once
// What the UI pass draws over the scene this frame: quads in screen pixels (origin bottom-left), in
// drawing order. UI code implements IUiRenderer and registers it; the list is rebuilt once per frame
// in the render phase (every registered renderer fills it in registration order, then sortKey
// orders them), and the back ends draw it over the 3D pass. Text arrives as glyph textures.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Object;

struct UiQuad {
    // Bottom-left, top-left, top-right, bottom-right, in pixels. Two equal corners make a triangle.
    std::array<Vector2, 4> corners{};
    // Texture coordinates of the corners, the whole texture by default.
    std::array<Vector2, 4> uvs{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
    // Per-corner colours (same order), multiplied with the texture.
    std::array<Color, 4> colors{Color::white, Color::white, Color::white, Color::white};
    // Null draws plain colour.
    std::shared_ptr<Texture2D> texture;
    // Pixels outside are not drawn, when clip is set.
    Rect clipRect;
    bool clip = false;
    // The component that made the quad, for recorded draws; valid only during the frame.
    const Object* source = nullptr;

    // An axis-aligned rectangle of one colour.
    static UiQuad Make(const Rect& rect, const Color& color, std::shared_ptr<Texture2D> texture = nullptr);
    void SetColor(const Color& color) { colors = {color, color, color, color}; }
    // Texture coordinates of an axis-aligned sub-rectangle (normalised).
    void SetUvRect(const Rect& uv);
};

class UiDrawList;

class IUiRenderer {
public:
    virtual ~IUiRenderer() = default;
    // Appends this frame's quads, in drawing order.
    virtual void FillDrawList(UiDrawList& list) = 0;
    // Renderers with a lower order fill first (drawn below); equal orders keep registration order.
    virtual int UiOrder() const { return 0; }
};

class UiDrawList {
public:
    static UiDrawList& Get();

    void Register(IUiRenderer* renderer);
    void Unregister(IUiRenderer* renderer);

    // Clears and asks every registered renderer to fill the list (the render phase calls it).
    void Rebuild();
    void Clear() { quads_.clear(); }
    UiQuad& Add(const UiQuad& quad) {
        quads_.push_back(quad);
        return quads_.back();
    }
    UiQuad& AddRect(const Rect& rect, const Color& color, std::shared_ptr<Texture2D> texture = nullptr) {
        return Add(UiQuad::Make(rect, color, std::move(texture)));
    }
    const std::vector<UiQuad>& quads() const { return quads_; }
    std::size_t size() const { return quads_.size(); }

private:
    std::vector<UiQuad> quads_;
    std::vector<IUiRenderer*> renderers_;
    std::vector<IUiRenderer*> snapshot_;
};

}  // namespace engine
