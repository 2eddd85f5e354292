#pragma once
// A texture built from pixels. Changes reach the GPU when Apply() is called, which bumps the version
// the back end compares with what it uploaded.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D {
public:
    // A white width x height texture; sizes below 1 become 1 (with an error).
    Texture2D(int width, int height);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    // Out-of-range coordinates are ignored, as the engine does.
    void SetPixel(int x, int y, const Color& color);
    // Out-of-range coordinates wrap or clamp according to the wrap mode.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Row by row from the bottom-left; a list of the wrong length is rejected with an error.
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels32(const std::vector<Color32>& colors);
    std::vector<Color> GetPixels() const;
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Changes the size and fills with white.
    void Reinitialize(int width, int height);
    // Sampling at normalised coordinates with the filter and wrap modes.
    Color GetPixelBilinear(float u, float v) const;

    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }
    std::uint64_t id() const { return id_; }

    // Back ends that can decode image files plug in here (rows bottom-up). Returns false on failure.
    using Decoder =
        std::function<bool(const std::string& path, int& width, int& height, std::vector<Color32>& pixels)>;
    static void SetDecoder(Decoder decoder);
    // Decodes an image file with the back end's decoder; false when there is none or the file is
    // not a readable image.
    static bool Decode(const std::string& path, int& width, int& height, std::vector<Color32>& pixels);
    // Loads an image file (a path relative to the assets folder, or absolute). A missing or unreadable
    // file is named in an error and yields a magenta 2x2 texture, never a crash.
    static std::shared_ptr<Texture2D> Load(const std::string& path);

    static std::shared_ptr<Texture2D> whiteTexture();

private:
    int Index(int x, int y) const;

    std::string name_;
    int width_ = 1;
    int height_ = 1;
    std::vector<Color32> pixels_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::uint64_t version_ = 1;
    std::uint64_t id_;
};

}  // namespace engine
