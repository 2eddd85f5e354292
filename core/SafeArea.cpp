/*
 * Converts the screen's safe area from pixels to anchor fractions and applies them to the panels,
 * skipping the work while nothing has changed.
 */
#include "core/SafeArea.h"

#include <cmath>

namespace Kestrune {

using engine::Screen;

void SafeArea::Refresh() {
    const engine::Rect area = Screen::safeArea();
    if (area != LastSafeArea || Screen::width() != LastScreenWidth || Screen::height() != LastScreenHeight ||
        Screen::orientation() != LastOrientation) {
        LastScreenWidth = Screen::width();
        LastScreenHeight = Screen::height();
        LastOrientation = Screen::orientation();
        ApplySafeArea(area);
    }
}

void SafeArea::ApplySafeArea(engine::Rect r) {
    // Stored before the axes below are overridden, because Refresh compares it with the unmodified
    // screen area.
    LastSafeArea = r;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // An axis that does not conform spans the whole screen, giving anchors 0 and 1.
    if (!ConformX) {
        r.x = 0;
        r.width = width;
    }
    if (!ConformY) {
        r.y = 0;
        r.height = height;
    }
    if (width < 1 || height < 1) return;
    // With a width of 1000, x 50 and an area width of 900, the x anchors become 0.05 and 0.95.
    const engine::Vector2 anchorMin(r.x / width, r.y / height);
    const engine::Vector2 anchorMax((r.x + r.width) / width, (r.y + r.height) / height);
    for (float value : {anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y}) {
        if (!(value >= 0) || std::isnan(value)) return;
    }
    for (engine::RectTransform* panel : panels) {
        if (!panel) continue;
        panel->SetAnchorMin(anchorMin);
        panel->SetAnchorMax(anchorMax);
    }
}

}  // namespace Kestrune
