/*
 * Reads the scheduler's three array capacities and its log switch from a JSON entry into a module,
 * which later adds a Tween component to the initialiser's object and passes them to Init.
 */
#include "tween/TweenInitModule.h"

#include "core/Initialiser.h"
#include "engine/core/Assets.h"
#include "tween/Tween.h"

namespace Kestrune {

void TweenInitModule::CreateComponent(Initialiser& initialiser) {
    Tween& tween = initialiser.gameObject().AddComponent<Tween>();
    tween.Init(tweensUpdateCount, tweensFixedStepCount, tweensLateFrameCount, enableSystemLogs);
}

std::unique_ptr<InitModule> TweenInitModule::FromJson(const nlohmann::json& entry, const std::string& file,
                                                      const std::string& where) {
    // The fallbacks 300, 30, 0 and false repeat the member initialisers in the header, so a new
    // default has to be entered in both places.
    auto module = std::make_unique<TweenInitModule>();
    module->tweensUpdateCount =
        engine::Assets::FieldOrIn<int>(entry, "tweensUpdateCount", 300, 0, kMaxCapacity, file, where);
    module->tweensFixedStepCount =
        engine::Assets::FieldOrIn<int>(entry, "tweensFixedStepCount", 30, 0, kMaxCapacity, file, where);
    module->tweensLateFrameCount =
        engine::Assets::FieldOrIn<int>(entry, "tweensLateFrameCount", 0, 0, kMaxCapacity, file, where);
    module->enableSystemLogs = engine::Assets::FieldOr<bool>(entry, "enableSystemLogs", false, file, where);
    return module;
}

}  // namespace Kestrune
