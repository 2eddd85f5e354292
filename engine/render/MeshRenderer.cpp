#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

Mesh* MeshRenderer::mesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    const Mesh* m = mesh();
    return m ? m->bounds() : Bounds();
}

}  // namespace engine
