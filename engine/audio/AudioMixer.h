#pragma once
// The software mixer: every playing voice, resampled to the output rate by its pitch and summed
// into interleaved stereo floats.
//
// Threads: Mix runs on the audio device's thread; everything else is called from the main thread.
// Both sides take one mutex, held for one callback or one call, so the device never sees a
// half-made change. Clips are only released on the main thread (in Collect), never while mixing.
//
// Clock: with a device open (SetDeviceDriven(true)) voices advance as the device pulls samples.
// Without one, an end-of-frame hook advances them by the frame's unscaled time, so clips still end
// on time headless and in tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"

namespace engine {

// One Play or PlayOneShot, as recorded for tests and the headless back end.
struct PlayedSound {
    std::string clip;
    float time = 0;          // scaled game time of the call
    float unscaledTime = 0;  // real time of the call
    float volume = 1;        // the source's volume times the one-shot scale
    float pitch = 1;         // the source's pitch
    bool oneShot = false;
};

class AudioMixer {
public:
    static constexpr int kOutputRate = 44100;
    static constexpr int kOutputChannels = 2;
    // One-shot voices playing at once; a one-shot beyond this is dropped.
    static constexpr int kMaxOneShots = 64;
    static constexpr std::size_t kPlayLogCapacity = 1024;

    // Writes `frames` interleaved stereo frames (2 * frames floats), advancing every voice.
    static void Mix(float* out, int frames);

    // Registers the end-of-frame hook that drives the headless clock and frees finished voices.
    // Sources call it; calling it again does nothing.
    static void Install();
    // Advances every playing voice by `seconds` without producing samples (the headless clock).
    static void Advance(double seconds);
    // Frees the clips of voices that have finished. Main thread.
    static void Collect();
    static bool deviceDriven();
    static void SetDeviceDriven(bool driven);

    // The listener's master volume (0..1) and pause, read by Mix.
    static float masterVolume();
    static void SetMasterVolume(float volume);
    static bool paused();
    static void SetPaused(bool paused);

    // What was played, oldest first (at most kPlayLogCapacity entries).
    static std::vector<PlayedSound> PlayLog();
    static void ClearPlayLog();
    // Raised on the main thread for every Play and PlayOneShot.
    static Event<const PlayedSound&>& played();

    // Voices sounding now (main clips and one-shots, paused ones included).
    static int ActiveVoiceCount();
    // Stops every voice, clears the log and restores the listener defaults; open channels stay. For tests.
    static void Reset();

    // Channels: one per audio source. The channel's volume, pitch, mute and pause apply to its main
    // clip and to every one-shot it started.
    using ChannelId = int;
    struct ChannelSettings {
        float volume = 1;
        float pitch = 1;
        bool mute = false;
        bool loop = false;
    };
    static ChannelId OpenChannel();
    // Stops the channel's voices and frees it.
    static void CloseChannel(ChannelId channel);
    static void SetChannelSettings(ChannelId channel, const ChannelSettings& settings);
    // Starts (or restarts) the channel's main clip at `startSeconds`.
    static void PlayMain(ChannelId channel, std::shared_ptr<const AudioClip> clip, double startSeconds,
                         const PlayedSound& record);
    static void PlayOneShot(ChannelId channel, std::shared_ptr<const AudioClip> clip, float volumeScale,
                            const PlayedSound& record);
    // Stops the main clip and the channel's one-shots.
    static void StopChannel(ChannelId channel);
    static void SetChannelPaused(ChannelId channel, bool paused);
    // Whether the main clip or one of the channel's one-shots is sounding and not paused (false once
    // a non-looping clip ran out, or after Stop).
    static bool IsChannelPlaying(ChannelId channel);
    static bool IsMainPlaying(ChannelId channel);
    static bool IsChannelPaused(ChannelId channel);
    // Play position of the main clip in seconds of the clip; 0 when stopped.
    static double MainTime(ChannelId channel);
    static void SetMainTime(ChannelId channel, double seconds);
};

}  // namespace engine
