/*
 * Builds short effects and a music loop from code by layering tones, sweeps and noise into one
 * mono buffer per sound. Create looks a name up in the recipe table, runs the recipe at the
 * requested rate, evens out the level of the effects and wraps the samples as a clip. RegisterAll
 * does this for each listed name, so the name list and the recipe table must hold the same keys.
 */
#include "engine/audio/DefaultSounds.h"

#include <functional>
#include <map>

#include "engine/audio/AudioClips.h"

namespace engine {
namespace {

using Samples = std::vector<float>;
using S = SoundSynth;

Samples PlatformBreak(int rate) {
    // The fixed seed gives the same samples on each build at a given rate. The noise outlasts the
    // 0.16 s sweep mixed into it, so the sound is 0.2 s long.
    Samples out = S::Noise(0.2f, Envelope::Pluck(0.2f), 0.35f, 0.9f, 11, rate);
    S::MixInto(out, S::Sweep(260, 70, 0.16f, Envelope::Pluck(0.16f), Waveform::Square, 0.35f, rate), 0, 1,
               rate);
    return out;
}

Samples Bounce(int rate) {
    // The release starts at 0.11 - 0.02 = 0.09 s, just before the decay would end at 0.092 s, so
    // the sweep fades to zero instead of stopping dead near the sustain level.
    Samples out = S::Sweep(170, 420, 0.11f, {0.002f, 0.09f, 0.1f, 0.02f}, Waveform::Sine, 0.9f, rate);
    S::MixInto(out, S::Tone(85, 0.08f, Envelope::Pluck(0.08f), Waveform::Triangle, 0.4f, rate), 0, 1, rate);
    return out;
}

Samples Hit(int rate) {
    Samples out = S::Tone(120, 0.14f, Envelope::Pluck(0.14f), Waveform::Square, 0.4f, rate);
    S::MixInto(out, S::Noise(0.06f, Envelope::Pluck(0.06f), 0.6f, 0.5f, 7, rate), 0, 1, rate);
    return out;
}

Samples GameOver(int rate) {
    const float notes[] = {392.0f, 329.63f, 277.18f, 196.0f};
    Samples out;
    for (int i = 0; i < 4; ++i) {
        const float length = i == 3 ? 0.36f : 0.2f;
        // Notes start 0.18 s apart but the first three last 0.2 s, so each fades out under the
        // next. The last starts at 0.54 s and MixInto grows the buffer to 0.9 s.
        S::MixInto(out,
                   S::Tone(notes[i], length, {0.005f, 0.05f, 0.6f, 0.08f}, Waveform::Triangle, 0.7f, rate),
                   0.18f * i, 1, rate);
    }
    return out;
}

Samples Win(int rate) {
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    Samples out;
    for (int i = 0; i < 4; ++i) {
        const float length = i == 3 ? 0.36f : 0.25f;
        S::MixInto(out, S::Tone(notes[i], length, Envelope::Pluck(length), Waveform::Triangle, 0.6f, rate),
                   0.11f * i, 1, rate);
        // An octave above the note, with half the decay time, so it brightens the start and is
        // gone before the main tone fades.
        S::MixInto(out,
                   S::Tone(notes[i] * 2, length, Envelope::Pluck(length * 0.5f), Waveform::Sine, 0.2f, rate),
                   0.11f * i, 1, rate);
    }
    return out;
}

Samples Button(int rate) {
    Samples out = S::Tone(1200, 0.04f, Envelope::Pluck(0.04f), Waveform::Sine, 0.7f, rate);
    S::MixInto(out, S::Noise(0.01f, Envelope::Pluck(0.01f), 0.8f, 0.3f, 3, rate), 0, 1, rate);
    return out;
}

// Eight beats at 120 per minute: a plucked bass on the beat and an arpeggio on the half beats.
// Every note ends by the 4 s mark, so the loop joins without a click.
Samples Music(int rate) {
    constexpr float kBeat = 0.5f;
    const float bass[8] = {110.0f, 110.0f, 87.31f, 87.31f, 98.0f, 98.0f, 82.41f, 82.41f};
    const float chords[4][3] = {{220.0f, 261.63f, 329.63f},
                                {174.61f, 220.0f, 261.63f},
                                {196.0f, 246.94f, 293.66f},
                                {164.81f, 207.65f, 246.94f}};
    Samples out = S::Silence(8 * kBeat, rate);
    for (int beat = 0; beat < 8; ++beat) {
        S::MixInto(out, S::Tone(bass[beat], kBeat, Envelope::Pluck(kBeat), Waveform::Triangle, 0.55f, rate),
                   beat * kBeat, 1, rate);
        for (int half = 0; half < 2; ++half) {
            // Each chord lasts two beats. The step count runs on across chord changes, so beats 0
            // and 1 take notes 0, 1, 2, 0 and beat 2 enters the next chord at note 1.
            const float note = chords[beat / 2][(beat * 2 + half) % 3];
            S::MixInto(out,
                       S::Tone(note * 2, kBeat / 2, Envelope::Pluck(kBeat / 2), Waveform::Sine, 0.25f, rate),
                       beat * kBeat + half * kBeat / 2, 1, rate);
        }
    }
    // Offsets and lengths are rounded separately and can overshoot: at 22050 the last arpeggio
    // note starts at frame 82688 and has 5513 frames, ending at 88201. Cutting back to 88200 keeps
    // the loop exactly 4 s.
    out.resize(static_cast<std::size_t>(8 * kBeat * rate));
    return out;
}

const std::map<std::string, std::function<Samples(int)>>& Recipes() {
    static const std::map<std::string, std::function<Samples(int)>> recipes = {
        {"platform break", PlatformBreak},
        {"bounce", Bounce},
        {"hit", Hit},
        {"game over", GameOver},
        {"win", Win},
        {"button", Button},
        {"music", Music},
    };
    return recipes;
}

}  // namespace

const std::vector<std::string>& DefaultSounds::Names() {
    static const std::vector<std::string> names = {"platform break", "bounce", "hit", "game over", "win",
                                                   "button",         "music"};
    return names;
}

std::shared_ptr<AudioClip> DefaultSounds::Create(const std::string& name, int rate) {
    const auto& recipes = Recipes();
    const auto it = recipes.find(name);
    if (it == recipes.end() || rate <= 0) return nullptr;
    Samples samples = it->second(rate);
    // Effects all peak at 0.9 whatever their layers add up to. The music keeps its mixed level,
    // about 0.55 + 0.25 = 0.8 at most.
    if (name != "music") SoundSynth::Normalize(samples, 0.9f);
    return SoundSynth::ToClip(name, std::move(samples), rate);
}

void DefaultSounds::RegisterAll(int rate) {
    for (const std::string& name : Names()) AudioClips::Register(Create(name, rate));
}

}  // namespace engine
