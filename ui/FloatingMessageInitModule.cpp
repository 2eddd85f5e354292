/*
 * Instantiates the toast template named in the module's JSON entry and initialises the
 * FloatingMessage on it. FromJson fills in canvas, and CreateComponent looks that name up later,
 * so a wrong name only shows as a logged error when the module runs.
 */
#include "ui/FloatingMessageInitModule.h"

#include "core/Initialiser.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Template.h"
#include "ui/FloatingMessage.h"

namespace Kestrune {

void FloatingMessageInitModule::CreateComponent(Initialiser& initialiser) {
    const engine::Template* tpl = engine::Templates::Find(canvas);
    if (!tpl) {
        engine::Debug::LogError("FloatingMessageInitModule: no template named '", canvas,
                                "'; there are no toasts");
        return;
    }
    // Without a published start-up object the toast goes under the object of the initialiser
    // passed in.
    engine::GameObject* parent = Initialiser::InitialiserObject();
    if (!parent) parent = &initialiser.gameObject();
    engine::GameObject& instance = engine::Instantiate(*tpl, &parent->transform());
    // Set after parenting, because these values are relative to the parent.
    instance.transform().SetLocalScale(engine::Vector3::one);
    instance.transform().SetLocalPosition(engine::Vector3::zero);
    instance.transform().SetLocalRotation(engine::Quaternion::identity);
    FloatingMessage* toast = instance.GetComponent<FloatingMessage>();
    if (!toast) {
        engine::Debug::LogError("FloatingMessageInitModule: template '", canvas, "' has no FloatingMessage");
        return;
    }
    toast->Init();
}

std::unique_ptr<InitModule> FloatingMessageInitModule::FromJson(const nlohmann::json& entry,
                                                                const std::string& file,
                                                                const std::string& where) {
    // An entry without "canvas" gets FloatingMessage's default template name.
    auto module = std::make_unique<FloatingMessageInitModule>();
    module->canvas =
        engine::Assets::FieldOr<std::string>(entry, "canvas", FloatingMessage::DEFAULT_TEMPLATE, file, where);
    return module;
}

}  // namespace Kestrune
