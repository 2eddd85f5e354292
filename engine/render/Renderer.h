#pragma once
// Base of everything drawn in the scene. The material is shared unless material() is asked for,
// which makes this renderer's own copy once; property blocks override values without any copy.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

enum class DrawKind { Mesh, Sprite, Text, Particles };

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled, on an active object, and not being destroyed.
    bool isDrawable() const;

    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: copied from the shared one on first access (or made fresh when
    // there is none) and used as the shared material from then on.
    Material& material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // Whether material() has made an instance that is still in use.
    bool hasInstancedMaterial() const { return instanced_; }

    // Copies this renderer's overrides into the caller's block (cleared first).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    // Copies the block in; an empty block removes the overrides.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    bool HasPropertyBlock() const { return hasBlock_; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }

    // The world-space box around what is drawn.
    Bounds bounds() const;
    // Its centre alone, as the draw order needs it: the same point, without the box's extents.
    Vector3 boundsCenter() const;
    virtual Bounds localBounds() const { return Bounds(); }
    virtual DrawKind drawKind() const = 0;

    // The colour the material (or the block) gives "_Color", for back ends.
    Color EffectiveColor() const;
    // The material to draw with: the shared one, or the kind's default.
    const Material& EffectiveMaterial() const;

protected:
    // The material used when none is set.
    virtual const Material& DefaultMaterial() const;

private:
    bool enabled_ = true;
    std::shared_ptr<Material> sharedMaterial_;
    bool instanced_ = false;
    MaterialPropertyBlock block_;
    bool hasBlock_ = false;
    int sortingOrder_ = 0;
    int sortingLayerID_ = 0;
};

}  // namespace engine
