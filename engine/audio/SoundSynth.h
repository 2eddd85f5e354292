#pragma once
// Small synthesiser for the game's sounds: tones, sweeps and noise shaped by an ADSR envelope,
// mixed and joined into mono sample buffers, then wrapped as clips.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Attack, decay and release in seconds; sustain is a level in 0..1 held until the release begins,
// which is `release` seconds before the end of the sound.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;

    // Level at `t` seconds into a sound `length` seconds long.
    float Level(float t, float length) const;
    // A plucked shape: instant attack, decay to silence over the whole sound.
    static Envelope Pluck(float decay) { return {0.002f, decay, 0.0f, 0.0f}; }
    static Envelope Flat() { return {0.0f, 0.0f, 1.0f, 0.0f}; }
};

enum class Waveform { Sine, Square, Triangle, Saw };

class SoundSynth {
public:
    static constexpr int kRate = 44100;

    static std::vector<float> Tone(float frequency, float seconds, const Envelope& envelope = {},
                                   Waveform wave = Waveform::Sine, float amplitude = 0.8f, int rate = kRate);
    // Frequency glides exponentially from `from` to `to` (Hz) over the sound.
    static std::vector<float> Sweep(float from, float to, float seconds, const Envelope& envelope = {},
                                    Waveform wave = Waveform::Sine, float amplitude = 0.8f, int rate = kRate);
    // White noise through a one-pole low-pass; `brightness` 1 is unfiltered, near 0 is a rumble.
    // The same seed gives the same noise.
    static std::vector<float> Noise(float seconds, const Envelope& envelope = {}, float brightness = 1.0f,
                                    float amplitude = 0.8f, std::uint32_t seed = 1, int rate = kRate);
    static std::vector<float> Silence(float seconds, int rate = kRate);

    // Adds `source` into `target` starting `atSeconds` in, growing the target as needed.
    static void MixInto(std::vector<float>& target, const std::vector<float>& source, float atSeconds,
                        float gain = 1.0f, int rate = kRate);
    static std::vector<float> Concat(std::vector<float> first, const std::vector<float>& second);
    // Scales so the loudest sample reaches `peak`.
    static void Normalize(std::vector<float>& samples, float peak = 0.9f);
    static std::shared_ptr<AudioClip> ToClip(std::string name, std::vector<float> samples, int rate = kRate);
};

}  // namespace engine
