/*
 * Turns a JSON list of template names into template pointers, then creates one object from each
 * when the module runs. FromJson resolves the names up front, so an unknown one throws with its
 * file and position, while CreateComponent only walks the resolved list. Empty slots pass between
 * the two as nullptr.
 */
#include "core/TemplateInitModule.h"

#include "core/Initialiser.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace Kestrune {

void TemplateInitModule::CreateComponent(Initialiser& initialiser) {
    for (std::size_t i = 0; i < templates.size(); ++i) {
        if (!templates[i]) {
            engine::Debug::LogError("TemplateInitModule: template entry ", i, " is empty");
            continue;
        }
        engine::GameObject& instance = engine::Instantiate(*templates[i]);
        instance.transform().SetParent(&initialiser.transform(), true);
    }
}

std::unique_ptr<InitModule> TemplateInitModule::FromJson(const nlohmann::json& entry, const std::string& file,
                                                         const std::string& where) {
    auto module = std::make_unique<TemplateInitModule>();
    const auto names = engine::Assets::FieldOr<std::vector<nlohmann::json>>(entry, "templates", {}, file, where);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // An empty entry stays empty and is reported when the module runs, as an unset slot is.
        if (names[i].is_null() || (names[i].is_string() && names[i].get<std::string>().empty())) {
            // The placeholder keeps later entries at their JSON index, so the number
            // CreateComponent logs matches the file: ["A", "", "B"] reports entry 1.
            module->templates.push_back(nullptr);
            continue;
        }
        if (!names[i].is_string())
            throw engine::AssetError(file, where + ".templates[" + std::to_string(i) + "]", "must be a template name");
        const auto* tpl = engine::Templates::Find(names[i].get<std::string>());
        if (!tpl)
            throw engine::AssetError(file, where + ".templates[" + std::to_string(i) + "]",
                                     "names unknown template '" + names[i].get<std::string>() + "'");
        // Only the pointer is kept, so the template must outlive the module.
        module->templates.push_back(tpl);
    }
    return module;
}

}  // namespace Kestrune
