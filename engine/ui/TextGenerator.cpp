/*
 * Breaks text into measured lines and draws those lines into cached textures. Layout drops markup,
 * splits at newlines, wraps each paragraph, then totals width and height; BestFitSize repeats it
 * at trial sizes. Rasterise takes the finished layout with its settings, looks for an equal text
 * in the cache and draws only when there is none. The cache, the joined text and the trial layout
 * are statics without locks, so calls must stay on one thread. A cached texture counts as free
 * once no caller holds its shared pointer, so keep that pointer while the texture is shown.
 */
#include "engine/ui/TextGenerator.h"

#include <cmath>
#include <unordered_map>

#include "engine/ui/UiTexture.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// The share of a line's spare width that goes to its left: none, half or all. Rasterise also
// doubles it to get 0, 1 or 2 for the cache key.
float HorizontalAlignment(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return 0.0f;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        default:
            return 1.0f;
    }
}

// Greedy word wrap of one paragraph; a word wider than the line is broken between characters.
void WrapParagraph(std::string_view paragraph, const TextGenerationSettings& s, std::vector<TextLine>& out) {
    Font& font = *s.font;
    auto measure = [&](std::string_view t) { return font.MeasureWidth(t, s.fontSize, s.fontStyle); };
    // Without a usable width the paragraph stays whole; wrapping at zero would put each visible
    // character on a line of its own.
    if (!s.wrap || s.wrapWidth <= 0.0f) {
        out.push_back({std::string(paragraph), measure(paragraph)});
        return;
    }
    std::string line;
    std::size_t i = 0;
    // The bound includes size() so that an empty paragraph, or the empty word after a trailing
    // space, still gets a pass.
    while (i <= paragraph.size()) {
        const std::size_t space = paragraph.find(' ', i);
        const std::size_t end = space == std::string_view::npos ? paragraph.size() : space;
        std::string_view word = paragraph.substr(i, end - i);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // The joined candidate is measured as one string rather than adding up word widths. The
        // second test accepts an empty word on an empty line whatever the measurement says.
        if (measure(candidate) <= s.wrapWidth || (line.empty() && word.empty())) {
            line = std::move(candidate);
        } else {
            // With room for only "aa", the text "aa bb" emits "aa" here and carries "bb" on as the
            // open line.
            if (!line.empty()) {
                out.push_back({line, measure(line)});
                line.clear();
            }
            // Break an over-long word between characters.
            std::string piece;
            for (std::uint32_t c : Utf8::Decode(word)) {
                std::string next = piece;
                Utf8::Append(next, c);
                // A piece takes at least one character, even one wider than the line, so no empty
                // line comes out ahead of it.
                if (!piece.empty() && measure(next) > s.wrapWidth) {
                    out.push_back({piece, measure(piece)});
                    piece.clear();
                    Utf8::Append(piece, c);
                } else {
                    piece = std::move(next);
                }
            }
            // The tail stays open, so the words after it can still join this line.
            line = std::move(piece);
        }
        if (space == std::string_view::npos) break;
        i = space + 1;
    }
    // Emitted even when empty, which is how a blank paragraph keeps its place as a line.
    out.push_back({line, measure(line)});
}

// Identifies one drawn texture. The text includes the line breaks, so wrapping needs no field;
// lineAdvance counts sixteenths of a pixel. A new setting that changes the pixels must be added
// here, in KeyView, ViewOf and Same, and where Rasterise rewrites a reused key.
struct Key {
    std::string text;
    std::string font;
    int size;
    int style;
    int alignment;
    int lineAdvance;
};

// What a lookup compares, without copying the texts.
struct KeyView {
    std::string_view text;
    std::string_view font;
    int size;
    int style;
    int alignment;
    int lineAdvance;
};

KeyView ViewOf(const Key& k) {
    return {k.text, k.font, k.size, k.style, k.alignment, k.lineAdvance};
}

// is_transparent on both the hash and the equality lets find() take a KeyView without building a
// Key. A Key is hashed through its view, so both forms give the same value.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const {
        std::size_t h = std::hash<std::string_view>()(k.text);
        h ^= std::hash<std::string_view>()(k.font) + 0x9e3779b9 + (h << 6) + (h >> 2);
        h ^= static_cast<std::size_t>(k.size * 131 + k.style * 17 + k.alignment * 7 + k.lineAdvance * 1009);
        return h;
    }
    std::size_t operator()(const Key& k) const { return (*this)(ViewOf(k)); }
};

struct KeyEqual {
    using is_transparent = void;
    static bool Same(const KeyView& a, const KeyView& b) {
        return a.text == b.text && a.font == b.font && a.size == b.size && a.style == b.style &&
               a.alignment == b.alignment && a.lineAdvance == b.lineAdvance;
    }
    bool operator()(const Key& a, const Key& b) const { return Same(ViewOf(a), ViewOf(b)); }
    bool operator()(const KeyView& a, const Key& b) const { return Same(a, ViewOf(b)); }
    bool operator()(const Key& a, const KeyView& b) const { return Same(ViewOf(a), b); }
};

// Holds its textures: one that no text shows any more is kept for the next text of its size, so a
// label that changes every frame (a score) draws into the same few textures.
using RasterMap = std::unordered_map<Key, std::shared_ptr<UiTexture>, KeyHash, KeyEqual>;
RasterMap& RasterCache() {
    static RasterMap cache;
    return cache;
}

// Textures only the cache holds, beyond which unused ones are freed.
constexpr std::size_t kKeptUnused = 32;

// A count of one is the map's own pointer. The parameter must stay a reference: a copy would be a
// second owner and the test would never hold.
bool Unused(const std::shared_ptr<UiTexture>& texture) {
    return texture.use_count() == 1;
}

}  // namespace

// Only the name up to "=" or a space decides, after one leading slash is removed: "color=red" and
// "/color" both give "color" and vanish. Case must match. An unknown tag, or an opening bracket
// with no closing one after it, is kept as text.
std::string TextGenerator::StripMarkup(std::string_view text) {
    static constexpr std::string_view kTags[] = {"b", "i", "color", "size", "material", "quad"};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view inner = text.substr(i + 1, close - i - 1);
                if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
                const std::size_t nameEnd = inner.find_first_of("= ");
                const std::string_view name = inner.substr(0, nameEnd);
                bool known = false;
                for (std::string_view tag : kTags) known = known || name == tag;
                if (known) {
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

TextLayout TextGenerator::Layout(std::string_view text, const TextGenerationSettings& settings) {
    TextLayout layout;
    Layout(text, settings, layout);
    return layout;
}

void TextGenerator::Layout(std::string_view text, const TextGenerationSettings& settings, TextLayout& layout) {
    // Reset first because the early returns leave the layout as it stands: a null font gives all
    // zeros, empty text a line height and advance but no lines.
    layout.lines.clear();
    layout.width = 0.0f;
    layout.height = 0.0f;
    layout.lineHeight = 0.0f;
    layout.lineAdvance = 0.0f;
    if (!settings.font) return;
    const std::string plain = settings.richText ? StripMarkup(text) : std::string(text);
    layout.lineHeight = settings.font->LineHeight(settings.fontSize, settings.fontStyle);
    layout.lineAdvance = layout.lineHeight * settings.lineSpacing;
    if (plain.empty()) return;

    std::size_t start = 0;
    // A newline at the end opens one more, empty paragraph, so such a text gets a blank last line.
    while (start <= plain.size()) {
        const std::size_t end = plain.find('\n', start);
        const std::size_t stop = end == std::string::npos ? plain.size() : end;
        WrapParagraph(std::string_view(plain).substr(start, stop - start), settings, layout.lines);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (settings.truncate) {
        // Lines that would not fit in the box are dropped (all of them in a box lower than a line).
        std::size_t fits = 0;
        // The first line needs its height, each further one an advance. With line height 20,
        // advance 24 and a box of 50, the bottoms are 20, 44 and 68, so two lines stay.
        while (fits < layout.lines.size() &&
               layout.lineHeight + layout.lineAdvance * static_cast<float>(fits) <= settings.maxHeight + 0.5f)
            ++fits;
        layout.lines.resize(fits);
    }
    // Measured after truncation, so dropped lines do not widen the layout.
    for (const TextLine& line : layout.lines) layout.width = Mathf::Max(layout.width, line.width);
    if (!layout.lines.empty())
        layout.height = layout.lineHeight + layout.lineAdvance * static_cast<float>(layout.lines.size() - 1);
}

int TextGenerator::BestFitSize(std::string_view text, TextGenerationSettings settings, int minSize,
                               int maxSize, float boxWidth, float boxHeight) {
    if (maxSize < minSize) maxSize = minSize;
    // Truncation would drop the lines that overflow, and sizes that are too tall would seem to
    // fit.
    settings.truncate = false;
    settings.wrapWidth = boxWidth;
    int low = minSize, high = maxSize, best = minSize;
    // Main thread only: the lines of each trial go into one layout kept across calls.
    static TextLayout layout;
    // Binary search, resting on the rule that a larger size does not fit where a smaller one
    // fails. For 10 to 40 with 27 the largest fit, the trials are 25, 33, 29, 27 and 28. If not
    // even minSize fits, minSize is returned.
    while (low <= high) {
        const int mid = (low + high) / 2;
        settings.fontSize = mid;
        Layout(text, settings, layout);
        // The width test catches unwrapped lines, and single characters wider than the box.
        const bool fits = layout.height <= boxHeight + 0.5f && layout.width <= boxWidth + 0.5f;
        if (fits) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

std::shared_ptr<UiTexture> TextGenerator::Rasterise(const TextLayout& layout,
                                                    const TextGenerationSettings& s) {
    if (!s.font || layout.lines.empty()) return nullptr;
    // Main thread only, as all UI is: the joined lines are built in one buffer kept across calls.
    static std::string joined;
    joined.clear();
    for (const TextLine& line : layout.lines) {
        // The break becomes part of the key, so "a b" on one line and "a" above "b" get separate
        // textures.
        joined += line.text;
        joined.push_back('\n');
    }
    // The text is a view into joined, which must not change until the key is copied. An advance of
    // 20.3 is stored as 324.
    const KeyView wanted{joined,
                         s.font->path(),
                         s.fontSize,
                         static_cast<int>(s.fontStyle),
                         static_cast<int>(HorizontalAlignment(s.alignment) * 2.0f),
                         static_cast<int>(layout.lineAdvance * 16.0f)};
    auto& cache = RasterCache();
    if (auto found = cache.find(wanted); found != cache.end()) return found->second;

    // Rounded up so a fractional edge keeps its pixel (57.2 becomes 58), and at least 1 because
    // blank lines alone can have no width.
    const int width = Mathf::Max(1, static_cast<int>(std::ceil(layout.width)));
    const int height = Mathf::Max(1, static_cast<int>(std::ceil(layout.height)));
    const Color32 clear(255, 255, 255, 0);
    // An unused texture of this size takes the new text: its entry moves to the new key and its
    // pixels are drawn again (the version tells back ends to upload them).
    std::shared_ptr<UiTexture> texture;
    std::size_t unused = 0;
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (!Unused(it->second)) continue;
        ++unused;
        if (texture || it->second->width != width || it->second->height != height) continue;
        // A map key can only be changed while its node is out of the map. Extracting also
        // invalidates the iterator, so the loop must end after this entry.
        auto node = cache.extract(it);
        node.key().text.assign(wanted.text);
        node.key().font.assign(wanted.font);
        node.key().size = wanted.size;
        node.key().style = wanted.style;
        node.key().alignment = wanted.alignment;
        node.key().lineAdvance = wanted.lineAdvance;
        texture = node.mapped();
        std::fill(texture->pixels.begin(), texture->pixels.end(), clear);
        // The lookup above found no equal key, so this insert cannot be refused.
        cache.insert(std::move(node));
        break;
    }
    // Getting here means the loop went through the whole cache, so unused is the full count.
    if (!texture) {
        // Too many kept: the unused ones go.
        if (unused >= kKeptUnused) {
            for (auto it = cache.begin(); it != cache.end();) it = Unused(it->second) ? cache.erase(it) : std::next(it);
        }
        texture = std::make_shared<UiTexture>(width, height, clear);
        cache.emplace(Key{std::string(wanted.text), std::string(wanted.font), wanted.size, wanted.style,
                          wanted.alignment, wanted.lineAdvance},
                      texture);
    }
    const float align = HorizontalAlignment(s.alignment);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        // In a layout 100 wide, a line of 60 starts at 20 when centred and at 40 when
        // right-aligned.
        const int x = static_cast<int>(Mathf::Round((layout.width - line.width) * align));
        // Computed from the index instead of summed, so rounding does not build up: an advance of
        // 20.4 gives 0, 20, 41, 61.
        const int top = static_cast<int>(Mathf::Round(layout.lineAdvance * static_cast<float>(i)));
        s.font->RenderLine(line.text, s.fontSize, s.fontStyle, *texture, x, top);
    }
    texture->MarkChanged();
    return texture;
}

}  // namespace engine
