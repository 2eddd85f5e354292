#pragma once
// The visible graphics of all active canvases, back to front: canvases by sort order (camera and
// world canvases first, overlay canvases on top; then sorting layer, then sorting order), inside a
// canvas in hierarchy order with later siblings on top. The renderer draws this list and the
// event system hits it from the front.
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class Canvas;
class Graphic;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    Canvas* sortingCanvas = nullptr;  // the canvas whose order it is drawn with
    Canvas* rootCanvas = nullptr;
    float groupAlpha = 1.0f;  // product of the canvas groups above
    Rect clipRect;
    bool clipped = false;
    Vector2 corners[4];  // screen corners: bottom-left, top-left, top-right, bottom-right
};

class UiDrawOrder {
public:
    // Lays out the canvases, then lists what they draw. The list is reused between calls.
    static const std::vector<UiDrawItem>& Collect();
    // The list of the last Collect.
    static const std::vector<UiDrawItem>& last();
};

}  // namespace engine
