/*
 * Stores a texture as one row-by-row pixel array and reads, writes, samples and loads it. Reads go
 * through Index, which wraps or clamps coordinates, while single-pixel writes outside the texture
 * are dropped. The array holds exactly width times height pixels, and the bulk setters reject
 * other lengths to keep it so. Pixel changes leave the version alone until Apply() is called.
 * Image files are read by a decoder that a back end plugs in.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

// Ids start at 1, so no texture has id 0.
std::uint64_t NextTextureId() {
    static std::uint64_t next = 0;
    return ++next;
}

Texture2D::Decoder& DecoderSlot() {
    static Texture2D::Decoder decoder;
    return decoder;
}

// Repeat needs the correction because % keeps the sign in C++: with size 4, -1 % 4 is -1 and
// becomes 3, while 5 becomes 1. Clamp turns the same inputs into 0 and 3. The size must be at
// least 1, which Reinitialize ensures.
int WrapCoordinate(int v, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(v, 0, size - 1);
    const int m = v % size;
    return m < 0 ? m + size : m;
}

}  // namespace

Texture2D::Texture2D(int width, int height) : id_(NextTextureId()) {
    Reinitialize(width, height);
}

// The id, name, filter and wrap modes survive; the old pixels do not.
void Texture2D::Reinitialize(int width, int height) {
    if (width < 1 || height < 1) {
        Debug::LogError("Texture2D: size ", width, "x", height, " is not valid; using 1x1");
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    width_ = width;
    height_ = height;
    // The cast widens the product before multiplying, so large sizes do not overflow int.
    pixels_.assign(static_cast<std::size_t>(width) * height, Color32(255, 255, 255, 255));
}

int Texture2D::Index(int x, int y) const {
    return WrapCoordinate(y, height_, wrapMode_) * width_ + WrapCoordinate(x, width_, wrapMode_);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // Checked here instead of going through Index, which in Repeat mode would paint the opposite
    // edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = Color32(color);
}

Color Texture2D::GetPixel(int x, int y) const {
    return Color(pixels_[Index(x, y)]);
}
Color32 Texture2D::GetPixel32(int x, int y) const {
    return pixels_[Index(x, y)];
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    // A wrong length leaves the old pixels untouched.
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D '", name_, "': SetPixels got ", colors.size(), " colours for ",
                        pixels_.size(), " pixels");
        return;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) pixels_[i] = Color32(colors[i]);
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D '", name_, "': SetPixels32 got ", colors.size(), " colours for ",
                        pixels_.size(), " pixels");
        return;
    }
    pixels_ = colors;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (const Color32& p : pixels_) out.emplace_back(p);
    return out;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at half coordinates, hence the shift: at width 4, u = 0.5 gives x = 1.5,
    // an even mix of pixels 1 and 2.
    const float x = u * width_ - 0.5f, y = v * height_ - 0.5f;
    if (filterMode_ == FilterMode::Point) {
        // Point sampling uses the unshifted position, so the same u picks pixel 2.
        return GetPixel(static_cast<int>(std::floor(u * width_)), static_cast<int>(std::floor(v * height_)));
    }
    // floor, not a plain cast, because x can be negative: u = 0 gives -0.5, which must become
    // pixel -1 with fx 0.5. GetPixel then wraps or clamps the -1. Trilinear takes this path too.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    const Color a = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), fx);
    const Color b = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), fx);
    return Color::LerpUnclamped(a, b, fy);
}

void Texture2D::SetDecoder(Decoder decoder) {
    DecoderSlot() = std::move(decoder);
}

// The decoder writes straight into the caller's variables, so they may have changed even when this
// returns false.
bool Texture2D::Decode(const std::string& path, int& width, int& height, std::vector<Color32>& pixels) {
    if (!DecoderSlot()) return false;
    return DecoderSlot()(path, width, height, pixels) && width > 0 && height > 0 &&
           pixels.size() == static_cast<std::size_t>(width) * height;
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    const std::string full = std::filesystem::path(path).is_absolute() ? path : Assets::PathOf(path);
    int width = 0, height = 0;
    std::vector<Color32> pixels;
    std::string problem;
    // Tested from the most basic cause on, so the error names the first thing that failed; the
    // decoder runs only for a file that exists.
    if (!std::filesystem::exists(full)) {
        problem = "file not found";
    } else if (!DecoderSlot()) {
        problem = "no image decoder in this back end";
    } else if (!DecoderSlot()(full, width, height, pixels) || width < 1 || height < 1 ||
               pixels.size() != static_cast<std::size_t>(width) * height) {
        problem = "not a readable image";
    }
    if (!problem.empty()) {
        Debug::LogError("Texture '", path, "' (", full, "): ", problem);
        auto missing = std::make_shared<Texture2D>(2, 2);
        missing->SetName(path);
        // Four pixels fill the 2x2 placeholder, which carries the requested path as its name.
        missing->SetPixels32(std::vector<Color32>(4, Color32(255, 0, 255, 255)));
        missing->Apply();
        return missing;
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetName(path);
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
    // The constructor already fills with white, so only the name is set. Callers share this one
    // texture, so a change made through one pointer shows for all of them.
    static const std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(4, 4);
        t->SetName("white");
        return t;
    }();
    return white;
}

}  // namespace engine
