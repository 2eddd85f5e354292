/*
 * Holds shared materials in one list, unique by name, and searches it by address or by name.
 */
#include "game/MaterialRegistry.h"

namespace Kestrune {

// Built on first use, so it does not depend on the initialisation order of other statics.
std::vector<std::shared_ptr<engine::Material>>& MaterialRegistry::Kept() {
    static std::vector<std::shared_ptr<engine::Material>> kept;
    return kept;
}

const std::shared_ptr<engine::Material>& MaterialRegistry::Add(std::shared_ptr<engine::Material> material) {
    static const std::shared_ptr<engine::Material> none;
    if (!material) return none;
    for (const auto& kept : Kept()) {
        if (kept->name() == material->name()) return kept;
    }
    // The returned reference points into the vector, and a later Add that grows it invalidates it;
    // copy the shared_ptr to keep it.
    return Kept().emplace_back(std::move(material));
}

std::shared_ptr<engine::Material> MaterialRegistry::Find(const engine::Material* material) {
    if (!material) return nullptr;
    for (const auto& kept : Kept()) {
        if (kept.get() == material) return kept;
    }
    return nullptr;
}

std::shared_ptr<engine::Material> MaterialRegistry::Find(const std::string& name) {
    for (const auto& kept : Kept()) {
        if (kept->name() == name) return kept;
    }
    return nullptr;
}

}  // namespace Kestrune
