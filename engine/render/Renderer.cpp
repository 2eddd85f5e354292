/*
 * Keeps each renderer in the registry for its whole lifetime and works out what it is drawn with.
 * A colour in the property block wins over the material, and a missing shared material falls back
 * to the virtual default, so a derived kind changes it by overriding DefaultMaterial().
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

Renderer::Renderer() {
    RenderRegistry::Get().renderers().Add(this);
}
Renderer::~Renderer() {
    RenderRegistry::Get().renderers().Remove(this);
}

bool Renderer::isDrawable() const {
    return enabled_ && !IsDestroyRequested() && gameObject().activeInHierarchy();
}

Bounds Renderer::bounds() const {
    return localBounds().Transformed(transform().localToWorldMatrix());
}

Vector3 Renderer::boundsCenter() const {
    return transform().localToWorldMatrix().MultiplyPoint3x4(localBounds().center);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    // The new material may have other holders, so the next material() call must copy again.
    instanced_ = false;
}

Material& Renderer::material() {
    if (!instanced_) {
        // The copy replaces only this renderer's pointer; other holders of the old material see no
        // change.
        sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_)
                                          : std::make_shared<Material>(DefaultMaterial());
        instanced_ = true;
    }
    return *sharedMaterial_;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
    block.Clear();
    if (hasBlock_) block = block_;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
    hasBlock_ = !block.isEmpty();
}

Color Renderer::EffectiveColor() const {
    if (hasBlock_) {
        // A block that sets other properties but no "_Color" falls through to the material.
        if (const Color* c = block_.values().FindColor(Shader::ColorId())) return *c;
    }
    return EffectiveMaterial().color();
}

const Material& Renderer::EffectiveMaterial() const {
    return sharedMaterial_ ? *sharedMaterial_ : DefaultMaterial();
}

const Material& Renderer::DefaultMaterial() const {
    static const Material lit(Shader::Lit, "Default-Material");
    return lit;
}

}  // namespace engine
