#pragma once
// Seam: pixels the UI draws with (sprites, raw images, rasterised text).
//
// RGBA8 pixels, rows from the bottom up: pixel (x, y) with y = 0 on the bottom row, so a texture
// coordinate (u, v) maps to (u * width, v * height) without a flip. `version` grows whenever the
// pixels change, so a back end knows when to upload again. A back end that already owns the image
// (e.g. a render Texture2D) may set `handle` and leave `pixels` empty.
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct UiTexture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // width * height, bottom row first
    const void* handle = nullptr;
    std::uint64_t version = 0;
    // Unique for the life of the program (a copy gets its own), so a back end's cache never takes a
    // new texture at a freed one's address for the old one.
    std::uint64_t uid = NextUid();

    UiTexture() = default;
    UiTexture(int w, int h, Color32 fill = Color32(255, 255, 255, 255))
        : width(w), height(h), pixels(static_cast<std::size_t>(w > 0 && h > 0 ? w * h : 0), fill) {}
    UiTexture(const UiTexture& other)
        : width(other.width), height(other.height), pixels(other.pixels), handle(other.handle),
          version(other.version) {}
    UiTexture& operator=(const UiTexture& other) {
        width = other.width;
        height = other.height;
        pixels = other.pixels;
        handle = other.handle;
        version = other.version;
        uid = NextUid();
        return *this;
    }
    UiTexture(UiTexture&&) = default;
    UiTexture& operator=(UiTexture&&) = default;

    // Out-of-range pixels read clear and are ignored on write.
    Color32 GetPixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return Color32(0, 0, 0, 0);
        return pixels[static_cast<std::size_t>(y * width + x)];
    }
    void SetPixel(int x, int y, Color32 color) {
        if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return;
        pixels[static_cast<std::size_t>(y * width + x)] = color;
    }
    void MarkChanged() { ++version; }

    static std::uint64_t NextUid() {
        static std::atomic<std::uint64_t> next{0};
        return ++next;
    }
};

}  // namespace engine
