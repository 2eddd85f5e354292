#pragma once
// Draws the mesh of the object's MeshFilter with its material.
#include "engine/core/Object.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    DrawKind drawKind() const override { return DrawKind::Mesh; }
    Bounds localBounds() const override;
    // The mesh to draw, null when the object has no filter or the filter no mesh.
    Mesh* mesh() const;

private:
    // The filter last found, looked up again once it is gone or being destroyed: the draw order reads
    // the mesh of every renderer every frame.
    mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
