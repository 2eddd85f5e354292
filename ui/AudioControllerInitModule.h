#pragma once
// Starts the audio service at start-up, its sources on the start-up object, and the game music.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/InitModule.h"
#include "ui/AudioSettings.h"

namespace Kestrune {

class AudioControllerInitModule : public InitModule {
public:
    AudioControllerInitModule() { moduleName = "Audio Controller"; }

    std::shared_ptr<const AudioSettings> audioSettings;
    bool playRandomMusic = true;

    void CreateComponent(Initialiser& initialiser) override;

    // "audioSettings" names the settings asset; a missing or broken asset leaves the service off.
    static std::unique_ptr<InitModule> FromJson(const nlohmann::json& entry, const std::string& file,
                                                const std::string& where);
};

}  // namespace Kestrune
