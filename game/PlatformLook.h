#pragma once
// How a ring's parts are drawn: obstacle parts show the plain obstacle material, normal parts the one
// shared default material tinted per platform through a property block (no material copies). Each
// part's choice is recorded, and the part's MeshRenderer, when it has one, is dressed to match.
// Materials are plain pointers here (as the game flow hands them out); a renderer is given the
// material only when MaterialRegistry holds it.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class Material;
}

namespace Kestrune {

class PlatformLook {
public:
    // The colour property the platform shader tints with.
    inline static const std::string kColorProperty = "_Color";

    // Takes each part's renderer, in the order of the parts.
    void Capture(const std::vector<engine::Ref<engine::Transform>>& parts);

    // Obstacle: drops any tint and shows obstacleMaterial.
    void SetObstacle(int part, const engine::Material* obstacleMaterial);
    // Normal: shows defaultMaterial with the platform's colour.
    void SetNormal(int part, const engine::Material* defaultMaterial, const engine::Color& color);

    // What a part shows now (null / no tint for an unknown part).
    const engine::Material* material(int part) const;
    bool hasTint(int part) const;
    engine::Color tint(int part) const;
    // The part's renderer, null when it has none.
    engine::MeshRenderer* renderer(int part) const;

private:
    struct Part {
        const engine::Material* material = nullptr;
        bool tinted = false;
        engine::Color tint = engine::Color::white;
        engine::Ref<engine::MeshRenderer> renderer;
    };
    bool Valid(int part) const { return part >= 0 && part < static_cast<int>(parts_.size()); }
    static void ShowMaterial(engine::MeshRenderer& renderer, const engine::Material* material);
    std::vector<Part> parts_;
    // Reused for every tint.
    engine::MaterialPropertyBlock materialPropertyBlock_;
};

}  // namespace Kestrune
