/*
 * Gives a caller a handle on one audio source: start, stop, fade, and a callback when the clip has
 * run out. The methods fetch the source afresh and cope with its absence, in which case the fades
 * return null. Fades are registered with AudioController, which cancels them before it hands the
 * source out again.
 */
#include "engine/core/Debug.h"
#include "tween/Tween.h"
#include "tween/TweenExtensions.h"
#include "ui/AudioController.h"

namespace Kestrune {

using engine::AudioSource;

namespace {

// Holds the case until its clip has run out, so a caller may drop its handle after OnComplete.
engine::Routine WaitForEnd(std::shared_ptr<AudioCase> audioCase, float length) {
    // The parameter is a value, so the coroutine frame owns it across this wait; a reference could
    // dangle.
    co_await engine::WaitForSeconds(length);
    if (audioCase->onAudioEnded) audioCase->onAudioEnded();
}

}  // namespace

AudioCase::AudioCase(const AudioClipRef& clip, AudioSource* source_, AudioController::AudioType type_)
    : source(source_), type(type_) {
    if (source_) source_->SetClip(clip);
}

void AudioCase::Play() {
    if (AudioSource* playing = source.get()) playing->Play();
}

void AudioCase::Stop() {
    if (AudioSource* playing = source.get()) playing->Stop();
    // Ending the wait here keeps onAudioEnded from being called for a sound that was stopped by
    // hand.
    if (endRoutine.IsRunning()) Tween::StopCustomRoutine(endRoutine);
}

std::shared_ptr<TweenCase> AudioCase::FadeIn(float value, float time) {
    AudioSource* playing = source.get();
    if (!playing) return nullptr;
    auto fade = TweenExtensions::DOVolume(*playing, value, time);
    AudioController::TrackFade(*playing, fade);
    return fade;
}

std::shared_ptr<TweenCase> AudioCase::FadeOut(float value, float time, bool stop) {
    AudioSource* playing = source.get();
    if (!playing) return nullptr;
    auto fade = TweenExtensions::DOVolume(*playing, value, time);
    if (stop) {
        // Captures the source handle and not this, since the case may be gone when the fade ends.
        fade->OnComplete([faded = source] {
            if (AudioSource* s = faded.get()) s->Stop();
        });
    }
    AudioController::TrackFade(*playing, fade);
    return fade;
}

std::shared_ptr<AudioCase> AudioCase::OnComplete(AudioCallback callback) {
    onAudioEnded = std::move(callback);
    AudioSource* playing = source.get();
    // The length is read now, so the clip must be set before OnComplete; with no source or clip it
    // is 0 and only a zero wait precedes the callback.
    const float length = playing && playing->clip() ? playing->clip()->length() : 0.0f;
    // shared_from_this throws unless a shared_ptr already owns the case.
    endRoutine = Tween::InvokeRoutine(WaitForEnd(shared_from_this(), length));
    return shared_from_this();
}

AudioCaseCustom::AudioCaseCustom(const AudioClipRef& clip, AudioSource* source_,
                                 AudioController::AudioType type_, bool autoRelease_)
    : AudioCase(clip, source_, type_), autoRelease(autoRelease_) {}

void AudioCaseCustom::Play() {
    AudioSource* playing = source.get();
    if (!playing || !playing->clip()) {
        engine::Debug::Log("AudioCaseCustom: the source has no clip to play");
        return;
    }
    playing->Play();
}

void AudioCaseCustom::Play(const AudioClipRef& audioClip) {
    AudioSource* playing = source.get();
    if (!playing) return;
    playing->SetClip(audioClip);
    playing->Play();
}

void AudioCaseCustom::SetSourceTypeDefaultSettings(AudioController::AudioType type_) {
    // The defaults include a null clip, so call this before giving the source its clip.
    if (AudioSource* s = source.get()) AudioController::SetSourceDefaultSettings(*s, type_);
}

void AudioCaseCustom::ReleaseCustomSource(float fadeTime) {
    AudioController::ReleaseCustomSource(*this, fadeTime);
}

}  // namespace Kestrune
