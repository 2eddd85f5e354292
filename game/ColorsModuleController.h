#pragma once
// The framework's colour-preset module, scene side: references to materials (through mesh
// renderers), to texture slots of materials and to UI images, paired by position with the items of
// a preset from a ColorPresetsDatabase. Selecting a preset writes into the shared materials, so every
// object using them changes at once, and raises OnPresetLoadedEvent. The game's own flow colours its
// tower from the level database instead; a scene may still place this module and call it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/ColorPresetsDatabase.h"

namespace Kestrune {

struct Reference {
    std::string groupUUID;

    Reference() = default;
    explicit Reference(std::string groupUUID_) : groupUUID(std::move(groupUUID_)) {}
    const std::string& GroupUUID() const { return groupUUID; }
};

struct MaterialReference : Reference {
    using Reference::Reference;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    engine::MeshRenderer* MeshRenderer() const { return meshRenderer.get(); }
    void SetMeshRenderer(engine::MeshRenderer* renderer) { meshRenderer = renderer; }
};

struct TextureReference : Reference {
    using Reference::Reference;
    std::shared_ptr<engine::Material> material;

    const std::shared_ptr<engine::Material>& Material() const { return material; }
    void SetMaterial(std::shared_ptr<engine::Material> value) { material = std::move(value); }
};

struct UIImageReference : Reference {
    using Reference::Reference;
    engine::Ref<engine::Image> image;
};

class ColorsModuleController : public engine::Behaviour {
public:
    using OnPresetLoaded = engine::Event<const ColorsPreset&>;
    // Both the colour property and the keyword switched on with it.
    inline static const std::string kEmissionProperty = "_EmissionColor";

    static ColorsModuleController* Instance() { return instance_.get(); }

    std::shared_ptr<const ColorPresetsDatabase> colorPresetsDatabase;
    int selectedPreset = 0;
    std::vector<MaterialReference> materialReferences;
    std::vector<UIImageReference> uIImageReferences;
    std::vector<TextureReference> textureReferences;
    // A texture item's name to its texture; by default the file of that name in the assets folder,
    // loaded once. An empty name clears the slot.
    std::function<std::shared_ptr<engine::Texture2D>(const std::string& name)> textureResolver;

    // Never empty: it starts with one listener that does nothing.
    static OnPresetLoaded& OnPresetLoadedEvent();
    static OnPresetLoaded::Token AddOnPresetLoaded(OnPresetLoaded::Handler handler);
    static void RemoveOnPresetLoaded(OnPresetLoaded::Token token);

    // levelNumber modulo the preset count (keeping its sign; a negative result is clamped to 0).
    static void LoadPresetByLevel(int levelNumber);
    static void LoadRandomPreset();
    void SelectPreset(int newSelectedPreset);

protected:
    void OnEnable() override;

private:
    std::shared_ptr<engine::Texture2D> ResolveTexture(const std::string& name);
    static ColorsModuleController* Live(const char* what);

    inline static engine::Ref<ColorsModuleController> instance_;
    std::map<std::string, std::shared_ptr<engine::Texture2D>> loadedTextures_;
};

}  // namespace Kestrune
