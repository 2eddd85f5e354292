/*
 * Applies a colour preset to the scene by writing its colours and textures into the referenced
 * materials, then tells the listeners. The static load calls find the current module, let its
 * database pick an index and pass that to SelectPreset. The event is static, so listeners hear of
 * presets from whichever module applies one.
 */
#include "game/ColorsModuleController.h"

#include "engine/core/Debug.h"

namespace Kestrune {

ColorsModuleController::OnPresetLoaded& ColorsModuleController::OnPresetLoadedEvent() {
    static OnPresetLoaded event = [] {
        OnPresetLoaded created;
        // The token of this first listener is dropped, so no caller can remove it by token.
        created.Add([](const ColorsPreset&) {});
        return created;
    }();
    return event;
}

ColorsModuleController::OnPresetLoaded::Token ColorsModuleController::AddOnPresetLoaded(
    OnPresetLoaded::Handler handler) {
    return OnPresetLoadedEvent().Add(std::move(handler));
}

void ColorsModuleController::RemoveOnPresetLoaded(OnPresetLoaded::Token token) {
    OnPresetLoadedEvent().Remove(token);
}

void ColorsModuleController::OnEnable() {
    // The module enabled last becomes the one the static calls use.
    instance_ = this;
}

ColorsModuleController* ColorsModuleController::Live(const char* what) {
    ColorsModuleController* module = instance_.get();
    if (!module)
        engine::Debug::LogWarning("ColorsModuleController: ", what, " without a module in the scene");
    return module;
}

void ColorsModuleController::LoadPresetByLevel(int levelNumber) {
    ColorsModuleController* module = Live("LoadPresetByLevel");
    // A module without a database is skipped silently, while an empty database goes on to
    // SelectPreset, which logs an error.
    if (!module || !module->colorPresetsDatabase) return;
    module->SelectPreset(module->colorPresetsDatabase->PresetIndexByLevel(levelNumber));
}

void ColorsModuleController::LoadRandomPreset() {
    ColorsModuleController* module = Live("LoadRandomPreset");
    if (!module || !module->colorPresetsDatabase) return;
    module->SelectPreset(module->colorPresetsDatabase->RandomPresetIndex());
}

// An empty name returns null before the resolver is asked. A resolver's results are not cached
// here; textures loaded by default are kept by name, so later presets reuse them.
std::shared_ptr<engine::Texture2D> ColorsModuleController::ResolveTexture(const std::string& name) {
    if (name.empty()) return nullptr;
    if (textureResolver) return textureResolver(name);
    auto found = loadedTextures_.find(name);
    if (found == loadedTextures_.end())
        found = loadedTextures_.emplace(name, engine::Texture2D::Load(name)).first;
    return found->second;
}

void ColorsModuleController::SelectPreset(int newSelectedPreset) {
    // A database with no presets is refused at load; one built in code may still be empty.
    if (!colorPresetsDatabase || colorPresetsDatabase->Presets().empty()) {
        engine::Debug::LogError("ColorsModuleController: no colour presets to select from");
        return;
    }
    // Stores the clamped index, not the requested one: asking for 9 with three presets stores 2.
    selectedPreset = colorPresetsDatabase->ClampPresetIndex(newSelectedPreset);
    const ColorsPreset& preset = colorPresetsDatabase->Presets()[static_cast<std::size_t>(selectedPreset)];

    const auto& materialItems = preset.MaterialPresetItems();
    for (std::size_t k = 0; k < materialReferences.size(); ++k) {
        // Items run out for all later references as well, so one warning is enough. Surplus items
        // are ignored.
        if (k >= materialItems.size()) {
            engine::Debug::LogWarning("ColorsModuleController: preset \"", preset.name,
                                      "\" has no material item ", k);
            break;
        }
        engine::MeshRenderer* renderer = materialReferences[k].meshRenderer.get();
        engine::Material* material = renderer ? renderer->sharedMaterial().get() : nullptr;
        // A skipped reference still uses up its position, which keeps the following pairs aligned.
        // The group uuids are not compared here.
        if (!material) continue;
        const MaterialPresetItem& item = materialItems[k];
        material->SetColor(item.AlbedoColor());
        if (item.IsEmisionEnabled()) {
            material->SetColor(kEmissionProperty, item.EmissionColor());
            material->EnableKeyword(kEmissionProperty);
        }
    }

    const auto& textureItems = preset.TexturePresetItems();
    for (std::size_t k = 0; k < textureReferences.size(); ++k) {
        if (k >= textureItems.size()) {
            engine::Debug::LogWarning("ColorsModuleController: preset \"", preset.name,
                                      "\" has no texture item ", k);
            break;
        }
        if (engine::Material* material = textureReferences[k].material.get())
            material->SetMainTexture(ResolveTexture(textureItems[k].Texture()));
    }

    // Raised last, so listeners find the materials already written. They receive a reference into
    // the database, which must stay alive until the call returns.
    OnPresetLoadedEvent().Invoke(preset);
}

}  // namespace Kestrune
