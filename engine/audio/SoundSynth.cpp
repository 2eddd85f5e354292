/*
 * Generates mono float buffers sample by sample and offers the steps to layer, join, level and
 * wrap them as clips. Tone and Sweep share one oscillator and differ only in the frequency they
 * give it for each moment; Noise has its own loop, but takes its loudness from the same envelope.
 * Buffers may go beyond -1..1 while being mixed, and ToClip limits them at the end. Lengths and
 * offsets in seconds go through one rounding function, so the same time and rate give the same
 * frame count.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

std::size_t FramesOf(float seconds, int rate) {
    // Written as a negated test so that NaN also gives 0 frames.
    if (!(seconds > 0) || rate <= 0) return 0;
    // Capped at a minute: these are effects and loops, not tracks.
    return static_cast<std::size_t>(std::min(seconds, 60.0f) * static_cast<float>(rate) + 0.5f);
}

float Wave(Waveform wave, double phase) {
    const double p = phase - std::floor(phase);  // In cycles, 0..1
    switch (wave) {
        case Waveform::Square:
            return p < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            // Rises from -1 at p = 0 through 0 at 0.25 to 1 at 0.5, then falls: at 0.75 it is 3 -
            // 3 = 0.
            return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Waveform::Saw:
            return static_cast<float>(2.0 * p - 1.0);
        default:
            return static_cast<float>(std::sin(kTwoPi * p));
    }
}

template <class FrequencyAt>
std::vector<float> Oscillate(float seconds, const Envelope& envelope, Waveform wave, float amplitude,
                             int rate, FrequencyAt frequencyAt) {
    std::vector<float> out(FramesOf(seconds, rate));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        out[i] = amplitude * envelope.Level(t, seconds) * Wave(wave, phase);
        // Phase is summed step by step, not computed as frequency times t, so a changing frequency
        // bends the wave without jumps. It is a double because each step is small: 440 Hz at 44100
        // adds about 0.01 cycle.
        phase += frequencyAt(t) / rate;
    }
    return out;
}

}  // namespace

float Envelope::Level(float t, float length) const {
    if (t < 0 || t > length) return 0.0f;
    float level;
    if (attack > 0 && t < attack) {
        level = t / attack;
    } else if (decay > 0 && t < attack + decay) {
        // Straight line from 1 down to sustain. With the defaults, t = 0.03 gives 1 - 0.3 * (0.025
        // / 0.05) = 0.85.
        level = 1.0f + (sustain - 1.0f) * ((t - attack) / decay);
    } else {
        level = sustain;
    }
    const float releaseStart = length - release;
    // The release scales whatever level the earlier stages gave, so a sound too short to reach
    // sustain still ends at zero. For the defaults and a 0.2 s sound, t = 0.175 gives 0.7 * 0.5 =
    // 0.35.
    if (release > 0 && t > releaseStart) level *= std::max(0.0f, (length - t) / release);
    return level;
}

std::vector<float> SoundSynth::Tone(float frequency, float seconds, const Envelope& envelope, Waveform wave,
                                    float amplitude, int rate) {
    return Oscillate(seconds, envelope, wave, amplitude, rate, [frequency](float) { return frequency; });
}

std::vector<float> SoundSynth::Sweep(float from, float to, float seconds, const Envelope& envelope,
                                     Waveform wave, float amplitude, int rate) {
    // Both ends are kept at 1 Hz or more, so the ratio is defined and positive. Halfway through a
    // 260 to 70 sweep the frequency is the geometric mean, about 135 Hz.
    from = std::max(from, 1.0f);
    to = std::max(to, 1.0f);
    const float ratio = to / from;
    return Oscillate(seconds, envelope, wave, amplitude, rate,
                     [=](float t) { return from * std::pow(ratio, t / seconds); });
}

std::vector<float> SoundSynth::Noise(float seconds, const Envelope& envelope, float brightness,
                                     float amplitude, std::uint32_t seed, int rate) {
    std::vector<float> out(FramesOf(seconds, rate));
    // Xorshift never leaves a state of 0, so seed 0 is replaced by 1.
    std::uint32_t state = seed ? seed : 1;
    const float alpha = std::clamp(brightness, 0.001f, 1.0f);
    float filtered = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Xorshift: cheap, and the same on every platform.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
        // Moves part of the way to the new value. With alpha 1 it follows the noise exactly; the
        // 0.001 floor keeps alpha from reaching 0, which would give silence.
        filtered += alpha * (white - filtered);
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        out[i] = amplitude * envelope.Level(t, seconds) * filtered;
    }
    return out;
}

std::vector<float> SoundSynth::Silence(float seconds, int rate) {
    return std::vector<float>(FramesOf(seconds, rate));
}

void SoundSynth::MixInto(std::vector<float>& target, const std::vector<float>& source, float atSeconds,
                         float gain, int rate) {
    const std::size_t offset = FramesOf(std::max(0.0f, atSeconds), rate);
    // New room is filled with zeros, so adding there is the same as copying. The source must be a
    // different vector, as growing the target would lengthen it too.
    if (target.size() < offset + source.size()) target.resize(offset + source.size());
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

std::vector<float> SoundSynth::Concat(std::vector<float> first, const std::vector<float>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void SoundSynth::Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // Leaves near silence alone, which avoids dividing by zero or blowing up rounding noise.
    if (loudest <= 1e-6f) return;
    const float scale = peak / loudest;
    for (float& s : samples) s *= scale;
}

std::shared_ptr<AudioClip> SoundSynth::ToClip(std::string name, std::vector<float> samples, int rate) {
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return AudioClip::Create(std::move(name), std::move(samples), 1, rate);
}

}  // namespace engine
