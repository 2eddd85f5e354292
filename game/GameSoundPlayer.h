#pragma once
// Plays the game's sounds until the audio service takes over: the engine's built-in clips ("platform
// break", "bounce", "hit", "game over", "win") on a few audio sources of its own, each sound on a
// free source with its own volume and pitch. It becomes GameAudio's sound handler when it wakes and
// no other handler is set (the audio service's, a test's), and removes itself when destroyed.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/GameAudio.h"

namespace Kestrune {

class GameSoundPlayer : public engine::Behaviour {
public:
    static constexpr int kSources = 4;
    static constexpr int kSoundCount = 5;

    // The built-in clip name of each game sound.
    static const char* ClipName(GameSound sound);

    void Play(GameSound sound, float volume, float pitch);
    int sourceCount() const { return static_cast<int>(sources_.size()); }

    bool isHandler() const { return handlerNumber_ != 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const std::shared_ptr<engine::AudioClip>& Clip(GameSound sound);
    engine::AudioSource* FreeSource();

    std::vector<engine::Ref<engine::AudioSource>> sources_;
    std::array<std::shared_ptr<engine::AudioClip>, kSoundCount> clips_;
    std::size_t next_ = 0;
    int handlerNumber_ = 0;
};

}  // namespace Kestrune
