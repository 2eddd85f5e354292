#pragma once
// Lays text out in lines (wrapping, truncation, best fit) and rasterises laid-out text into a
// texture; identical texts share one texture, and a texture no text shows any more is reused for a
// new text of its size.
#include "engine/core/TextAnchor.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace engine {

struct UiTexture;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    std::shared_ptr<Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float wrapWidth = 0.0f;  // pixels; used when wrap is set
    bool truncate = false;
    float maxHeight = 0.0f;  // pixels; used when truncate is set
    bool richText = true;    // markup tags are dropped, not styled
};

struct TextLine {
    std::string text;
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0.0f;
    float height = 0.0f;
    float lineHeight = 0.0f;
    float lineAdvance = 0.0f;
};

class TextGenerator {
public:
    static TextLayout Layout(std::string_view text, const TextGenerationSettings& settings);
    // The same into `layout`, reusing the room its lines already have.
    static void Layout(std::string_view text, const TextGenerationSettings& settings, TextLayout& layout);
    // The largest size in [minSize, maxSize] whose layout fits the box (pixels).
    static int BestFitSize(std::string_view text, TextGenerationSettings settings, int minSize, int maxSize,
                           float boxWidth, float boxHeight);
    // One texture holding the laid-out lines, each aligned horizontally; shared between equal texts.
    static std::shared_ptr<UiTexture> Rasterise(const TextLayout& layout,
                                                const TextGenerationSettings& settings);
    // Drops markup tags such as <b>, <i>, <color=...> and <size=...>.
    static std::string StripMarkup(std::string_view text);
};

}  // namespace engine
