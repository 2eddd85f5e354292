#pragma once
// Builds the frame's UI quads: every active canvas in sort order, every visible graphic in drawing
// order, colours multiplied by the canvas renderer tint and canvas-group alpha.
//
// Installed on first use (a canvas being enabled) as a FramePhase::Render hook at order
// kRenderHookOrder; a back end reads quads() in a later Render hook (or after Engine::Step) and
// maps them onto its own draw list. Quads with zero alpha are left out.
#include <vector>

#include "engine/ui/CanvasQuad.h"

namespace engine {

class UiRenderer {
public:
    static constexpr int kRenderHookOrder = -100;

    // Adds the render hook once; later calls do nothing.
    static void Install();
    static bool installed();
    // Builds the list now (the hook calls this every frame).
    static void Build();
    static const std::vector<CanvasQuad>& quads();
};

}  // namespace engine
