#include "game/PlatformLook.h"

namespace Kestrune {

void PlatformLook::Capture(const std::vector<engine::Ref<engine::Transform>>& parts) {
    parts_.assign(parts.size(), Part{});
}

void PlatformLook::SetObstacle(int part, const engine::Material* obstacleMaterial) {
    if (!Valid(part)) return;
    Part& entry = parts_[static_cast<std::size_t>(part)];
    entry.tinted = false;
    entry.tint = engine::Color::white;
    entry.material = obstacleMaterial;
}

void PlatformLook::SetNormal(int part, const engine::Material* defaultMaterial, const engine::Color& color) {
    if (!Valid(part)) return;
    Part& entry = parts_[static_cast<std::size_t>(part)];
    entry.material = defaultMaterial;
    entry.tinted = true;
    entry.tint = color;
}

const engine::Material* PlatformLook::material(int part) const {
    return Valid(part) ? parts_[static_cast<std::size_t>(part)].material : nullptr;
}
bool PlatformLook::hasTint(int part) const {
    return Valid(part) && parts_[static_cast<std::size_t>(part)].tinted;
}
engine::Color PlatformLook::tint(int part) const {
    return Valid(part) ? parts_[static_cast<std::size_t>(part)].tint : engine::Color::white;
}

}  // namespace Kestrune
