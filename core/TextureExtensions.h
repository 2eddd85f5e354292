#pragma once
// Pixel drawing on any texture with width(), height() and SetPixel(x, y, colour); the caller uploads.
#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace Kestrune {

class TextureExtensions {
public:
    // A square of side 2 × (radius / 2) from (x - half, y - half), clipped to the texture.
    template <class TTexture>
    static void DrawBigDot(TTexture& texture, int x, int y, int radius, const engine::Color& color) {
        const int half = radius / 2;
        for (int px = x - half; px < x + half; ++px) {
            for (int py = y - half; py < y + half; ++py) {
                if (px >= 0 && py >= 0 && px < texture.width() && py < texture.height())
                    texture.SetPixel(px, py, color);
            }
        }
    }

    // Walks from p1 to p2 one pixel length at a time; stops at p2's pixel or once the walk has reached p2,
    // so rounding can never keep it going.
    template <class TTexture>
    static void DrawLine(TTexture& texture, const engine::Vector2& p1, const engine::Vector2& p2,
                         const engine::Color& col) {
        const engine::Vector2 delta = p2 - p1;
        const float length = delta.magnitude();
        if (length == 0.0f) return;
        const float step = 1.0f / length;
        const int endX = static_cast<int>(p2.x);
        const int endY = static_cast<int>(p2.y);
        engine::Vector2 current = p1;
        float t = 0.0f;
        while (static_cast<int>(current.x) != endX || static_cast<int>(current.y) != endY) {
            const float clamped = engine::Mathf::Clamp01(t);
            current = p1 + delta * clamped;
            texture.SetPixel(static_cast<int>(current.x), static_cast<int>(current.y), col);
            if (clamped >= 1.0f) break;
            t += step;
        }
    }
};

}  // namespace Kestrune
