#pragma once
// Seam: pixels the UI draws with (sprites, raw images, rasterised text).
//
// RGBA8 pixels, rows from the bottom up: pixel (x, y) with y = 0 on the bottom row, so a texture
// coordinate (u, v) maps to (u * width, v * height) without a flip. `version` grows whenever the
// pixels change, so a back end knows when to upload again. A back end that already owns the image
// (e.g. a render Texture2D) may set `handle` and leave `pixels` empty.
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

    UiTexture() = default;
    UiTexture(int w, int h, Color32 fill = Color32(255, 255, 255, 255))
        : width(w), height(h), pixels(static_cast<std::size_t>(w > 0 && h > 0 ? w * h : 0), fill) {}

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
};

}  // namespace engine
