/*
 * Runs a pool of audio sources on one game object behind static calls that go to the single
 * registered controller. Init registers it and fills the pool; until then, calls that need it warn
 * once per operation. Playing takes an idle source, clears its old tracking and fades, applies the
 * defaults, then the clip, volume and pitch, and lists it as sound or music so it can be stopped
 * later. Custom sources live outside the pool: they are lent as shared cases and go to a free list
 * on release. Volume and vibration are stored in PrefsSettings and mirrored in static fields.
 */
#include "ui/AudioController.h"

#include <algorithm>

#include "core/CoreExtensions.h"
#include "core/PrefsSettings.h"
#include "engine/core/Debug.h"
#include "tween/TweenExtensions.h"

namespace Kestrune {

using engine::AudioSource;
using engine::Debug;

namespace {

std::vector<AudioController::SourceRef>::iterator FindSource(std::vector<AudioController::SourceRef>& list,
                                                             const AudioSource* source) {
    return std::find_if(list.begin(), list.end(),
                        [source](const auto& entry) { return entry.get() == source; });
}

}  // namespace

// --- Set-up ---------------------------------------------------------------------------------------

void AudioController::Init(const AudioSettings* settings, engine::GameObject& targetObject_) {
    if (audioController) {
        Debug::Log("AudioController: a controller is already registered; this one is ignored");
        return;
    }
    if (!settings) {
        Debug::LogError("AudioController: no audio settings are set; the audio service does not start");
        return;
    }
    // Must precede the loop below: CreateSource adds its components to targetObject.
    targetObject = &targetObject_;
    audioController = this;
    reportedMissing.clear();

    // The fields are member pointers into Music; reading each one from settings turns the named
    // clips into a list PlayRandomMusic can draw from.
    fields = Kestrune::Music::Fields();
    musicAudioClips.clear();
    for (const auto field : fields) musicAudioClips.push_back(settings->music.*field);

    music = settings->music;
    sounds = settings->sounds;
    vibrations = settings->vibrations;

    audioSources.clear();
    for (int i = 0; i < AUDIO_SOURCES_AMOUNT; ++i) {
        if (AudioSource* source = CreateSource()) audioSources.emplace_back(source);
    }

    vibrationState = StoredVibration();
    volume = StoredVolume();
}

// Takes ownership only of the registered controller, so it must follow Init. Any other one is
// destroyed when the parameter goes out of scope.
void AudioController::Keep(std::unique_ptr<AudioController> controller) {
    if (controller && controller.get() == audioController) owned = std::move(controller);
}

void AudioController::ResetStatics() {
    // Cleared before owned is reset, so nothing reached during the controller's destruction can
    // find it through the static pointer.
    audioController = nullptr;
    owned.reset();
    vibrationState = false;
    volume = 1.0f;
    musicAudioClips.clear();
    sounds = {};
    music = {};
    vibrations = {};
    reportedMissing.clear();
    OnVolumeChanged.Clear();
    OnVibrationChanged.Clear();
}

// The gate for the static calls: a null result means the caller must stop or hand out something
// inert. The operation name is the key for the single warning, and Init empties that record.
AudioController* AudioController::Controller(const char* operation) {
    if (audioController) return audioController;
    // Once per operation: a sound played every landing must not flood the log.
    if (reportedMissing.insert(operation).second)
        Debug::LogWarning("AudioController: ", operation,
                          " was called but the audio service has not started (no audio module or settings); "
                          "it does nothing");
    return nullptr;
}

// Reads the stored setting on each call rather than the volume field. Without settings, or when
// the read throws, the answer is 1, so a sound still plays instead of failing.
float AudioController::StoredVolume() {
    // A game scene started on its own has no typed settings; say so once, without a throw per sound.
    if (!PrefsSettings::prefsSettings) {
        if (reportedMissing.insert("Volume setting").second)
            Debug::LogWarning("AudioController: no typed settings are loaded; the volume is 1");
        return 1.0f;
    }
    try {
        return PrefsSettings::GetFloat(PrefsSettings::Key::Volume);
    } catch (const std::exception& error) {
        if (reportedMissing.insert("Volume setting").second)
            Debug::LogError("AudioController: the Volume setting cannot be read (", error.what(),
                            "); using 1");
        return 1.0f;
    }
}

// Falls back to on for the same two failures as StoredVolume, under a key of its own.
bool AudioController::StoredVibration() {
    if (!PrefsSettings::prefsSettings) {
        if (reportedMissing.insert("Vibration setting").second)
            Debug::LogWarning("AudioController: no typed settings are loaded; vibration is on");
        return true;
    }
    try {
        return PrefsSettings::GetBool(PrefsSettings::Key::Vibration);
    } catch (const std::exception& error) {
        if (reportedMissing.insert("Vibration setting").second)
            Debug::LogError("AudioController: the Vibration setting cannot be read (", error.what(),
                            "); using on");
        return true;
    }
}

// --- Sources --------------------------------------------------------------------------------------

AudioSource* AudioController::CreateSource() {
    engine::GameObject* target = targetObject.get();
    if (!target) {
        Debug::LogError("AudioController: the object that carries the audio sources is gone");
        return nullptr;
    }
    // The new source is in no list yet; the caller decides whether it joins the pool or is lent as
    // a custom one.
    AudioSource& source = target->AddComponent<AudioSource>();
    SetSourceDefaultSettings(source, AudioType::Sound);
    return &source;
}

// Returns the first pool source that is not playing, or adds one: with all of 4 sources busy, a
// fifth is made and stays in the pool for later. Null means the target object is gone.
AudioSource* AudioController::GetAudioSource() {
    AudioSource* found = nullptr;
    for (const auto& entry : audioSources) {
        if (AudioSource* source = entry.get(); source && !source->isPlaying()) {
            found = source;
            break;
        }
    }
    if (!found) {
        found = CreateSource();
        if (!found) return nullptr;
        audioSources.emplace_back(found);
    }
    // A source that ended by itself is still listed from its last use; its old handle must not reach
    // the new stream, and neither must a fade still running on it.
    Untrack(activeSounds, found);
    Untrack(activeMusic, found);
    KillFades(found);
    return found;
}

// Clears the clip and puts the volume back to the stored one, so it must run before SetClip and
// any scaling. A type other than Music or Sound leaves the loop flag as it was.
void AudioController::SetSourceDefaultSettings(AudioSource& source, AudioType type) {
    if (type == AudioType::Music)
        source.SetLoop(true);
    else if (type == AudioType::Sound)
        source.SetLoop(false);
    source.SetClip(nullptr);
    source.SetVolume(StoredVolume());
    source.SetPitch(1.0f);
    source.SetSpatialBlend(0.0f);
    source.SetMute(false);
    source.SetPlayOnAwake(false);
}

// Keeps at most one entry per source, so one erase in Untrack is enough to forget it.
void AudioController::Track(std::vector<SourceRef>& list, AudioSource& source) {
    if (FindSource(list, &source) == list.end()) list.emplace_back(&source);
}

void AudioController::Untrack(std::vector<SourceRef>& list, const AudioSource* source) {
    auto found = FindSource(list, source);
    if (found != list.end()) list.erase(found);
}

// Remembers the fade so that KillFades can end it when the source is reused or stopped. The record
// holds the tween weakly and does not keep it alive.
void AudioController::TrackFade(AudioSource& source, const std::shared_ptr<TweenCase>& fade) {
    AudioController* controller = audioController;
    if (!controller || !fade) return;
    auto& list = controller->fades;
    // Old records are swept out as a new one comes in: tween freed, tween being killed, or source
    // gone.
    std::erase_if(list, [](const Fade& f) {
        auto tween = f.tween.lock();
        return !tween || tween->isKilling || !f.source;
    });
    list.push_back({&source, fade});
}

void AudioController::KillFades(const AudioSource* source) {
    for (auto it = fades.begin(); it != fades.end();) {
        if (it->source.get() == source) {
            if (auto tween = it->tween.lock()) tween->Kill();
            it = fades.erase(it);
        } else {
            ++it;
        }
    }
}

AudioSource* AudioController::Prepare(const AudioClipRef& clip, AudioType type, float volumePercentage,
                                      float pitch) {
    // Logged, but not a stop: a source is still taken and set up with an empty clip.
    if (!clip) Debug::LogError("AudioController: a sound was asked for without a clip");
    AudioSource* source = GetAudioSource();
    if (!source) return nullptr;
    SetSourceDefaultSettings(*source, type);
    source->SetClip(clip);
    // The defaults have just put the stored volume on the source, so the percentage scales that:
    // stored 0.8 and percentage 0.5 give 0.4. Applying the defaults after this line would lose the
    // scaling.
    source->SetVolume(source->volume() * volumePercentage);
    source->SetPitch(pitch);
    return source;
}

// --- Playing --------------------------------------------------------------------------------------

void AudioController::PlaySound(const AudioClipRef& clip, float volumePercentage, float pitch) {
    AudioController* controller = Controller("PlaySound");
    if (!controller) return;
    AudioSource* source = controller->Prepare(clip, AudioType::Sound, volumePercentage, pitch);
    if (!source) return;
    source->Play();
    // Listed again here, because GetAudioSource took it off both lists; StopStream and SetVolume
    // find it through this entry.
    Track(controller->activeSounds, *source);
}

void AudioController::PlayMusic(const AudioClipRef& clip, float volumePercentage) {
    AudioController* controller = Controller("PlayMusic");
    if (!controller) return;
    AudioSource* source = controller->Prepare(clip, AudioType::Music, volumePercentage, 1.0f);
    if (!source) return;
    source->Play();
    Track(controller->activeMusic, *source);
}

void AudioController::PlayRandomMusic() {
    if (!Controller("PlayRandomMusic")) return;
    // Leaves before GetRandomItem is asked to pick from an empty list.
    if (musicAudioClips.empty()) return;
    PlayMusic(CoreExtensions::GetRandomItem(musicAudioClips), 1.0f);
}

std::shared_ptr<AudioCase> AudioController::PlaySmartSound(const AudioClipRef& clip, float volumePercentage,
                                                           float pitch) {
    AudioController* controller = Controller("PlaySmartSound");
    // Callers chain on the result, so a service that cannot play hands out an inert case.
    if (!controller) return std::make_shared<AudioCase>(clip, nullptr, AudioType::Sound);
    AudioSource* source = controller->Prepare(clip, AudioType::Sound, volumePercentage, pitch);
    auto audioCase = std::make_shared<AudioCase>(clip, source, AudioType::Sound);
    // Without a source the case is still returned, so the caller gets an object to chain on and
    // not null.
    if (!source) return audioCase;
    audioCase->Play();
    Track(controller->activeSounds, *source);
    return audioCase;
}

std::shared_ptr<AudioCase> AudioController::PlaySmartMusic(const AudioClipRef& clip, float volumePercentage,
                                                           float pitch) {
    AudioController* controller = Controller("PlaySmartMusic");
    if (!controller) return std::make_shared<AudioCase>(clip, nullptr, AudioType::Music);
    AudioSource* source = controller->Prepare(clip, AudioType::Music, volumePercentage, pitch);
    auto audioCase = std::make_shared<AudioCase>(clip, source, AudioType::Music);
    if (!source) return audioCase;
    audioCase->Play();
    Track(controller->activeMusic, *source);
    return audioCase;
}

// Lends a source for the caller to run by itself; nothing plays yet and no clip is set. Released
// sources are reused oldest first, and a new one is made when none is left.
std::shared_ptr<AudioCaseCustom> AudioController::GetCustomSource(bool autoRelease, AudioType audioType) {
    AudioController* controller = Controller("GetCustomSource");
    if (!controller) return std::make_shared<AudioCaseCustom>(nullptr, nullptr, audioType, autoRelease);
    AudioSource* source = nullptr;
    auto& free = controller->customSources;
    while (!source && !free.empty()) {
        source = free.front().get();
        free.erase(free.begin());
    }
    if (!source) source = controller->CreateSource();
    if (source) {
        controller->KillFades(source);
        SetSourceDefaultSettings(*source, audioType);
    }
    auto audioCase = std::make_shared<AudioCaseCustom>(nullptr, source, audioType, autoRelease);
    // This shared entry keeps the case alive until release, even if the caller drops its own.
    if (source) controller->activeCustomSourcesCases.push_back(audioCase);
    return audioCase;
}

// --- Stopping -------------------------------------------------------------------------------------

void AudioController::StopStream(AudioCase& audioCase, float fadeTime) {
    AudioController* controller = Controller("StopStream");
    if (!controller) return;
    if (AudioSource* source = audioCase.source.get())
        controller->StopTracked(*source, audioCase.type, fadeTime);
}

// Chosen by the static type. A custom source is in neither active list, so passing the case as a
// plain AudioCase would stop nothing.
void AudioController::StopStream(AudioCaseCustom& audioCase, float fadeTime) {
    ReleaseCustomSource(audioCase, fadeTime);
}

// Acts only on a source in the list for its type, so a stop after the source was taken off has no
// effect. Types other than Sound are looked up as music.
void AudioController::StopTracked(AudioSource& source, AudioType type, float fadeTime) {
    const bool isSound = type == AudioType::Sound;
    auto& list = isSound ? activeSounds : activeMusic;
    auto found = FindSource(list, &source);
    if (found == list.end()) return;
    if (fadeTime != 0.0f) {
        auto fade = TweenExtensions::DOVolume(source, 0.0f, fadeTime);
        // The fade may outlive the controller or the source, so the callback holds a handle and a
        // flag and looks both up again instead of keeping a reference to list.
        fade->OnComplete([sourceRef = SourceRef(&source), isSound] {
            AudioController* controller = audioController;
            AudioSource* faded = sourceRef.get();
            if (!controller || !faded) return;
            Untrack(isSound ? controller->activeSounds : controller->activeMusic, faded);
            faded->Stop();
        });
        TrackFade(source, fade);
        return;
    }
    // A running fade would go on writing the volume of a source that is idle by now.
    KillFades(&source);
    source.Stop();
    source.SetClip(nullptr);
    list.erase(found);
}

// With fadeTime 0 the source is stopped and returned at once; otherwise the entry stays in the
// lent list until the fade completes, so SetVolume still reaches it.
void AudioController::ReleaseCustomSource(AudioCaseCustom& audioCase, float fadeTime) {
    AudioController* controller = Controller("ReleaseCustomSource");
    if (!controller) return;
    AudioSource* source = audioCase.source.get();
    if (!source) return;
    auto& cases = controller->activeCustomSourcesCases;
    auto entry = std::find_if(cases.begin(), cases.end(),
                              [source](const auto& lent) { return lent->source.get() == source; });
    if (entry == cases.end()) return;
    if (fadeTime != 0.0f) {
        AudioSource* entrySource = (*entry)->source.get();
        auto fade = TweenExtensions::DOVolume(*entrySource, 0.0f, fadeTime);
        // Weak, so the fade does not prolong the case's life; the lent list owns it until then.
        std::weak_ptr<AudioCase> given = audioCase.weak_from_this();
        fade->OnComplete([given] {
            AudioController* controller = audioController;
            auto released = given.lock();
            if (!controller || !released) return;
            auto& lent = controller->activeCustomSourcesCases;
            auto found = std::find(lent.begin(), lent.end(), released);
            // Released meanwhile (twice, or at once): the source is back already and may be lent again.
            if (found == lent.end()) return;
            lent.erase(found);
            if (AudioSource* faded = released->source.get()) {
                faded->Stop();
                controller->ReturnCustomSource(*faded);
            }
        });
        TrackFade(*entrySource, fade);
        return;
    }
    AudioSource* entrySource = (*entry)->source.get();
    controller->KillFades(entrySource);
    entrySource->Stop();
    entrySource->SetClip(nullptr);
    // This may free the case audioCase refers to, so only the local pointer is used afterwards.
    cases.erase(entry);
    controller->ReturnCustomSource(*source);
}

// A source listed twice would be lent to two callers at once.
void AudioController::ReturnCustomSource(AudioSource& source) {
    if (FindSource(customSources, &source) == customSources.end()) customSources.emplace_back(&source);
}

void AudioController::ReleaseTracked(std::vector<SourceRef>& list) {
    // Runs from the back, so an erase shifts none of the entries still to visit. Entries whose
    // source is gone are removed as well.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (AudioSource* source = list[i].get()) {
            source->Stop();
            source->SetClip(nullptr);
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void AudioController::ReleaseMusic() {
    if (AudioController* controller = Controller("ReleaseMusic")) ReleaseTracked(controller->activeMusic);
}

void AudioController::ReleaseSounds() {
    if (AudioController* controller = Controller("ReleaseSounds")) ReleaseTracked(controller->activeSounds);
}

void AudioController::ReleaseCustomStreams() {
    AudioController* controller = Controller("ReleaseCustomStreams");
    if (!controller) return;
    auto& cases = controller->activeCustomSourcesCases;
    for (std::size_t i = cases.size(); i-- > 0;) {
        // A copy, so the case survives the erase below.
        const auto lent = cases[i];
        // Cases lent with autoRelease false stay with their caller until ReleaseCustomSource.
        if (!lent->autoRelease) continue;
        AudioSource* source = lent->source.get();
        cases.erase(cases.begin() + static_cast<std::ptrdiff_t>(i));
        if (!source) continue;
        source->Stop();
        source->SetClip(nullptr);
        controller->ReturnCustomSource(*source);
    }
}

void AudioController::ReleaseStreams() {
    ReleaseMusic();
    ReleaseSounds();
    ReleaseCustomStreams();
}

// --- Volume and vibration -------------------------------------------------------------------------

void AudioController::SetVolume(float volume_) {
    volume = volume_;
    try {
        PrefsSettings::SetFloat(PrefsSettings::Key::Volume, volume_);
    } catch (const std::exception& error) {
        Debug::LogError("AudioController: the Volume setting cannot be stored (", error.what(), ")");
    }
    // The volume and its setting do not need the service; only the playing sources do.
    if (AudioController* controller = Controller("SetVolume")) {
        // Idle sources are left out: they get the stored volume when the defaults are next
        // applied.
        for (const auto& source : controller->activeSounds)
            if (source) source->SetVolume(volume_);
        for (const auto& source : controller->activeMusic)
            if (source) source->SetVolume(volume_);
        for (const auto& lent : controller->activeCustomSourcesCases)
            if (AudioSource* source = lent->source.get()) source->SetVolume(volume_);
    }
    // Comes last, so listeners find the field and the playing sources already at the new value.
    OnVolumeChanged.Invoke(volume_);
}

void AudioController::SetVibrationState(bool vibrationState_) {
    // The field changes and listeners are told even when the setting cannot be stored.
    vibrationState = vibrationState_;
    try {
        PrefsSettings::SetBool(PrefsSettings::Key::Vibration, vibrationState_);
    } catch (const std::exception& error) {
        Debug::LogError("AudioController: the Vibration setting cannot be stored (", error.what(), ")");
    }
    OnVibrationChanged.Invoke(vibrationState_);
}

bool AudioController::IsVibrationModuleEnabled() {
    return StoredVibration();
}

bool AudioController::IsAudioModuleEnabled() {
    // True from a volume of 0.00005 up: 0.01 leaves 0.00995 and passes, 0 leaves -0.00005 and
    // fails. An unreadable setting counts as 1 and so as enabled.
    return StoredVolume() - 0.00005f >= 0.0f;
}

}  // namespace Kestrune
