#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// Axis-aligned rectangle from a corner (x, y) and a size; y grows upwards.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static const Rect zero;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position_, const Vector2& size_)
        : x(position_.x), y(position_.y), width(size_.x), height(size_.y) {}

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // With a negative width or height the min and max swap, as in the engine.
    constexpr float xMin() const { return Mathf::Min(x, x + width); }
    constexpr float yMin() const { return Mathf::Min(y, y + height); }
    constexpr float xMax() const { return Mathf::Max(x, x + width); }
    constexpr float yMax() const { return Mathf::Max(y, y + height); }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    constexpr void SetPosition(const Vector2& p) { x = p.x, y = p.y; }
    constexpr void SetSize(const Vector2& s) { width = s.x, height = s.y; }
    constexpr void SetCenter(const Vector2& c) { x = c.x - width * 0.5f, y = c.y - height * 0.5f; }
    // Moves the min/max edges and keeps the other ones in place.
    constexpr void SetMinMax(const Vector2& mn, const Vector2& mx) {
        x = mn.x, y = mn.y, width = mx.x - mn.x, height = mx.y - mn.y;
    }

    // Min edges inclusive, max edges exclusive.
    constexpr bool Contains(const Vector2& p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    constexpr bool Contains(const Vector3& p) const { return Contains(Vector2(p.x, p.y)); }
    // Touching edges do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

// Exact, as the engine compares rectangles.
constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
    return !(a == b);
}

}  // namespace engine
