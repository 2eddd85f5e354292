#pragma once
// Text placed in the scene. A back end that can rasterise text (the UI toolkit's font code plugs in
// through SetRasteriser) draws the glyphs; without one the text's box is drawn in its colour.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/core/TextAnchor.h"
#include "engine/render/Texture2D.h"

namespace engine {

class TextMesh : public Renderer {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // 0 means the default size (13).
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size; }
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    DrawKind drawKind() const override { return DrawKind::Text; }
    Bounds localBounds() const override;

    // White glyphs on clear for the text at a pixel size; null when it cannot be drawn.
    using Rasteriser = std::function<std::shared_ptr<Texture2D>(const std::string& text, int pixelSize)>;
    static void SetRasteriser(Rasteriser rasteriser);
    static bool hasRasteriser();
    // The rasterised text, made again only when the text or size changed; null without a rasteriser.
    const std::shared_ptr<Texture2D>& glyphTexture() const;
    // The text's size in local units.
    Vector2 size() const;

protected:
    const Material& DefaultMaterial() const override;

private:
    int effectiveFontSize() const { return fontSize_ > 0 ? fontSize_ : 13; }

    std::string text_;
    int fontSize_ = 0;
    float characterSize_ = 1.0f;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
    float lineSpacing_ = 1.0f;
    Color color_ = Color::white;
    mutable std::shared_ptr<Texture2D> glyphs_;
    mutable bool glyphsDirty_ = true;
};

}  // namespace engine
