/*
 * Gives the game audible sounds when no other sound handler exists. On waking it creates its audio
 * sources and offers itself to GameAudio, whose calls then reach Play. Play finds the clip through
 * a per-sound cache, takes an idle source and sets it up before starting it.
 */
#include "game/GameSoundPlayer.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/DefaultSounds.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Kestrune {

const char* GameSoundPlayer::ClipName(GameSound sound) {
    switch (sound) {
        case GameSound::PlatformDestruct:
            return "platform break";
        case GameSound::PlatformBounce:
            return "bounce";
        case GameSound::GameOver:
            return "game over";
        case GameSound::GameWin:
            return "win";
        case GameSound::PlayerHit:
            return "hit";
    }
    // Reached only by a value outside the enumeration.
    return "hit";
}

void GameSoundPlayer::Awake() {
    sources_.clear();
    for (int i = 0; i < kSources; ++i) {
        engine::AudioSource& source = gameObject().AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        sources_.emplace_back(&source);
    }
    // With another handler in place the number stays 0, so destroying this object removes nothing.
    if (GameAudio::HasSoundHandler()) return;
    engine::Ref<GameSoundPlayer> self(this);
    handlerNumber_ = GameAudio::SetSoundHandler([self](GameSound sound, float volume, float pitch) {
        if (GameSoundPlayer* player = self.get()) player->Play(sound, volume, pitch);
    });
}

void GameSoundPlayer::OnDestroy() {
    // Clearing by number leaves a handler that was installed later untouched.
    if (handlerNumber_ != 0) GameAudio::ClearSoundHandler(handlerNumber_);
    handlerNumber_ = 0;
}

const std::shared_ptr<engine::AudioClip>& GameSoundPlayer::Clip(GameSound sound) {
    // The enum value is the array index, so kSoundCount must grow with GameSound.
    auto& clip = clips_[static_cast<std::size_t>(sound)];
    if (clip) return clip;
    const char* name = ClipName(sound);
    // The built-in clips are made once per run, on first use, unless the program registered them.
    if (engine::AudioClips::Contains(name)) {
        clip = engine::AudioClips::Find(name);
    } else if ((clip = engine::DefaultSounds::Create(name))) {
        engine::AudioClips::Register(clip);
    } else {
        // A failed lookup is not remembered; the next play of this sound tries again and warns
        // again.
        engine::Debug::LogWarning("GameSoundPlayer: no clip named '", name, "'");
    }
    return clip;
}

engine::AudioSource* GameSoundPlayer::FreeSource() {
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        // The search starts after the source used last. With four sources and next_ at 2 it tries
        // 2, 3, 0, 1; taking 0 sets next_ to 1.
        engine::AudioSource* source = sources_[(next_ + i) % sources_.size()].get();
        if (source && !source->isPlaying()) {
            next_ = (next_ + i + 1) % sources_.size();
            return source;
        }
    }
    // Every source is busy: grow by one, as the audio service's pool does.
    engine::AudioSource& added = gameObject().AddComponent<engine::AudioSource>();
    added.SetPlayOnAwake(false);
    // Added sources are kept for reuse, so the count settles at the most sounds heard at once.
    sources_.emplace_back(&added);
    return &added;
}

void GameSoundPlayer::Play(GameSound sound, float volume, float pitch) {
    const auto& clip = Clip(sound);
    if (!clip) return;
    engine::AudioSource* source = FreeSource();
    if (!source) return;
    source->SetClip(clip);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
}

}  // namespace Kestrune
