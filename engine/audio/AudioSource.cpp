/*
 * Drives one mixer channel for a component: the constructor opens it, the destructor closes it,
 * and playback state stays in the mixer. The volume, pitch, loop and mute setters change settings_
 * and then push the whole struct, so the channel keeps matching it. Play and PlayOneShot check for
 * a clip, then for an active and enabled component, and only then pass the clip on with a record
 * of the call.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace engine {

// The channel must be open before PushSettings, which gives it the defaults held in settings_.
AudioSource::AudioSource() {
    AudioMixer::Install();
    channel_ = AudioMixer::OpenChannel();
    PushSettings();
}

AudioSource::~AudioSource() {
    AudioMixer::CloseChannel(channel_);
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = Mathf::Clamp01(volume);
    PushSettings();
}

void AudioSource::SetPitch(float pitch) {
    // A request for -1 becomes 0, so the mixer is never asked to run a clip backwards.
    settings_.pitch = Mathf::Clamp(pitch, 0.0f, 3.0f);
    PushSettings();
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    PushSettings();
}

void AudioSource::SetMute(bool mute) {
    settings_.mute = mute;
    PushSettings();
}

void AudioSource::PushSettings() {
    AudioMixer::SetChannelSettings(channel_, settings_);
}

bool AudioSource::isPlaying() const {
    return AudioMixer::IsChannelPlaying(channel_);
}

float AudioSource::time() const {
    return static_cast<float>(AudioMixer::MainTime(channel_));
}

void AudioSource::SetTime(float seconds) {
    AudioMixer::SetMainTime(channel_, seconds);
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning("AudioSource on '", gameObject().name(), "': cannot ", what,
                      " while disabled or inactive");
    return false;
}

PlayedSound AudioSource::Record(const AudioClip& clip, float volume, bool oneShot) const {
    PlayedSound record;
    record.clip = clip.name();
    record.time = Time::time();
    record.unscaledTime = Time::unscaledTime();
    record.volume = volume;
    record.pitch = settings_.pitch;
    record.oneShot = oneShot;
    return record;
}

void AudioSource::Play() {
    if (!clip_) {
        Debug::LogWarning("AudioSource on '", gameObject().name(), "' has no clip to play");
        return;
    }
    if (!CanPlay("play")) return;
    AudioMixer::PlayMain(channel_, clip_, 0.0, Record(*clip_, settings_.volume, false));
}

void AudioSource::Stop() {
    AudioMixer::StopChannel(channel_);
}

void AudioSource::Pause() {
    AudioMixer::SetChannelPaused(channel_, true);
}

void AudioSource::UnPause() {
    AudioMixer::SetChannelPaused(channel_, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("AudioSource on '", gameObject().name(), "': PlayOneShot was given no clip");
        return;
    }
    if (!CanPlay("play a one-shot")) return;
    // The channel's volume already applies to its one-shots, so the mixer gets the bare scale and
    // only the record gets the product: volume 0.5 with scale 0.5 is logged as 0.25.
    AudioMixer::PlayOneShot(channel_, clip, volumeScale, Record(*clip, settings_.volume * volumeScale, true));
}

// Play starts at 0, so with playOnAwake_ set, disabling and enabling again restarts the clip
// instead of resuming it.
void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
