#pragma once
// Lets the event system hit the graphics of the canvas on its object. Graphics count for the
// nearest enabled canvas above them, so a nested canvas needs its own raycaster.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventData.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public Behaviour {
public:
    Canvas* canvas() const;
    // Appends the graphics of this canvas under the point, front first.
    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) const;

    // Every hit at the point over all canvases with an enabled raycaster, front first. Uses the
    // drawing order of the last layout pass.
    static void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results,
                           const Canvas* onlyCanvas = nullptr);
};

}  // namespace engine
