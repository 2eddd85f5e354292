#pragma once
// Draws the mesh of the object's MeshFilter with its material.
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    DrawKind drawKind() const override { return DrawKind::Mesh; }
    Bounds localBounds() const override;
    // The mesh to draw, null when the object has no filter or the filter no mesh.
    Mesh* mesh() const;
};

}  // namespace engine
