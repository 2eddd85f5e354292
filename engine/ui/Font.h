#pragma once
// A TrueType font read through SDL2_ttf, with metrics and a line rasteriser at any pixel size.
//
// A missing or unreadable file is logged once, by name, and the font falls back to fixed-width
// metrics (0.6 em per character) that draw nothing, so layout still works and nothing crashes.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

struct UiTexture;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Font {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Fonts are shared by path.
    static std::shared_ptr<Font> Load(const std::string& path);
    // DejaVu Sans, with its bold and oblique faces for the styles when they are installed.
    static std::shared_ptr<Font> Default();

    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    bool isFallback() const { return fallback_; }
    // A separate face file for a style; without one the style is synthesised.
    void SetStyleFile(FontStyle style, std::string path);

    // Metrics in pixels at a pixel size.
    float LineHeight(int size, FontStyle style);
    float Ascent(int size, FontStyle style);
    float MeasureWidth(std::string_view text, int size, FontStyle style);

    // Draws one line in white (alpha = coverage) into `target`, left edge at `x`, top edge at
    // `top` counted in rows from the top of the texture.
    void RenderLine(std::string_view text, int size, FontStyle style, UiTexture& target, int x, int top);

private:
    void* Face(int size, FontStyle style);
    static bool EnsureLibrary();

    std::string path_;
    std::string name_;
    std::string stylePaths_[4];
    std::map<std::pair<int, int>, void*> faces_;
    bool fallback_ = false;
    bool reported_ = false;
};

}  // namespace engine
