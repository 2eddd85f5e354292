/*
 * Gives each part its material and, for a normal part, a tint set through a property block, so
 * that the shared material itself stays unchanged. Capture comes first and fixes the part indices.
 * The Set methods record what was asked before touching a renderer, so the getters answer even
 * where a part has none.
 */
#include "game/PlatformLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "game/MaterialRegistry.h"

namespace Kestrune {
namespace {

int ColorId() {
    // The property name is looked up once and the id kept for later calls.
    static const int id = engine::Shader::PropertyToID(PlatformLook::kColorProperty);
    return id;
}

}  // namespace

void PlatformLook::Capture(const std::vector<engine::Ref<engine::Transform>>& parts) {
    // Replaces all earlier entries, dropping recorded materials and tints; a null part keeps an
    // empty entry so the indices still match.
    parts_.assign(parts.size(), Part{});
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (engine::Transform* part = parts[i].get())
            parts_[i].renderer = part->gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    }
}

void PlatformLook::ShowMaterial(engine::MeshRenderer& renderer, const engine::Material* material) {
    if (renderer.sharedMaterial().get() == material) return;
    // An unknown material (a test's stand-in) leaves the renderer as it is.
    if (auto shared = MaterialRegistry::Find(material)) renderer.SetSharedMaterial(std::move(shared));
}

void PlatformLook::SetObstacle(int part, const engine::Material* obstacleMaterial) {
    if (!Valid(part)) return;
    Part& entry = parts_[static_cast<std::size_t>(part)];
    entry.tinted = false;
    entry.tint = engine::Color::white;
    entry.material = obstacleMaterial;
    if (engine::MeshRenderer* renderer = entry.renderer.get()) {
        // A part that was normal in its last use still carries the tint in its block; without the
        // empty block that colour would stay on the obstacle.
        if (renderer->HasPropertyBlock()) {
            materialPropertyBlock_.Clear();
            renderer->SetPropertyBlock(materialPropertyBlock_);
        }
        ShowMaterial(*renderer, obstacleMaterial);
    }
}

void PlatformLook::SetNormal(int part, const engine::Material* defaultMaterial, const engine::Color& color) {
    if (!Valid(part)) return;
    Part& entry = parts_[static_cast<std::size_t>(part)];
    entry.material = defaultMaterial;
    entry.tinted = true;
    entry.tint = color;
    if (engine::MeshRenderer* renderer = entry.renderer.get()) {
        ShowMaterial(*renderer, defaultMaterial);
        // The renderer's current block is read first, so that setting the colour keeps its other
        // properties. It also overwrites what the shared scratch block held from another part.
        renderer->GetPropertyBlock(materialPropertyBlock_);
        materialPropertyBlock_.SetColor(ColorId(), color);
        renderer->SetPropertyBlock(materialPropertyBlock_);
    }
}

// For an index that Valid rejects, the getters return a neutral value: null, false or white.
const engine::Material* PlatformLook::material(int part) const {
    return Valid(part) ? parts_[static_cast<std::size_t>(part)].material : nullptr;
}
bool PlatformLook::hasTint(int part) const {
    return Valid(part) && parts_[static_cast<std::size_t>(part)].tinted;
}
engine::Color PlatformLook::tint(int part) const {
    return Valid(part) ? parts_[static_cast<std::size_t>(part)].tint : engine::Color::white;
}
engine::MeshRenderer* PlatformLook::renderer(int part) const {
    return Valid(part) ? parts_[static_cast<std::size_t>(part)].renderer.get() : nullptr;
}

}  // namespace Kestrune
