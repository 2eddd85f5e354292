#pragma once
// How a ring's parts are drawn: obstacle parts show the plain obstacle material, normal parts the one
// shared default material tinted per platform. Kept beside Platform so the ring logic does not depend
// on how the renderers store it.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class Material;
}

namespace Kestrune {

class PlatformLook {
public:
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

private:
    struct Part {
        const engine::Material* material = nullptr;
        bool tinted = false;
        engine::Color tint = engine::Color::white;
    };
    bool Valid(int part) const { return part >= 0 && part < static_cast<int>(parts_.size()); }
    std::vector<Part> parts_;
};

}  // namespace Kestrune
