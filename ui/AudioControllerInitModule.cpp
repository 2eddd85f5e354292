/*
 * Builds the audio service from a JSON entry at start-up. FromJson reads the options into a
 * module, and CreateComponent later uses them to set up a controller and, if asked, start the
 * music.
 */
#include "ui/AudioControllerInitModule.h"

#include "core/Initialiser.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "ui/AudioController.h"

namespace Kestrune {

void AudioControllerInitModule::CreateComponent(Initialiser& initialiser) {
    auto controller = std::make_unique<AudioController>();
    controller->Init(audioSettings.get(), initialiser.gameObject());
    // Init has to come first: it registers the controller, and Keep drops one that isn't
    // registered, as happens when audioSettings is null.
    AudioController::Keep(std::move(controller));
    if (playRandomMusic) AudioController::PlayRandomMusic();
}

std::unique_ptr<InitModule> AudioControllerInitModule::FromJson(const nlohmann::json& entry,
                                                                const std::string& file,
                                                                const std::string& where) {
    auto module = std::make_unique<AudioControllerInitModule>();
    module->playRandomMusic = engine::Assets::FieldOr<bool>(entry, "playRandomMusic", true, file, where);
    const auto settingsPath = engine::Assets::FieldOr<std::string>(entry, "audioSettings", "", file, where);
    // An empty path is only logged. The module is still returned, with audioSettings null.
    if (settingsPath.empty())
        engine::Debug::LogError("AudioControllerInitModule: ", file, " ", where, ".audioSettings is empty");
    else
        module->audioSettings = AudioSettings::Load(settingsPath);
    return module;
}

}  // namespace Kestrune
