/*
 * Opens TTF faces on demand, measures text with them and writes glyph coverage into a texture.
 * Every metric and drawing call goes through Face, which hands back a cached SDL_ttf face or null,
 * and null sends the metrics to fixed formulas while drawing does nothing. Load shares fonts
 * through a table of weak pointers, so a font lives as long as some caller holds it. Once a font
 * has turned to fallback it stays so for its lifetime.
 */
#include "engine/ui/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/ui/UiTexture.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;
// Faces open at once per font; font-size tweens would otherwise open one per size.
constexpr std::size_t kMaxFaces = 48;

// Sizes outside 1 to 512 are pulled to the nearer bound, so 0 becomes 1 and 600 becomes 512.
int ClampSize(int size) {
    return size < kMinSize ? kMinSize : (size > kMaxSize ? kMaxSize : size);
}

// The table holds weak pointers so that it does not keep a font and its open faces alive by
// itself.
std::unordered_map<std::string, std::weak_ptr<Font>>& Loaded() {
    static std::unordered_map<std::string, std::weak_ptr<Font>> fonts;
    return fonts;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

bool Font::EnsureLibrary() {
    // The static runs its lambda once per process, so a failed start is logged a single time and
    // not tried again. TTF_WasInit comes first so that a library started elsewhere is not
    // initialised twice.
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Debug::LogError("Text: SDL_ttf could not start (", TTF_GetError(), "); using fallback font metrics");
        return false;
    }();
    return ready;
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto& loaded = Loaded();
    // Indexing adds an empty entry for a new path, and lock() then yields null just as it does for
    // a font that has died. Both cases fall through to a new font that overwrites the entry.
    if (auto found = loaded[path].lock()) return found;
    auto font = std::make_shared<Font>(path);
    loaded[path] = font;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // This static pointer keeps the default font alive until exit. Since it comes from Load, a
    // later Load of the same path returns this very object, style files included.
    static std::shared_ptr<Font> font = [] {
        auto f = Load(kDefaultPath);
        const std::string dir = std::filesystem::path(kDefaultPath).parent_path().string();
        f->SetStyleFile(FontStyle::Bold, dir + "/DejaVuSans-Bold.ttf");
        f->SetStyleFile(FontStyle::Italic, dir + "/DejaVuSans-Oblique.ttf");
        f->SetStyleFile(FontStyle::BoldAndItalic, dir + "/DejaVuSans-BoldOblique.ttf");
        return f;
    }();
    return font;
}

Font::Font(std::string path) : path_(std::move(path)) {
    // Reads path_, not the parameter, which has been moved from by now. "/fonts/Title.ttf" gives
    // the name "Title".
    name_ = std::filesystem::path(path_).stem().string();
    if (!FileExists(path_)) {
        Debug::LogError("Font not found: ", path_, "; text uses fallback fixed-width metrics");
        fallback_ = true;
        reported_ = true;
    } else if (!EnsureLibrary()) {
        fallback_ = true;
    }
}

Font::~Font() {
    for (auto& entry : faces_) {
        if (entry.second) TTF_CloseFont(static_cast<TTF_Font*>(entry.second));
    }
}

void Font::SetStyleFile(FontStyle style, std::string path) {
    // A missing style face is not an error: the regular face is emboldened or slanted instead.
    stylePaths_[static_cast<int>(style)] = FileExists(path) ? std::move(path) : std::string();
    // Faces already open for this style came from the previous file or were synthesised, so they
    // are closed at every size. Without this Face would go on returning them.
    for (auto it = faces_.begin(); it != faces_.end();) {
        if (it->first.second == static_cast<int>(style)) {
            if (it->second) TTF_CloseFont(static_cast<TTF_Font*>(it->second));
            it = faces_.erase(it);
        } else {
            ++it;
        }
    }
}

// The returned pointer stays owned by faces_. It is good only until the next call of Face or
// SetStyleFile, as either may close it.
void* Font::Face(int size, FontStyle style) {
    if (fallback_) return nullptr;
    // Clamping happens before the key is built, so sizes 600 and 512 share one face.
    size = ClampSize(size);
    const auto key = std::make_pair(size, static_cast<int>(style));
    if (auto found = faces_.find(key); found != faces_.end()) return found->second;
    // A full cache is emptied as a whole, not by age; faces still in use are simply reopened when
    // next asked for.
    if (faces_.size() >= kMaxFaces) {
        for (auto& entry : faces_) {
            if (entry.second) TTF_CloseFont(static_cast<TTF_Font*>(entry.second));
        }
        faces_.clear();
    }
    const std::string& stylePath = stylePaths_[static_cast<int>(style)];
    TTF_Font* face = TTF_OpenFont(stylePath.empty() ? path_.c_str() : stylePath.c_str(), size);
    if (!face) {
        if (!reported_) Debug::LogError("Font could not be read: ", path_, " (", TTF_GetError(), ")");
        reported_ = true;
        // One failed open switches the whole font to fallback, so later calls return at the top
        // and do not touch the disk again.
        fallback_ = true;
        return nullptr;
    }
    // Synthesis applies only when no style file is set. A real bold file must not be emboldened a
    // second time.
    if (stylePath.empty() && style != FontStyle::Normal) {
        int flags = TTF_STYLE_NORMAL;
        if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) flags |= TTF_STYLE_BOLD;
        if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) flags |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(face, flags);
    }
    faces_[key] = face;
    return face;
}

float Font::LineHeight(int size, FontStyle style) {
    if (auto* face = static_cast<TTF_Font*>(Face(size, style)))
        return static_cast<float>(TTF_FontLineSkip(face));
    // Estimate for a font without a face: size 20 gives 23.4, rounded to 23.
    return Mathf::Round(static_cast<float>(ClampSize(size)) * 1.17f);
}

float Font::Ascent(int size, FontStyle style) {
    if (auto* face = static_cast<TTF_Font*>(Face(size, style)))
        return static_cast<float>(TTF_FontAscent(face));
    return Mathf::Round(static_cast<float>(ClampSize(size)) * 0.93f);
}

float Font::MeasureWidth(std::string_view text, int size, FontStyle style) {
    if (text.empty()) return 0.0f;
    if (auto* face = static_cast<TTF_Font*>(Face(size, style))) {
        int width = 0, height = 0;
        const std::string line(text);
        // SDL_ttf needs a terminated string, hence the copy of the view. If measuring fails,
        // control drops to the estimate below.
        if (TTF_SizeUTF8(face, line.c_str(), &width, &height) == 0) return static_cast<float>(width);
    }
    // Counts characters through Utf8::Length, not bytes: ten characters at size 20 come to 120
    // pixels.
    return static_cast<float>(Utf8::Length(text)) * 0.6f * static_cast<float>(ClampSize(size));
}

void Font::RenderLine(std::string_view text, int size, FontStyle style, UiTexture& target, int x, int top) {
    auto* face = static_cast<TTF_Font*>(Face(size, style));
    if (!face || text.empty() || target.pixels.empty()) return;
    const std::string line(text);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    // Only the coverage is read, the fourth byte of each pixel: the blended surface is used as it is
    // when its alpha is already there (packed ARGB on a little-endian machine).
    const bool alphaFourth = rendered->format->format == SDL_PIXELFORMAT_RGBA32 ||
                             (SDL_BYTEORDER == SDL_LIL_ENDIAN && rendered->format->format == SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* rgba = rendered;
    if (!alphaFourth) {
        rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        // The source surface is freed before the null check, so it is released whether or not the
        // conversion worked.
        SDL_FreeSurface(rendered);
        if (!rgba) return;
    }
    if (SDL_LockSurface(rgba) == 0) {
        const auto* bytes = static_cast<const unsigned char*>(rgba->pixels);
        for (int row = 0; row < rgba->h; ++row) {
            // Texture rows run bottom-up; surface rows top-down.
            const int y = target.height - 1 - (top + row);
            if (y < 0 || y >= target.height) continue;
            const unsigned char* src = bytes + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
            // The columns that land inside the target, worked out once per row.
            const int first = std::max(0, -x);
            // Both bounds are in surface columns. With x = -5 the loop starts at column 5, which
            // lands on texel 0; with x = 90 and a target 100 wide it stops before column 10.
            const int last = std::min(rgba->w, target.width - x);
            Color32* line = target.pixels.data() + static_cast<std::size_t>(y) * target.width;
            for (int col = first; col < last; ++col) {
                // Alpha is byte 3 of each four-byte pixel in both layouts accepted above, so one
                // offset serves them.
                const unsigned char alpha = src[col * 4 + 3];
                // Overlapping glyph edges keep the stronger coverage; a clear pixel never wins.
                Color32& dst = line[x + col];
                if (alpha > dst.a) dst = Color32(255, 255, 255, alpha);
            }
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
}

}  // namespace engine
