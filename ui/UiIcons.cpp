/*
 * Draws the interface's icons and rounded rectangles in code. A shape is a yes-or-no function of a
 * point in a square from -1 to 1, and small shapes are combined, cut and scaled into signs. A
 * Painter samples shapes over its pixels and blends fills on top of one another in call order,
 * then Finish turns the result into an 8-bit texture. Get and RoundedRect draw a texture on first
 * request and hand out the stored one afterwards.
 */
#include "ui/UiIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace Kestrune {
namespace {

using engine::Color;
using Shape = UiIcons::Shape;

// Samples along each side of a pixel: 4 by 4 gives 16, so edge coverage moves in steps of 1/16.
constexpr int kSamples = 4;
constexpr float kPi = 3.14159265358979f;

// The faces' colours: an "on" button is white with a deep blue sign, an "off" one grey with white.
const Color kOnFace(1.0f, 1.0f, 1.0f, 0.95f);
const Color kOnSign(0.12f, 0.45f, 0.78f, 1.0f);
const Color kOffFace(0.42f, 0.45f, 0.52f, 0.9f);
const Color kOffSign(0.9f, 0.92f, 0.95f, 1.0f);
const Color kGearFace(0.0f, 0.0f, 0.0f, 0.3f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

// Expects x0 <= x1, y0 <= y1 and a radius of at most half the shorter side.
Shape Box(float x0, float y0, float x1, float y1, float radius = 0.0f) {
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // Outside the inner box only within a corner's radius.
        const float dx = std::max({x0 + radius - x, 0.0f, x - (x1 - radius)});
        const float dy = std::max({y0 + radius - y, 0.0f, y - (y1 - radius)});
        // With radius 0 both distances are 0 inside the box, so the test passes and the corners
        // stay square. With radius 0.1 the very corner has dx = dy = 0.1, and 0.02 > 0.01 leaves
        // it out.
        return dx * dx + dy * dy <= radius * radius;
    };
}

// A stroke from a to b with round ends.
Shape Capsule(float ax, float ay, float bx, float by, float halfWidth) {
    return [=](float x, float y) {
        const float vx = bx - ax, vy = by - ay;
        // The nearest point on the segment, as a fraction from a to b; the clamp is what rounds
        // the ends. The two ends must differ, or this divides zero by zero.
        const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
        const float dx = x - (ax + t * vx), dy = y - (ay + t * vy);
        return dx * dx + dy * dy <= halfWidth * halfWidth;
    };
}

// Even-odd rule over the polygon's corners.
template <std::size_t N>
Shape Polygon(std::array<std::array<float, 2>, N> corners) {
    return [corners](float x, float y) {
        bool inside = false;
        // j trails i by one and starts at the last corner, so the closing edge is tested too.
        for (std::size_t i = 0, j = N - 1; i < N; j = i++) {
            const auto& a = corners[i];
            const auto& b = corners[j];
            // Counts the edges crossed by a ray going right from the point. The first test has to
            // come first: it rejects level edges, for which the division would be by zero.
            if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
                inside = !inside;
        }
        return inside;
    };
}

Shape Union(std::initializer_list<Shape> shapes) {
    // Copied into a vector because the list's own storage ends with the caller's expression, while
    // the returned shape lives on.
    std::vector<Shape> all(shapes);
    return [all](float x, float y) {
        for (const Shape& shape : all)
            if (shape(x, y)) return true;
        return false;
    };
}

Shape Minus(Shape shape, Shape hole) {
    return [shape, hole](float x, float y) { return shape(x, y) && !hole(x, y); };
}

// The shape at `scale` of its size, moved by (dx, dy).
Shape Placed(Shape shape, float scale, float dx = 0.0f, float dy = 0.0f) {
    // The point is mapped back into the shape's own space, so the move is undone before the scale.
    // With scale 0.7 and dy 0.1, the point (0, 0.8) asks the shape about (0, 1). The scale must
    // not be zero.
    return [shape, scale, dx, dy](float x, float y) { return shape((x - dx) / scale, (y - dy) / scale); };
}

Shape GearShape() {
    constexpr int kTeeth = 8;
    const Shape body = Circle(0, 0, 0.62f);
    const Shape tooth = [](float x, float y) {
        for (int k = 0; k < kTeeth; ++k) {
            const float angle = 2.0f * kPi * static_cast<float>(k) / kTeeth;
            const float c = std::cos(angle), s = std::sin(angle);
            // Turns the point into the tooth's own frame, one tooth every 45 degrees. The tooth
            // starts at 0.45, inside the body's radius of 0.62, so no gap shows between them; its
            // half width falls from 0.2 there to 0.13 at 0.92.
            const float along = x * c + y * s, across = -x * s + y * c;
            // Slightly narrower at the tip, as a cut gear is.
            if (along >= 0.45f && along <= 0.92f &&
                std::abs(across) <= 0.2f - 0.07f * (along - 0.45f) / 0.47f)
                return true;
        }
        return false;
    };
    // The hole is cut from the finished union, so it goes through whatever lies there.
    return Minus(Union({body, tooth}), Circle(0, 0, 0.27f));
}

Shape SpeakerShape(bool waves) {
    const Shape body = Box(-0.72f, -0.24f, -0.38f, 0.24f, 0.05f);
    const Shape cone = [](float x, float y) {
        // The half height grows from 0.24, the height of the body, to 0.66 at the right edge. The
        // cone starts at -0.4, just inside the body's edge at -0.38, so the two join without a
        // seam.
        return x >= -0.4f && x <= 0.04f && std::abs(y) <= 0.24f + (x + 0.4f) / 0.44f * 0.42f;
    };
    if (!waves) return Union({body, cone});
    const Shape arcs = [](float x, float y) {
        const float dx = x - 0.04f;
        // Keeps the waves within 0.8 radians, about 46 degrees, above and below the axis; the two
        // distance ranges then give two bands 0.12 thick.
        if (std::abs(std::atan2(y, dx)) > 0.8f) return false;
        const float d = std::sqrt(dx * dx + y * y);
        return (d >= 0.26f && d <= 0.38f) || (d >= 0.52f && d <= 0.64f);
    };
    return Union({body, cone, arcs});
}

Shape PhoneShape(bool waves) {
    const Shape phone = Minus(Box(-0.26f, -0.56f, 0.26f, 0.56f, 0.1f), Box(-0.16f, -0.4f, 0.16f, 0.42f));
    const Shape button = Circle(0, -0.48f, 0.04f);
    if (!waves) return Union({phone, button});
    return Union({phone, button, Capsule(0.44f, -0.26f, 0.44f, 0.26f, 0.055f),
                  Capsule(0.62f, -0.14f, 0.62f, 0.14f, 0.055f),
                  Capsule(-0.44f, -0.26f, -0.44f, 0.26f, 0.055f),
                  Capsule(-0.62f, -0.14f, -0.62f, 0.14f, 0.055f)});
}

Shape ShieldShape() {
    return [](float x, float y) {
        if (y > 0.6f || y < -0.68f) return false;
        // The sides are straight up to 0.45, then the top corners are cut in: at y = 0.6 the half
        // width is 0.52 - 0.12 = 0.4.
        if (y >= -0.05f) return std::abs(x) <= 0.52f - (y > 0.45f ? (y - 0.45f) * 0.8f : 0.0f);
        // At y = -0.05 the root is 1 and the width meets the straight part without a step; at
        // -0.68 it is 0, which makes the point. The range check above keeps the root's argument
        // from going negative.
        return std::abs(x) <= 0.52f * std::sqrt((y + 0.68f) / 0.63f);
    };
}

Shape TickShape() {
    return Union(
        {Capsule(-0.24f, 0.0f, -0.06f, -0.2f, 0.075f), Capsule(-0.06f, -0.2f, 0.26f, 0.22f, 0.075f)});
}

Shape PadlockShape() {
    const Shape shackle = [](float x, float y) {
        const float dy = y - 0.12f;
        const float d = std::sqrt(x * x + dy * dy);
        // A half ring above y = 0.12 and two straight legs below it with the same inner and outer
        // limits. The legs reach down to -0.05, past the body's top at -0.02, so they join it.
        if (dy >= 0.0f) return d >= 0.2f && d <= 0.32f;
        return y >= -0.05f && std::abs(x) >= 0.2f && std::abs(x) <= 0.32f;
    };
    const Shape body = Box(-0.44f, -0.62f, 0.44f, -0.02f, 0.08f);
    return Union({shackle, body});
}

Shape KeyholeShape() {
    return Union({Circle(0, -0.26f, 0.09f), Box(-0.04f, -0.46f, 0.04f, -0.26f)});
}

Shape ReplayShape() {
    // The circle leaves a gap at the top right, where the arrow head points into it.
    constexpr float kGapStart = 0.25f * kPi, kGapEnd = 0.6f * kPi;
    const Shape arc = [](float x, float y) {
        const float d = std::sqrt(x * x + y * y);
        const float angle = std::atan2(y, x);
        return d >= 0.42f && d <= 0.64f && !(angle > kGapStart && angle < kGapEnd);
    };
    const float c = std::cos(kGapStart), s = std::sin(kGapStart);
    // The middle of the ring, halfway between 0.42 and 0.64, at the start of the gap. The arrow's
    // base runs along the radius from 0.27 to 0.79, wider than the ring, and its tip lies 0.34
    // along the tangent into the gap.
    const float px = 0.53f * c, py = 0.53f * s;
    const Shape head = Polygon<3>({{{px + 0.26f * c, py + 0.26f * s},
                                    {px - 0.26f * c, py - 0.26f * s},
                                    {px - 0.34f * s, py + 0.34f * c}}});
    return Union({arc, head});
}

Shape StarShape() {
    std::array<std::array<float, 2>, 10> corners{};
    for (int i = 0; i < 10; ++i) {
        // Starts at the top and steps by 36 degrees; even corners are the tips and odd ones the
        // notches.
        const float angle = kPi / 2 + static_cast<float>(i) * kPi / 5;
        const float r = i % 2 == 0 ? 0.95f : 0.4f;
        corners[static_cast<std::size_t>(i)] = {r * std::cos(angle), r * std::sin(angle)};
    }
    return Polygon<10>(corners);
}

// A sign on a disc; a struck-through sign has the stroke cut out of it with a margin of the face.
engine::UiTexture Button(const Shape& sign, const Color& face, const Color& ink, bool struck) {
    UiIcons::Painter painter(UiIcons::kIconSize, UiIcons::kIconSize);
    painter.Fill(Circle(0, 0, 0.98f), face);
    painter.Fill(Placed(sign, 0.62f), ink);
    if (struck) {
        // The wide stroke must come first: it clears 0.12 to each side, and the 0.06 ink stroke
        // then leaves a 0.06 margin along both edges.
        painter.Fill(Capsule(-0.46f, 0.46f, 0.46f, -0.46f, 0.12f), face);
        painter.Fill(Capsule(-0.46f, 0.46f, 0.46f, -0.46f, 0.06f), ink);
    }
    return painter.Finish();
}

engine::UiTexture Draw(UiIcons::Icon icon) {
    using Icon = UiIcons::Icon;
    UiIcons::Painter painter(UiIcons::kIconSize, UiIcons::kIconSize);
    switch (icon) {
        case Icon::Gear:
            painter.Fill(Circle(0, 0, 0.98f), kGearFace);
            painter.Fill(Placed(GearShape(), 0.66f), kWhite);
            return painter.Finish();
        case Icon::SoundOn:
            return Button(SpeakerShape(true), kOnFace, kOnSign, false);
        case Icon::SoundOff:
            // Without waves the speaker reaches only from -0.72 to 0.04, so it is moved 0.15
            // right, nearer the middle. Button scales the moved sign afterwards.
            return Button(Placed(SpeakerShape(false), 1.0f, 0.15f), kOffFace, kOffSign, true);
        case Icon::VibrationOn:
            return Button(PhoneShape(true), kOnFace, kOnSign, false);
        case Icon::VibrationOff:
            return Button(PhoneShape(false), kOffFace, kOffSign, true);
        case Icon::Consent:
            painter.Fill(Circle(0, 0, 0.98f), kOnFace);
            painter.Fill(Placed(ShieldShape(), 0.7f), kOnSign);
            // The tick uses the shield's scale, and the face's colour makes it look cut out.
            painter.Fill(Placed(TickShape(), 0.7f), kOnFace);
            return painter.Finish();
        case Icon::Privacy:
            painter.Fill(Circle(0, 0, 0.98f), kOnFace);
            painter.Fill(Placed(PadlockShape(), 0.7f, 0.0f, 0.1f), kOnSign);
            // The same scale and shift as the padlock, or the keyhole would slip off its body.
            painter.Fill(Placed(KeyholeShape(), 0.7f, 0.0f, 0.1f), kOnFace);
            return painter.Finish();
        case Icon::Replay:
            painter.Fill(ReplayShape(), kWhite);
            return painter.Finish();
        case Icon::Star:
            painter.Fill(StarShape(), kWhite);
            return painter.Finish();
        case Icon::Pointer:
            painter.Fill(Polygon<3>({{{-0.85f, -0.7f}, {0.85f, -0.7f}, {0.0f, 0.75f}}}), kWhite);
            return painter.Finish();
        case Icon::Disc:
            painter.Fill(Circle(0, 0, 0.98f), kWhite);
            return painter.Finish();
    }
    // Reached only for a value without a case above; the result is a fully clear texture.
    return painter.Finish();
}

}  // namespace

// Sizes below 1 become 1. The pixel count uses the clamped members, so width_ and height_ must be
// declared before pixels_.
UiIcons::Painter::Painter(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_ * height_), Color(0, 0, 0, 0)) {}

template <class Blend>
void UiIcons::Painter::Cover(const Shape& shape, Blend blend) {
    constexpr float kStep = 1.0f / kSamples;
    for (int py = 0; py < height_; ++py) {
        for (int px = 0; px < width_; ++px) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Takes the middle of each sub-cell and maps the image's width to -1..1. In an
                    // image 2 pixels wide, the first sample is 0.125 / 2 * 2 - 1 = -0.875. Row 0
                    // is the y = -1 side.
                    const float x = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) * kStep) /
                                        static_cast<float>(width_) * 2.0f -
                                    1.0f;
                    const float y = (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) * kStep) /
                                        static_cast<float>(height_) * 2.0f -
                                    1.0f;
                    inside += shape(x, y) ? 1 : 0;
                }
            }
            if (inside == 0) continue;
            // A pixel with 8 of its 16 samples inside gets 0.5, which smooths the edges.
            const float coverage = static_cast<float>(inside) / (kSamples * kSamples);
            blend(pixels_[static_cast<std::size_t>(py * width_ + px)], coverage);
        }
    }
}

void UiIcons::Painter::Fill(const Shape& shape, const Color& color) {
    Cover(shape, [&color](Color& pixel, float coverage) {
        // Pixels hold colour already multiplied by alpha, which lets fills stack with one formula.
        // Opaque white at half coverage over a clear pixel gives r = 0.5 and a = 0.5; Finish
        // divides them back to full white at half alpha.
        const float a = color.a * coverage;
        pixel.r = color.r * a + pixel.r * (1.0f - a);
        pixel.g = color.g * a + pixel.g * (1.0f - a);
        pixel.b = color.b * a + pixel.b * (1.0f - a);
        pixel.a = a + pixel.a * (1.0f - a);
    });
}

engine::UiTexture UiIcons::Painter::Finish() const {
    engine::UiTexture texture(width_, height_, engine::Color32(255, 255, 255, 0));
    std::vector<bool> painted(pixels_.size(), false);
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Color& p = pixels_[i];
        // Clear pixels are skipped, as the next line divides by alpha.
        if (p.a <= 0.0f) continue;
        texture.pixels[i] = engine::Color32(byte(p.r / p.a), byte(p.g / p.a), byte(p.b / p.a), byte(p.a));
        painted[i] = true;
    }
    // Two rings of clear pixels around the shapes take their neighbour's colour.
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass reads the old marks and writes the new ones to a copy. With a single list, a
        // colour could run across the whole image in one pass instead of one pixel.
        std::vector<bool> next = painted;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * width_ + x);
                if (painted[i]) continue;
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    const std::size_t j = static_cast<std::size_t>(ny * width_ + nx);
                    if (!painted[j]) continue;
                    engine::Color32 colour = texture.pixels[j];
                    // Only the colour spreads; alpha stays 0, so the shape does not grow. A
                    // filtered texture then blends its edge with a matching colour and not with
                    // the white that the texture starts from.
                    colour.a = 0;
                    texture.pixels[i] = colour;
                    next[i] = true;
                    break;
                }
            }
        }
        painted = std::move(next);
    }
    return texture;
}

const engine::UiTexture& UiIcons::Get(Icon icon) {
    static std::map<Icon, std::unique_ptr<engine::UiTexture>> made;
    // A new key makes an empty slot, which the next line fills once. Nothing removes entries, so
    // the returned reference stays valid while the static map lives.
    auto& slot = made[icon];
    if (!slot) slot = std::make_unique<engine::UiTexture>(Draw(icon));
    return *slot;
}

const engine::UiTexture& UiIcons::RoundedRect(int width, int height, int radius) {
    static std::map<std::tuple<int, int, int>, std::unique_ptr<engine::UiTexture>> made;
    // Keyed by the requested numbers before clamping, so two radii that draw the same picture
    // still get a texture each.
    auto& slot = made[{width, height, radius}];
    if (slot) return *slot;
    Painter painter(width, height);
    const float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
    // At most half the shorter side: a 10 by 6 rectangle with radius 8 is drawn with 3, which
    // makes its short ends round.
    const float r = static_cast<float>(std::clamp(radius, 0, std::min(width, height) / 2));
    // In pixels, so the corners stay round whatever the aspect.
    const Shape box = Box(0.0f, 0.0f, w, h, r);
    // Turns the painter's -1..1 back into pixels for the box: with a width of 10, x = -1 becomes
    // 0, 0 becomes 5 and 1 becomes 10.
    painter.Fill([box, w, h](float x, float y) { return box((x + 1.0f) * 0.5f * w, (y + 1.0f) * 0.5f * h); },
                 kWhite);
    slot = std::make_unique<engine::UiTexture>(painter.Finish());
    return *slot;
}

}  // namespace Kestrune
