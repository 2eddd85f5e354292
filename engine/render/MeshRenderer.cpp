/*
 * Resolves the mesh through the cached filter on each call, so a mesh swapped on that filter
 * reaches the bounds without any notification.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

Mesh* MeshRenderer::mesh() const {
    MeshFilter* filter = filter_.get();
    if (!filter || filter->IsDestroyRequested()) {
        filter = GetComponent<MeshFilter>();
        filter_ = filter;
    }
    return filter ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    const Mesh* m = mesh();
    return m ? m->bounds() : Bounds();
}

}  // namespace engine
