#pragma once
// The one sound service: a pool of audio sources on the start-up object for one-shot sounds and
// looping music, custom sources lent to callers, the global volume and the vibration switch (both
// kept in the typed settings) and the events that announce their changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/AudioSettings.h"

namespace Kestrune {

class AudioCase;
class AudioCaseCustom;
class TweenCase;

class AudioController {
public:
    enum class AudioType : std::int32_t { Music = 0, Sound = 1 };

    static constexpr int AUDIO_SOURCES_AMOUNT = 4;

    using SourceRef = engine::Ref<engine::AudioSource>;

    // Binds the service: sources on `targetObject`, tables from `settings`. A second controller, or
    // one without settings, stays unregistered.
    void Init(const AudioSettings* settings, engine::GameObject& targetObject);

    static void PlaySound(const AudioClipRef& clip, float volumePercentage = 1.0f, float pitch = 1.0f);
    static void PlayMusic(const AudioClipRef& clip, float volumePercentage = 1.0f);
    static void PlayRandomMusic();
    static std::shared_ptr<AudioCase> PlaySmartSound(const AudioClipRef& clip, float volumePercentage = 1.0f,
                                                     float pitch = 1.0f);
    static std::shared_ptr<AudioCase> PlaySmartMusic(const AudioClipRef& clip, float volumePercentage = 1.0f,
                                                     float pitch = 1.0f);
    static std::shared_ptr<AudioCaseCustom> GetCustomSource(bool autoRelease, AudioType audioType);

    static void StopStream(AudioCase& audioCase, float fadeTime = 0.0f);
    static void StopStream(AudioCaseCustom& audioCase, float fadeTime = 0.0f);
    static void ReleaseCustomSource(AudioCaseCustom& audioCase, float fadeTime = 0.0f);
    static void ReleaseMusic();
    static void ReleaseSounds();
    static void ReleaseCustomStreams();
    static void ReleaseStreams();

    static void SetVolume(float volume);
    static float GetVolume() { return volume; }
    static void SetVibrationState(bool vibrationState);
    static bool IsVibrationEnabled() { return vibrationState; }
    // Read afresh from the stored settings.
    static bool IsVibrationModuleEnabled();
    static bool IsAudioModuleEnabled();

    static void SetSourceDefaultSettings(engine::AudioSource& source, AudioType type = AudioType::Sound);

    static const Kestrune::Sounds& Sounds() { return sounds; }
    static const Kestrune::Music& Music() { return music; }
    static const Kestrune::Vibrations& Vibrations() { return vibrations; }
    static const std::vector<AudioClipRef>& MusicAudioClips() { return musicAudioClips; }

    static inline engine::Event<float> OnVolumeChanged;
    static inline engine::Event<bool> OnVibrationChanged;

    // The registered controller, or null before start-up.
    static AudioController* Instance() { return audioController; }
    // Takes ownership of the registered controller (the init module hands it over); any other is dropped.
    static void Keep(std::unique_ptr<AudioController> controller);

    // A volume fade on `source`; a source handed out again loses the fades still running on it.
    static void TrackFade(engine::AudioSource& source, const std::shared_ptr<TweenCase>& fade);

    // The lists, for diagnostics and tests.
    const std::vector<SourceRef>& AudioSources() const { return audioSources; }
    const std::vector<SourceRef>& ActiveSounds() const { return activeSounds; }
    const std::vector<SourceRef>& ActiveMusic() const { return activeMusic; }
    const std::vector<SourceRef>& CustomSources() const { return customSources; }
    const std::vector<std::shared_ptr<AudioCaseCustom>>& ActiveCustomSourcesCases() const {
        return activeCustomSourcesCases;
    }
    engine::GameObject* TargetObject() const { return targetObject.get(); }

    // Back to the state at process start (tests): no controller, tables empty, no subscribers.
    static void ResetStatics();

private:
    struct Fade {
        SourceRef source;
        std::weak_ptr<TweenCase> tween;
    };

    // The controller, or null with one warning per operation until the next reset.
    static AudioController* Controller(const char* operation);
    static float StoredVolume();
    static bool StoredVibration();

    engine::AudioSource* CreateSource();
    engine::AudioSource* GetAudioSource();
    engine::AudioSource* Prepare(const AudioClipRef& clip, AudioType type, float volumePercentage,
                                 float pitch);
    void KillFades(const engine::AudioSource* source);
    void StopTracked(engine::AudioSource& source, AudioType type, float fadeTime);
    static void Track(std::vector<SourceRef>& list, engine::AudioSource& source);
    static void Untrack(std::vector<SourceRef>& list, const engine::AudioSource* source);
    void ReturnCustomSource(engine::AudioSource& source);
    static void ReleaseTracked(std::vector<SourceRef>& list);

    std::vector<Kestrune::Music::Field> fields;
    engine::Ref<engine::GameObject> targetObject;
    std::vector<SourceRef> audioSources;
    std::vector<SourceRef> activeSounds;
    std::vector<SourceRef> activeMusic;
    std::vector<SourceRef> customSources;
    std::vector<std::shared_ptr<AudioCaseCustom>> activeCustomSourcesCases;
    std::vector<Fade> fades;

    static inline AudioController* audioController = nullptr;
    static inline std::unique_ptr<AudioController> owned;
    static inline bool vibrationState = false;
    static inline float volume = 1.0f;
    static inline std::vector<AudioClipRef> musicAudioClips;
    static inline Kestrune::Sounds sounds;
    static inline Kestrune::Music music;
    static inline Kestrune::Vibrations vibrations;
    static inline std::set<std::string> reportedMissing;
};

using AudioCallback = std::function<void()>;

// The handle of one clip started through PlaySmartSound or PlaySmartMusic.
class AudioCase : public std::enable_shared_from_this<AudioCase> {
public:
    AudioCase(const AudioClipRef& clip, engine::AudioSource* source, AudioController::AudioType type);
    virtual ~AudioCase() = default;

    AudioController::SourceRef source;
    AudioController::AudioType type;
    AudioCallback onAudioEnded;
    engine::RoutineHandle endRoutine;

    virtual void Play();
    void Stop();
    std::shared_ptr<TweenCase> FadeIn(float value, float time);
    std::shared_ptr<TweenCase> FadeOut(float value, float time, bool stop = false);
    // Calls `callback` once the clip's length (scaled time, pitch ignored) has passed.
    std::shared_ptr<AudioCase> OnComplete(AudioCallback callback);
};

// A source lent to a caller that drives it itself.
class AudioCaseCustom : public AudioCase {
public:
    AudioCaseCustom(const AudioClipRef& clip, engine::AudioSource* source, AudioController::AudioType type,
                    bool autoRelease);

    bool autoRelease = false;

    void Play() override;
    void Play(const AudioClipRef& audioClip);
    void SetSourceTypeDefaultSettings(AudioController::AudioType type);
    void ReleaseCustomSource(float fadeTime = 0.0f);
};

}  // namespace Kestrune
