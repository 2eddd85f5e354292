/*
 * Measures text for layout and draws it as one textured rectangle. Both paths build their
 * generator settings through Settings() and keep the last result in a cache that const methods
 * update: preferred_ for sizes, drawn_ for the rasterised texture. Each cache stores the inputs it
 * was made from and is rebuilt when one differs, so setters need not invalidate anything. Colour
 * is applied when the rectangle is added, so changing it does not rasterise again.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/UiTexture.h"

namespace engine {
namespace {

Vector2 Alignment(TextAnchor anchor) {
    // Relies on the enum running row by row, left to right from the top: value 5 gives column 2
    // and row 1, so (1, 0.5), right edge at mid height.
    const int i = static_cast<int>(anchor);
    // x: left, centre, right; y: upper rows at the top of the rectangle.
    return Vector2(static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f);
}

}  // namespace

const std::shared_ptr<Font>& Text::font() const {
    // The default font is looked up on first need and then kept.
    if (!font_) font_ = Font::Default();
    return font_;
}

TextGenerationSettings Text::Settings(int size, float wrapWidth, float maxHeight) const {
    TextGenerationSettings s;
    s.font = font();
    s.fontSize = size;
    s.fontStyle = fontStyle_;
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.wrapWidth = wrapWidth;
    s.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    s.maxHeight = maxHeight;
    s.richText = richText_;
    return s;
}

const Text::Preferred& Text::Measure() const {
    const RectTransform* rect = rectTransform();
    // -1 stands for no wrapping. The width is part of the cache key, so resizing a wrapping text
    // measures it again.
    const float wrapWidth =
        horizontalOverflow_ == HorizontalWrapMode::Wrap && rect ? rect->rect().width : -1.0f;
    Preferred& p = preferred_;
    // An input that affects the measured size must be compared here and stored below, or stale
    // sizes are returned.
    if (p.text == text_ && p.font == font().get() && p.size == fontSize_ && p.style == fontStyle_ &&
        p.lineSpacing == lineSpacing_ && p.wrapWidth == wrapWidth && p.rich == richText_)
        return p;
    p.text = text_;
    p.font = font().get();
    p.size = fontSize_;
    p.style = fontStyle_;
    p.lineSpacing = lineSpacing_;
    p.wrapWidth = wrapWidth;
    p.rich = richText_;
    TextGenerationSettings s = Settings(fontSize_, 0.0f, 0.0f);
    s.truncate = false;
    // The width is measured on unwrapped lines, so it does not depend on the rectangle's current
    // width; only the height below uses the wrap width.
    s.wrap = false;
    p.width = TextGenerator::Layout(text_, s).width;
    // A rectangle without a positive width is measured unwrapped too.
    s.wrap = wrapWidth > 0.0f;
    s.wrapWidth = wrapWidth;
    p.height = TextGenerator::Layout(text_, s).height;
    return p;
}

float Text::preferredWidth() const {
    return Measure().width;
}
float Text::preferredHeight() const {
    return Measure().height;
}

void Text::PopulateMesh(UiMeshBuilder& builder) const {
    const Rect rect = builder.localRect();
    const float scale = builder.pixelScale();
    // Packs the switches into one number for the comparison: best fit adds 4 and rich text adds 8,
    // above the two overflow modes.
    const int modes = static_cast<int>(horizontalOverflow_) * 2 + static_cast<int>(verticalOverflow_) +
                      (bestFit_ ? 4 : 0) + (richText_ ? 8 : 0);
    Drawn& d = drawn_;
    const bool same = d.text == text_ && d.font == font().get() && d.requestedSize == fontSize_ &&
                      d.style == fontStyle_ && d.alignment == alignment_ && d.lineSpacing == lineSpacing_ &&
                      d.width == rect.width && d.height == rect.height && d.scale == scale &&
                      d.modes == modes;
    if (!same) {
        d.text = text_;
        d.font = font().get();
        d.requestedSize = fontSize_;
        d.style = fontStyle_;
        d.alignment = alignment_;
        d.lineSpacing = lineSpacing_;
        d.width = rect.width;
        d.height = rect.height;
        d.scale = scale;
        d.modes = modes;
        int size = fontSize_;
        // Best fit searches in canvas units, before scaling to pixels.
        if (bestFit_)
            size = TextGenerator::BestFitSize(text_, Settings(size, rect.width, rect.height), bestFitMin_,
                                              bestFitMax_, rect.width, rect.height);
        d.size = size;
        // Rasterised at screen resolution so a scaled canvas keeps sharp glyphs.
        const int pixelSize = Mathf::Max(1, Mathf::RoundToInt(static_cast<float>(size) * scale));
        const TextGenerationSettings s = Settings(pixelSize, rect.width * scale, rect.height * scale);
        if (size > 0) {
            TextGenerator::Layout(text_, s, d.layout);
            d.texture = TextGenerator::Rasterise(d.layout, s);
        } else {
            // A size of zero or less drops the old texture, so nothing is drawn.
            d.texture = nullptr;
        }
    }
    if (!d.texture) return;
    // Back from pixels to canvas units: a texture 300 pixels wide at scale 1.5 covers 200 units.
    const float blockWidth = static_cast<float>(d.texture->width) / scale;
    const float blockHeight = static_cast<float>(d.texture->height) / scale;
    const Vector2 align = Alignment(alignment_);
    // Shares out the free space by alignment: a block 60 wide in a rectangle of 100 starts at 20
    // when centred. If the block is wider, the offset turns negative and it overhangs both sides
    // equally.
    const Rect block(rect.x + (rect.width - blockWidth) * align.x,
                     rect.y + (rect.height - blockHeight) * align.y, blockWidth, blockHeight);
    builder.AddLocalRect(block, Rect(0, 0, 1, 1), color(), d.texture.get());
}

}  // namespace engine
