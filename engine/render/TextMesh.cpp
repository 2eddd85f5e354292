#include "engine/render/TextMesh.h"

#include <algorithm>

namespace engine {
namespace {

TextMesh::Rasteriser& RasteriserSlot() {
    static TextMesh::Rasteriser rasteriser;
    return rasteriser;
}

// World units per pixel of rasterised text at character size 1.
constexpr float kUnitsPerPixel = 0.1f;

}  // namespace

void TextMesh::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    glyphsDirty_ = true;
}

void TextMesh::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    glyphsDirty_ = true;
}

void TextMesh::SetRasteriser(Rasteriser rasteriser) {
    RasteriserSlot() = std::move(rasteriser);
}
bool TextMesh::hasRasteriser() {
    return static_cast<bool>(RasteriserSlot());
}

const std::shared_ptr<Texture2D>& TextMesh::glyphTexture() const {
    if (glyphsDirty_) {
        glyphsDirty_ = false;
        glyphs_ = RasteriserSlot() && !text_.empty() ? RasteriserSlot()(text_, effectiveFontSize()) : nullptr;
    }
    return glyphs_;
}

Vector2 TextMesh::size() const {
    const float scale = characterSize_ * kUnitsPerPixel;
    if (const auto& glyphs = glyphTexture()) {
        return {glyphs->width() * scale, glyphs->height() * scale};
    }
    // Without glyphs: an estimate from the longest line, about 0.6 of the size per character.
    int lines = 1, longest = 0, current = 0;
    for (char c : text_) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {  // count UTF-8 code points
            longest = std::max(longest, ++current);
        }
    }
    const float px = static_cast<float>(effectiveFontSize());
    return {longest * px * 0.6f * scale, lines * px * lineSpacing_ * scale};
}

Bounds TextMesh::localBounds() const {
    const Vector2 s = size();
    const int column = static_cast<int>(anchor_) % 3, row = static_cast<int>(anchor_) / 3;
    // The anchor point is the origin: an upper-left anchor puts the text right of and below it.
    const float cx = (0.5f - column * 0.5f) * s.x;
    const float cy = (-0.5f + row * 0.5f) * s.y;
    return Bounds(Vector3(cx, cy, 0.0f), Vector3(s.x, s.y, 0.0f));
}

const Material& TextMesh::DefaultMaterial() const {
    static const Material text(Shader::TextShader, "Font Material");
    return text;
}

}  // namespace engine
