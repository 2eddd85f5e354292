#pragma once
// What each camera draws this frame, in order: cameras by depth; per camera the opaque queue front
// to back, then the transparent queue by sorting order and back to front. Both back ends use it, so
// the headless record and the window agree. Storage is kept between frames.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

struct DrawItem {
    Renderer* renderer = nullptr;
    DrawKind kind = DrawKind::Mesh;
    int queue = 0;
    int sortingOrder = 0;
    float distance = 0.0f;  // along the camera's view direction
    int sequence = 0;       // creation order, for stable ties
    // The order above folded into two words, compared before the sequence.
    unsigned long long orderHigh = 0;
    unsigned long long orderLow = 0;
};

struct CameraPass {
    Camera* camera = nullptr;
    std::vector<DrawItem> items;

    // Where each renderer (by sequence) stood in the last frame's order, 1-based, and the buffers
    // the next sort starts from.
    std::vector<int> lastPlace;
    std::vector<int> slots;
    std::vector<int> newcomers;
    std::vector<DrawItem> ordered;
};

class RenderFrame {
public:
    // Gathers enabled renderers on active objects for each rendering camera.
    void Collect();
    // Only the first passCount() entries belong to this frame.
    const std::vector<CameraPass>& passes() const { return passes_; }
    std::size_t passCount() const { return count_; }

private:
    std::vector<CameraPass> passes_;
    std::vector<Camera*> cameras_;
    std::size_t count_ = 0;
};

}  // namespace engine
