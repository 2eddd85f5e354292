#pragma once
// The clips and vibration lengths the audio service plays, read from an asset that names each clip
// (a registered clip or sounds/<name>.wav under the assets folder).
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Kestrune {

using AudioClipRef = std::shared_ptr<engine::AudioClip>;

struct Sounds {
    AudioClipRef buttonSound;
    AudioClipRef platformDestructAudioClip;
    AudioClipRef platformBounceAudioClip;
    AudioClipRef playerHitAudioClip;
    AudioClipRef gameOverAudioClip;
    AudioClipRef gameWinAudioClip;
};

struct Music {
    AudioClipRef gameMusic;

    // Every clip field in declaration order: each one is a candidate of the random music.
    using Field = AudioClipRef Music::*;
    static const std::vector<Field>& Fields();
};

// Durations in milliseconds; 0 means no vibration.
struct Vibrations {
    std::int32_t shortVibration = 0;
    std::int32_t longVibration = 0;
};

class AudioSettings {
public:
    Kestrune::Music music;
    Kestrune::Sounds sounds;
    Kestrune::Vibrations vibrations;

    const Kestrune::Music& Music() const { return music; }
    const Kestrune::Sounds& Sounds() const { return sounds; }
    const Kestrune::Vibrations& Vibrations() const { return vibrations; }

    // Throws engine::AssetError naming the field. A clip named but not found stays empty (the clip
    // registry logs it).
    static AudioSettings FromJson(const nlohmann::json& asset, const std::string& file);
    // A missing or malformed asset gives nullptr and one error line.
    static std::shared_ptr<const AudioSettings> Load(const std::string& relativePath);
};

}  // namespace Kestrune
