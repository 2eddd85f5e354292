/*
 * Assets are kept by name in one process-wide registry, and modules refer to them by raw pointer.
 * An asset has to be added before FromJson runs, because names are resolved to pointers while the
 * module is being read. CreateComponent later walks those pointers in listed order and initialises
 * the assets that implement IInitialized.
 */
#include "core/AssetInitModule.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace Kestrune {
namespace {
// A function-local static is built on first use, so assets can be added even during static
// initialisation.
std::vector<std::unique_ptr<engine::Object>>& Registry() {
    static std::vector<std::unique_ptr<engine::Object>> assets;
    return assets;
}
}  // namespace

// The asset must not be null, since the result is dereferenced. Growing the vector moves only the
// owning pointers, so the returned reference stays valid until Clear.
engine::Object& AssetObjects::Add(std::unique_ptr<engine::Object> asset) {
    Registry().push_back(std::move(asset));
    return *Registry().back();
}

// A linear search in the order of adding, so with duplicate names the first one added wins.
engine::Object* AssetObjects::Find(const std::string& name) {
    for (auto& asset : Registry())
        if (asset->name() == name) return asset.get();
    return nullptr;
}

// Destroys the assets, so pointers from Find, including those stored in a module's initObjects,
// must not be used afterwards.
void AssetObjects::Clear() { Registry().clear(); }

void AssetInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    for (std::size_t i = 0; i < initObjects.size(); ++i) {
        engine::Object* asset = initObjects[i];
        if (!asset) {
            // A bad entry is logged and the loop goes on, so later assets still get their Init.
            engine::Debug::LogError("AssetInitModule: asset entry ", i, " is empty");
        } else if (auto* initialised = dynamic_cast<IInitialized*>(asset)) {
            initialised->Init();
        } else {
            engine::Debug::LogError("AssetInitModule: asset '", asset->name(), "' cannot be initialised");
        }
    }
}

std::unique_ptr<InitModule> AssetInitModule::FromJson(const nlohmann::json& entry, const std::string& file,
                                                      const std::string& where) {
    auto module = std::make_unique<AssetInitModule>();
    const auto names = engine::Assets::FieldOr<std::vector<nlohmann::json>>(entry, "initObjects", {}, file, where);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].is_null() || (names[i].is_string() && names[i].get<std::string>().empty())) {
            // The null keeps its slot, so the index CreateComponent logs matches the position in
            // the file.
            module->initObjects.push_back(nullptr);
            continue;
        }
        const std::string field = where + ".initObjects[" + std::to_string(i) + "]";
        if (!names[i].is_string()) throw engine::AssetError(file, field, "must be an asset name");
        engine::Object* asset = AssetObjects::Find(names[i].get<std::string>());
        if (!asset) throw engine::AssetError(file, field, "names unknown asset '" + names[i].get<std::string>() + "'");
        module->initObjects.push_back(asset);
    }
    return module;
}

}  // namespace Kestrune
