/*
 * Supplies one sprite-shader material, shared by the sprite renderers that have none set.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

const Material& SpriteRenderer::DefaultMaterial() const {
    static const Material sprite(Shader::SpriteShader, "Sprites-Default");
    return sprite;
}

}  // namespace engine
