#pragma once
// Plays clips: one main clip (Play, Stop, Pause, loop, time) and any number of one-shots over it.
// Volume, pitch, mute and pause apply to both. 3D settings are kept but the mix is flat stereo.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip takes effect at the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return settings_.volume; }
    void SetVolume(float volume);
    // Playback speed and so pitch, 0..3; 2 plays twice as fast, an octave up.
    float pitch() const { return settings_.pitch; }
    void SetPitch(float pitch);
    bool loop() const { return settings_.loop; }
    void SetLoop(bool loop);
    bool mute() const { return settings_.mute; }
    void SetMute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Kept for code that sets it; the mix does not position sounds.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend) { spatialBlend_ = blend; }

    // The main clip or a one-shot is sounding; false while paused and once a non-looping clip ended.
    bool isPlaying() const;
    // Position of the main clip in seconds; 0 when it is not playing.
    float time() const;
    void SetTime(float seconds);

    // Starts the clip from the beginning (a playing clip restarts).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever is playing, at volume() * volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay(const char* what) const;
    void PushSettings();
    PlayedSound Record(const AudioClip& clip, float volume, bool oneShot) const;

    AudioMixer::ChannelId channel_;
    AudioMixer::ChannelSettings settings_;
    std::shared_ptr<AudioClip> clip_;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0;
};

}  // namespace engine
