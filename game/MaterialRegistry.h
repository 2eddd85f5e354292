#pragma once
// The scene's shared materials, kept alive for the whole run and found again from the plain pointers
// the game flow hands around (Platform::Init takes them so), so a renderer can share the material
// itself instead of a copy.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"

namespace Kestrune {

class MaterialRegistry {
public:
    MaterialRegistry() = delete;

    // Keeps `material`; a second material of an already kept name is ignored and the kept one returned.
    static const std::shared_ptr<engine::Material>& Add(std::shared_ptr<engine::Material> material);
    // The kept material behind `material`, or null for one this registry does not hold.
    static std::shared_ptr<engine::Material> Find(const engine::Material* material);
    static std::shared_ptr<engine::Material> Find(const std::string& name);

private:
    static std::vector<std::shared_ptr<engine::Material>>& Kept();
};

}  // namespace Kestrune
