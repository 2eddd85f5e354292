/*
 * Converts colours between linear and gamma encoding and between RGB and HSV. Hue is treated as
 * six sectors of one turn: RGBToHSV finds the sector from the largest channel, and HSVToRGB uses
 * it to choose the channel order.
 */
#include "engine/core/Color.h"

namespace engine {

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float max = Mathf::Max(Mathf::Max(rgb.r, rgb.g), rgb.b);
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue, so 0 is reported and the divisions by delta below are avoided.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    if (max == rgb.r) {
        sector = (rgb.g - rgb.b) / delta;
    } else if (max == rgb.g) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = sector / 6.0f;
    // Reds leaning towards blue come out negative: (1, 0, 0.5) gives sector -0.5, so about -0.083,
    // which wraps to about 0.917.
    if (h < 0.0f) h += 1.0f;
    // A tiny negative hue can round to exactly 1 after the addition above; this brings it back to
    // 0.
    if (h >= 1.0f) h -= 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color result(v, v, v, 1.0f);
    if (s > 0.0f) {
        const float h6 = Mathf::Repeat(h, 1.0f) * 6.0f;
        const int sector = static_cast<int>(std::floor(h6)) % 6;
        const float f = h6 - std::floor(h6);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        // For h = 0.25 with s and v at 1, h6 is 1.5, so sector is 1, f and q are 0.5, p is 0 and
        // the result is (0.5, 1, 0).
        switch (sector) {
            case 0:
                result = {v, t, p};
                break;
            case 1:
                result = {q, v, p};
                break;
            case 2:
                result = {p, v, t};
                break;
            case 3:
                result = {p, q, v};
                break;
            case 4:
                result = {t, p, v};
                break;
            default:
                result = {v, p, q};
                break;
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

}  // namespace engine
