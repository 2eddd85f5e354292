/*
 * Passes the static volume and pause calls straight to AudioMixer, which holds both values, so all
 * listeners share them.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

float AudioListener::volume() {
    return AudioMixer::masterVolume();
}
void AudioListener::SetVolume(float volume) {
    AudioMixer::SetMasterVolume(volume);
}
bool AudioListener::pause() {
    return AudioMixer::paused();
}
void AudioListener::SetPause(bool paused) {
    AudioMixer::SetPaused(paused);
}

}  // namespace engine
