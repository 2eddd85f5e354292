#pragma once
// The game's sounds, made with the synthesiser so the game has sound with no files at all:
// "platform break", "bounce", "hit", "game over", "win", "button" and "music" (a 4 s loop).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"

namespace engine {

class DefaultSounds {
public:
    static const std::vector<std::string>& Names();
    // Builds the named sound at `rate`; nullptr for a name it does not know.
    static std::shared_ptr<AudioClip> Create(const std::string& name, int rate = SoundSynth::kRate);
    // Registers every one of them with AudioClips (replacing clips loaded from files).
    static void RegisterAll(int rate = SoundSynth::kRate);
};

}  // namespace engine
