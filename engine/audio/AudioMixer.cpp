/*
 * Mixes the playing clips into an interleaved stereo buffer and tracks how far each one has got. A
 * channel has one main voice, and all channels share a fixed pool of one-shot voices that name
 * their channel by index. Positions move either in Mix, when a device pulls sound, or in Advance,
 * run by the end-of-frame hook when none does; Collect then lets go of ended clips. The mutex
 * guards channels, voices, master volume and pause. The play log and the `played` event are used
 * outside it, so their callers must stay on one thread.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float kMaxPitch = 3.0f;
// A voice this close to its end counts as ended, so frame times that sum to the clip's length
// in float arithmetic still end it on that frame.
constexpr double kEndSlackFrames = 0.01;

// One clip being played. A voice that ends only clears `active` and keeps its clip, so Mix does
// not free sample memory; Collect does that later.
struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // in frames of the clip
    // Stays 1 for a main voice. A one-shot may go above 1, and the final clamp in Mix bounds the
    // sum.
    float volumeScale = 1;
    int channel = -1;
    bool active = false;
};

// `paused` holds the channel's one-shots as well as its main voice.
struct Channel {
    bool open = false;
    bool paused = false;
    AudioMixer::ChannelSettings settings;
    Voice main;
};

struct MixerState {
    std::mutex mutex;
    std::vector<Channel> channels;
    // Ids of closed channels, reused last closed first. `channels` never shrinks, so an id stays a
    // valid index.
    std::vector<int> freeChannels;
    std::array<Voice, AudioMixer::kMaxOneShots> oneShots;
    float masterVolume = 1;
    bool paused = false;
    // Atomic because it is read and set without the mutex.
    std::atomic<bool> deviceDriven{false};
    bool installed = false;
    bool warnedOneShots = false;
    // A ring: once full, the oldest entry is overwritten in place.
    std::vector<PlayedSound> log;
    std::size_t logStart = 0;
    Event<const PlayedSound&> played;
};

MixerState& State() {
    static MixerState state;
    return state;
}

// The caller must hold the mutex for as long as it uses the pointer, since OpenChannel can grow
// the vector and move its channels.
Channel* ChannelAt(MixerState& state, AudioMixer::ChannelId id) {
    if (id < 0 || id >= static_cast<int>(state.channels.size()) || !state.channels[id].open) return nullptr;
    return &state.channels[id];
}

// Muting only brings the gain to 0: the voice is still mixed, so its position keeps moving.
float Gain(const MixerState& state, const Channel& channel, const Voice& voice) {
    if (channel.settings.mute) return 0.0f;
    return state.masterVolume * channel.settings.volume * voice.volumeScale;
}

// Clip frames per output frame, which covers resampling and pitch in one factor. With output at
// 44100 Hz, a 22050 Hz clip at pitch 1 moves 0.5 a frame. At pitch 0 the voice stays where it is
// and does not end.
double Step(const Channel& channel, const AudioClip& clip) {
    return static_cast<double>(channel.settings.pitch) * clip.frequency() / AudioMixer::kOutputRate;
}

// Wraps a looping voice and ends a finished one; returns whether it still sounds.
bool Settle(Voice& voice, bool loop) {
    const double frames = voice.clip->samples();
    if (frames <= 0) {
        voice.active = false;
        return false;
    }
    if (voice.position < frames - kEndSlackFrames) return true;
    if (!loop) {
        voice.active = false;
        voice.position = 0;
        return false;
    }
    // The overshoot is kept so that loops stay in time: position 102.5 in a 100-frame clip goes on
    // at 2.5.
    voice.position = std::fmod(voice.position, frames);
    // Within the slack before the end fmod changes nothing, so 99.995 of 100 frames is moved to
    // the start here.
    if (voice.position >= frames - kEndSlackFrames) voice.position = 0;
    return true;
}

// Adds to what `out` already holds, blending linearly between neighbouring clip frames: position
// 10.25 takes three quarters of frame 10 and one quarter of frame 11. The voice must have a clip.
void MixVoice(Voice& voice, const Channel& channel, bool loop, float gain, float* out, int frames) {
    const AudioClip& clip = *voice.clip;
    const int length = clip.samples();
    const int channels = clip.channels();
    const float* data = clip.data().data();
    const double step = Step(channel, clip);
    for (int i = 0; i < frames; ++i) {
        // Checked before each read, so i0 lies inside the clip. A voice that ends midway leaves
        // the rest of the buffer as it is.
        if (!Settle(voice, loop)) return;
        const int i0 = static_cast<int>(voice.position);
        const float t = static_cast<float>(voice.position - i0);
        // At the end a looping clip blends into its start; a one-time clip holds its last sample.
        const int i1 = i0 + 1 < length ? i0 + 1 : (loop ? 0 : i0);
        const float* a = data + static_cast<std::size_t>(i0) * channels;
        const float* b = data + static_cast<std::size_t>(i1) * channels;
        const float left = a[0] + (b[0] - a[0]) * t;
        const float right = channels == 2 ? a[1] + (b[1] - a[1]) * t : left;
        out[2 * i] += left * gain;
        out[2 * i + 1] += right * gain;
        voice.position += step;
    }
    // Without this, a voice reaching its end on the buffer's last frame would count as playing
    // until the next call.
    Settle(voice, loop);
}

// Moves the voice by elapsed time instead of output frames: 0.5 seconds at pitch 2 in a 44100 Hz
// clip is 44100 frames.
void AdvanceVoice(Voice& voice, const Channel& channel, bool loop, double seconds) {
    voice.position += seconds * channel.settings.pitch * voice.clip->frequency();
    Settle(voice, loop);
}

void Record(MixerState& state, const PlayedSound& record) {
    if (state.log.size() < AudioMixer::kPlayLogCapacity) {
        // The whole capacity is taken once; clearing the log keeps it, so later entries do not
        // allocate for the vector.
        if (state.log.capacity() == 0) state.log.reserve(AudioMixer::kPlayLogCapacity);
        state.log.push_back(record);
        return;
    }
    // In a full log logStart is the oldest entry. With four slots and logStart at 3, the record
    // goes into slot 3 and slot 0 becomes the oldest.
    state.log[state.logStart] = record;
    state.logStart = (state.logStart + 1) % state.log.size();
}

void ClearLog(MixerState& state) {
    state.log.clear();
    state.logStart = 0;
}

}  // namespace

void AudioMixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::fill(out, out + static_cast<std::size_t>(frames) * kOutputChannels, 0.0f);
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    // The buffer is already zeroed, so a paused mixer gives silence, not leftover data.
    if (state.paused) return;
    for (Channel& channel : state.channels) {
        if (!channel.open || channel.paused || !channel.main.active) continue;
        MixVoice(channel.main, channel, channel.settings.loop, Gain(state, channel, channel.main), out,
                 frames);
    }
    for (Voice& voice : state.oneShots) {
        if (!voice.active) continue;
        // The index is valid for an active one-shot, because CloseChannel resets those of the
        // channel it closes.
        const Channel& channel = state.channels[voice.channel];
        if (channel.paused) continue;
        MixVoice(voice, channel, false, Gain(state, channel, voice), out, frames);
    }
    // Clamped only after all voices are added, as the sum can leave the range: two at 0.7 make
    // 1.4.
    for (std::size_t i = 0; i < static_cast<std::size_t>(frames) * kOutputChannels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Install() {
    MixerState& state = State();
    if (state.installed) return;
    state.installed = true;
    Engine::AddHook(FramePhase::EndFrame, [] {
        // Only one of Mix and Advance should move the voices; with both at work, clips would run
        // through too fast.
        if (!deviceDriven()) Advance(Time::unscaledDeltaTime());
        Collect();
    });
}

void AudioMixer::Advance(double seconds) {
    if (seconds <= 0) return;
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.paused) return;
    for (Channel& channel : state.channels) {
        if (!channel.open || channel.paused || !channel.main.active) continue;
        AdvanceVoice(channel.main, channel, channel.settings.loop, seconds);
    }
    for (Voice& voice : state.oneShots) {
        if (!voice.active || state.channels[voice.channel].paused) continue;
        AdvanceVoice(voice, state.channels[voice.channel], false, seconds);
    }
}

// If the mixer held the last reference, the clip is freed here, on the calling thread.
void AudioMixer::Collect() {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    for (Channel& channel : state.channels) {
        if (!channel.main.active) channel.main.clip.reset();
    }
    for (Voice& voice : state.oneShots) {
        if (!voice.active) voice.clip.reset();
    }
}

bool AudioMixer::deviceDriven() {
    return State().deviceDriven.load();
}
void AudioMixer::SetDeviceDriven(bool driven) {
    State().deviceDriven.store(driven);
}

float AudioMixer::masterVolume() {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    return state.masterVolume;
}

void AudioMixer::SetMasterVolume(float volume) {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    // A NaN would pass through clamp and spoil every sample it scales, so non-finite values become
    // full volume.
    state.masterVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

bool AudioMixer::paused() {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    return state.paused;
}

void AudioMixer::SetPaused(bool paused) {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    state.paused = paused;
}

// Oldest first, beginning at logStart, which is 0 until a full log starts to overwrite.
std::vector<PlayedSound> AudioMixer::PlayLog() {
    const MixerState& state = State();
    std::vector<PlayedSound> ordered;
    ordered.reserve(state.log.size());
    for (std::size_t i = 0; i < state.log.size(); ++i)
        ordered.push_back(state.log[(state.logStart + i) % state.log.size()]);
    return ordered;
}

void AudioMixer::ClearPlayLog() {
    ClearLog(State());
}

Event<const PlayedSound&>& AudioMixer::played() {
    return State().played;
}

// Voices on paused channels count too, unlike in IsChannelPlaying.
int AudioMixer::ActiveVoiceCount() {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    int count = 0;
    for (const Channel& channel : state.channels) count += channel.open && channel.main.active ? 1 : 0;
    for (const Voice& voice : state.oneShots) count += voice.active ? 1 : 0;
    return count;
}

// Channels stay open with their ids and settings, so an id handed out earlier still works. The
// frame hook, the device flag and the listeners of `played` also stay.
void AudioMixer::Reset() {
    MixerState& state = State();
    {
        std::lock_guard lock(state.mutex);
        for (Channel& channel : state.channels) {
            channel.main = Voice{};
            channel.paused = false;
        }
        for (Voice& voice : state.oneShots) voice = Voice{};
        state.masterVolume = 1;
        state.paused = false;
        state.warnedOneShots = false;
    }
    ClearLog(state);
}

AudioMixer::ChannelId AudioMixer::OpenChannel() {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    ChannelId id;
    if (!state.freeChannels.empty()) {
        id = state.freeChannels.back();
        state.freeChannels.pop_back();
    } else {
        id = static_cast<ChannelId>(state.channels.size());
        state.channels.emplace_back();
    }
    state.channels[id] = Channel{};
    state.channels[id].open = true;
    return id;
}

void AudioMixer::CloseChannel(ChannelId id) {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    Channel* channel = ChannelAt(state, id);
    if (!channel) return;
    *channel = Channel{};
    // Done before the id is freed; otherwise a leftover one-shot would go on under the settings of
    // the id's next user.
    for (Voice& voice : state.oneShots) {
        if (voice.channel == id) voice = Voice{};
    }
    state.freeChannels.push_back(id);
}

void AudioMixer::SetChannelSettings(ChannelId id, const ChannelSettings& settings) {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    Channel* channel = ChannelAt(state, id);
    if (!channel) return;
    channel->settings = settings;
    channel->settings.volume =
        std::isfinite(settings.volume) ? std::clamp(settings.volume, 0.0f, 1.0f) : 1.0f;
    // The lower limit of 0 stops voices from running backwards. Settle checks only the clip's end,
    // so a negative position would read before the first sample.
    channel->settings.pitch =
        std::isfinite(settings.pitch) ? std::clamp(settings.pitch, 0.0f, kMaxPitch) : 1.0f;
}

// Replaces the main voice that was playing and lifts the channel's pause, which lets its held
// one-shots go on as well.
void AudioMixer::PlayMain(ChannelId id, std::shared_ptr<const AudioClip> clip, double startSeconds,
                          const PlayedSound& record) {
    MixerState& state = State();
    if (!clip) return;
    {
        std::lock_guard lock(state.mutex);
        Channel* channel = ChannelAt(state, id);
        if (!channel) return;
        const double frames = clip->samples();
        // Worked out before the clip is moved away below. A start past the end falls on the last
        // frame: 5 seconds into a 2-second clip at 1000 Hz starts at 1999.
        channel->main.position = std::clamp(startSeconds * clip->frequency(), 0.0, std::max(0.0, frames - 1));
        channel->main.clip = std::move(clip);
        channel->main.volumeScale = 1;
        channel->main.channel = id;
        channel->main.active = true;
        channel->paused = false;
    }
    // Done after the lock is released, because std::mutex is not recursive and a listener calling
    // back into the mixer would deadlock.
    Record(state, record);
    state.played.Invoke(record);
}

void AudioMixer::PlayOneShot(ChannelId id, std::shared_ptr<const AudioClip> clip, float volumeScale,
                             const PlayedSound& record) {
    MixerState& state = State();
    if (!clip) return;
    bool placed = false;
    {
        std::lock_guard lock(state.mutex);
        if (!ChannelAt(state, id)) return;
        for (Voice& voice : state.oneShots) {
            if (voice.active) continue;
            voice.clip = std::move(clip);
            voice.position = 0;
            voice.volumeScale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 1.0f;
            voice.channel = id;
            voice.active = true;
            placed = true;
            break;
        }
    }
    // Every slot was busy. The dropped sound gets no log entry and no event, and the warning comes
    // once until Reset.
    if (!placed) {
        if (!state.warnedOneShots)
            Debug::LogWarning("Audio: more than ", kMaxOneShots, " one-shots at once, dropping");
        state.warnedOneShots = true;
        return;
    }
    Record(state, record);
    state.played.Invoke(record);
}

// Ends the channel's one-shots too. Their slots are free at once, while the clips wait for Collect
// or a new sound in the slot.
void AudioMixer::StopChannel(ChannelId id) {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    Channel* channel = ChannelAt(state, id);
    if (!channel) return;
    channel->main.active = false;
    channel->main.position = 0;
    channel->paused = false;
    for (Voice& voice : state.oneShots) {
        if (voice.channel == id) voice.active = false;
    }
}

void AudioMixer::SetChannelPaused(ChannelId id, bool paused) {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    if (Channel* channel = ChannelAt(state, id)) channel->paused = paused;
}

bool AudioMixer::IsChannelPlaying(ChannelId id) {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    const Channel* channel = ChannelAt(state, id);
    if (!channel || channel->paused) return false;
    if (channel->main.active) return true;
    for (const Voice& voice : state.oneShots) {
        if (voice.active && voice.channel == id) return true;
    }
    return false;
}

bool AudioMixer::IsMainPlaying(ChannelId id) {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    const Channel* channel = ChannelAt(state, id);
    return channel && !channel->paused && channel->main.active;
}

bool AudioMixer::IsChannelPaused(ChannelId id) {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    const Channel* channel = ChannelAt(state, id);
    return channel && channel->paused;
}

// Measured in the clip's own time, so at pitch 2 it runs twice as fast as the clock. Gives 0 once
// the voice has ended.
double AudioMixer::MainTime(ChannelId id) {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    const Channel* channel = ChannelAt(state, id);
    if (!channel || !channel->main.active || !channel->main.clip) return 0;
    return channel->main.position / channel->main.clip->frequency();
}

// Works on a paused channel, but does nothing when the main voice has ended or was stopped; the
// place is not remembered for the next PlayMain, which takes its own start.
void AudioMixer::SetMainTime(ChannelId id, double seconds) {
    MixerState& state = State();
    std::lock_guard lock(state.mutex);
    Channel* channel = ChannelAt(state, id);
    if (!channel || !channel->main.active || !channel->main.clip || !std::isfinite(seconds)) return;
    const double frames = channel->main.clip->samples();
    channel->main.position =
        std::clamp(seconds * channel->main.clip->frequency(), 0.0, std::max(0.0, frames - 1));
}

}  // namespace engine
