#pragma once
// A graphic showing a string in a font: size, style, alignment inside the rectangle, line spacing,
// wrapping or overflow, optional best fit. Preferred sizes come from the font's real metrics. Rich
// text tags are dropped rather than styled.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

struct UiTexture;

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The default font unless one was set.
    const std::shared_ptr<Font>& font() const;
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 0 ? 0 : size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool bestFit) { bestFit_ = bestFit; }
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size) { bestFitMin_ = size; }
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size) { bestFitMax_ = size; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool rich) { richText_ = rich; }

    // Unwrapped width and wrapped height at the font size, in canvas units.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    // The size used by the last draw (differs from fontSize with best fit).
    int lastDrawnSize() const { return drawn_.size; }
    // The texture of the last draw; null before the first draw or for empty text.
    const UiTexture* lastTexture() const { return drawn_.texture.get(); }

    void PopulateMesh(UiMeshBuilder& builder) const override;

private:
    TextGenerationSettings Settings(int size, float wrapWidth, float maxHeight) const;

    struct Drawn {
        std::string text;
        const Font* font = nullptr;
        int size = 0;
        int requestedSize = 0;
        FontStyle style = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 0.0f;
        float width = -1.0f;
        float height = -1.0f;
        float scale = 0.0f;
        int modes = -1;
        TextLayout layout;  // Kept, so a new text reuses the room of the last one's lines
        std::shared_ptr<UiTexture> texture;
    };
    struct Preferred {
        std::string text;
        const Font* font = nullptr;
        int size = -1;
        FontStyle style = FontStyle::Normal;
        float lineSpacing = 0.0f;
        float wrapWidth = -1.0f;
        bool rich = true;
        float width = 0.0f;
        float height = 0.0f;
    };
    const Preferred& Measure() const;

    std::string text_;
    mutable std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    bool richText_ = true;
    mutable Drawn drawn_;
    mutable Preferred preferred_;
};

}  // namespace engine
