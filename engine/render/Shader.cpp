/*
 * Keeps two process-wide tables, each built on first use: property names with their integer ids,
 * and the fixed list of shaders. Building the shader list registers the property names it needs,
 * so shaders store ids and a property check compares integers instead of strings. Find hands out
 * plain pointers into the list, which owns the shaders and does not change once built.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// The two members mirror each other: names[ids[n]] is n for every stored name, so an entry must be
// added to both together.
struct IdTable {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

IdTable& Ids() {
    static IdTable table;
    return table;
}

const std::vector<std::unique_ptr<Shader>>& Shaders() {
    static const std::vector<std::unique_ptr<Shader>> shaders = [] {
        // In an empty table these four take ids 0 to 3, but names registered earlier shift them.
        // Ids therefore hold for one run only and should not be saved.
        const int color = Shader::PropertyToID("_Color");
        const int mainTex = Shader::PropertyToID("_MainTex");
        const int emission = Shader::PropertyToID("_EmissionColor");
        const int faceColor = Shader::PropertyToID("_FaceColor");
        std::vector<std::unique_ptr<Shader>> list;
        list.push_back(std::make_unique<Shader>(Shader::Lit, RenderQueue::Geometry,
                                                std::vector<int>{color, mainTex, emission}));
        list.push_back(
            std::make_unique<Shader>(Shader::Unlit, RenderQueue::Geometry, std::vector<int>{color, mainTex}));
        list.push_back(std::make_unique<Shader>(Shader::UnlitTransparent, RenderQueue::Transparent,
                                                std::vector<int>{color, mainTex}));
        list.push_back(std::make_unique<Shader>(Shader::SpriteShader, RenderQueue::Transparent,
                                                std::vector<int>{color, mainTex}));
        list.push_back(std::make_unique<Shader>(Shader::TextShader, RenderQueue::Transparent,
                                                std::vector<int>{color, mainTex, faceColor}));
        return list;
    }();
    return shaders;
}

}  // namespace

bool Shader::HasProperty(int id) const {
    return std::find(properties_.begin(), properties_.end(), id) != properties_.end();
}

// The match is exact and case-sensitive, so "lit" does not find "Lit".
const Shader* Shader::Find(const std::string& name) {
    for (const auto& shader : Shaders()) {
        if (shader->name() == name) return shader.get();
    }
    Debug::LogError("Shader '", name, "' is not known (Lit, Unlit, UnlitTransparent, Sprite, Text)");
    return nullptr;
}

int Shader::PropertyToID(const std::string& name) {
    IdTable& table = Ids();
    auto found = table.ids.find(name);
    if (found != table.ids.end()) return found->second;
    // The next id is the count so far: with four names stored, the fifth gets 4, which is also its
    // index in names.
    const int id = static_cast<int>(table.names.size());
    table.names.push_back(name);
    table.ids.emplace(name, id);
    return id;
}

const std::string& Shader::IDToName(int id) {
    static const std::string none;
    const IdTable& table = Ids();
    return id >= 0 && id < static_cast<int>(table.names.size()) ? table.names[id] : none;
}

// The static keeps the id after the first call, which spares later calls the string lookup.
int Shader::ColorId() {
    static const int id = PropertyToID("_Color");
    return id;
}

int Shader::MainTexId() {
    static const int id = PropertyToID("_MainTex");
    return id;
}

}  // namespace engine
