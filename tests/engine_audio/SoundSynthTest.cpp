/*
 * Tests the sound generators, the named default sounds built on them, and the lookup of clips by
 * name. Generated sounds are plain sample vectors, so they are judged by their length, their peak
 * and their count of rising zero crossings, which stands in for frequency. Default sounds are
 * tested both freshly built and as loaded from the asset files. A disabled test at the end writes
 * those files, so its rates and file names have to agree with what the loading tests and
 * AudioClips::Find expect.
 */
#include "engine/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/DefaultSounds.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"

namespace {

using namespace engine;

// Takes the largest absolute value, so negative swings count too; an empty vector gives 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// Counts steps from below zero to zero or above, about one per cycle. The first sample has no
// predecessor, so a wave that starts at 0 doesn't count its opening rise.
int RisingZeroCrossings(const std::vector<float>& samples) {
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) count += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    return count;
}

TEST(Envelope, LevelFollowsAttackDecaySustainRelease) {
    // The values are attack, decay, sustain level and release. Over a length of 1 s the release
    // begins at 1 - 0.2 = 0.8 s, so at 0.9 s half of the 0.5 sustain is left, 0.25. At 0.15 s the
    // decay is halfway from 1 to 0.5, giving 0.75.
    const Envelope adsr{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t, expected;
    } cases[] = {
        {-0.1f, 0.0f}, {0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.15f, 0.75f}, {0.2f, 0.5f},
        {0.5f, 0.5f},  {0.8f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0.0f}, {1.1f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(adsr.Level(c.t, 1.0f), c.expected, 1e-5f) << "t " << c.t;
}

TEST(SoundSynth, ToneHasItsLengthAndFrequency) {
    const struct {
        Waveform wave;
        const char* label;
    } waves[] = {{Waveform::Sine, "sine"},
                 {Waveform::Square, "square"},
                 {Waveform::Triangle, "triangle"},
                 {Waveform::Saw, "saw"}};
    for (const auto& w : waves) {
        const auto tone = SoundSynth::Tone(441.0f, 0.5f, Envelope::Flat(), w.wave, 0.5f, 44100);
        EXPECT_EQ(tone.size(), 22050u) << w.label;
        // 441 Hz for 0.5 s is 220.5 cycles; the margin of 1 covers the half cycle and where each
        // wave form starts.
        EXPECT_NEAR(RisingZeroCrossings(tone), 220, 1) << w.label;
        EXPECT_LE(Peak(tone), 0.5f + 1e-6f) << w.label;
    }
}

TEST(SoundSynth, SweepGlidesBetweenItsFrequencies) {
    // The glide multiplies the frequency evenly over time: after a tenth it is 100 * 10^0.1, about
    // 126 Hz. A straight-line glide would give about 14 and 95 crossings in the two slices below,
    // outside both margins.
    const auto sweep = SoundSynth::Sweep(100.0f, 1000.0f, 1.0f, Envelope::Flat());
    const std::vector<float> first(sweep.begin(), sweep.begin() + 4410);
    const std::vector<float> last(sweep.end() - 4410, sweep.end());
    EXPECT_NEAR(RisingZeroCrossings(first), 11, 2);  // About 100 to 126 Hz over the first tenth
    EXPECT_NEAR(RisingZeroCrossings(last), 89, 3);   // About 794 to 1000 Hz over the last
}

TEST(SoundSynth, NoiseIsRepeatableBySeedAndDarkerWhenFiltered) {
    const auto a = SoundSynth::Noise(0.1f, Envelope::Flat(), 1.0f, 0.8f, 5);
    const auto b = SoundSynth::Noise(0.1f, Envelope::Flat(), 1.0f, 0.8f, 5);
    const auto c = SoundSynth::Noise(0.1f, Envelope::Flat(), 1.0f, 0.8f, 6);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The seed is the same as for the first sound, so the filter value is the one difference.
    // Fewer crossings mean less high-frequency content.
    const auto dark = SoundSynth::Noise(0.1f, Envelope::Flat(), 0.05f, 0.8f, 5);
    EXPECT_LT(RisingZeroCrossings(dark), RisingZeroCrossings(a) / 4);
}

TEST(SoundSynth, MixIntoGrowsAndAdds) {
    std::vector<float> target(4, 0.25f);
    // The offset of 2 / 44100 s is two samples, so the target grows from 4 to 2 + 4 = 6. The gain
    // makes each added sample 0.5 * 0.5 = 0.25: the overlap reaches 0.5, and the new tail holds
    // 0.25 alone.
    SoundSynth::MixInto(target, std::vector<float>(4, 0.5f), 2.0f / 44100.0f, 0.5f);
    const std::vector<float> expected = {0.25f, 0.25f, 0.5f, 0.5f, 0.25f, 0.25f};
    EXPECT_EQ(target, expected);
}

TEST(SoundSynth, BadArgumentsGiveEmptySounds) {
    EXPECT_TRUE(SoundSynth::Tone(440, -1.0f).empty());
    EXPECT_TRUE(SoundSynth::Tone(440, std::nanf("")).empty());
    EXPECT_TRUE(SoundSynth::Noise(1.0f, {}, 1.0f, 0.8f, 1, 0).empty());
    // An overlong duration is cut, not refused: 6000 samples at a rate of 100 are 60 s.
    EXPECT_EQ(SoundSynth::Tone(440, 1e9f, Envelope::Flat(), Waveform::Sine, 0.5f, 100).size(), 6000u);
}

TEST(DefaultSounds, EveryGameSoundIsBuiltAndNormalised) {
    for (const std::string& name : DefaultSounds::Names()) {
        auto clip = DefaultSounds::Create(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->frequency(), 44100) << name;
        EXPECT_GT(clip->length(), 0.02f) << name;
        EXPECT_LE(Peak(clip->data()), 0.9f + 1e-4f) << name;
        // The lower bound catches a sound that was built but is nearly silent, which the upper
        // bound alone would let through.
        EXPECT_GT(Peak(clip->data()), 0.2f) << name;
    }
    auto music = DefaultSounds::Create("music", 22050);
    ASSERT_TRUE(music);
    EXPECT_FLOAT_EQ(music->length(), 4.0f);
    EXPECT_NEAR(music->data().front(), 0.0f, 1e-3f) << "the loop starts from silence";
    EXPECT_NEAR(music->data().back(), 0.0f, 0.02f) << "and ends near it, so it joins cleanly";
    EXPECT_EQ(DefaultSounds::Create("no such sound"), nullptr);
}

TEST(DefaultSounds, CommittedWavsLoadByNameAndStaySmall) {
    // An empty registry makes Find go to the asset files, so clips registered by another test
    // can't hide a missing one.
    AudioClips::Clear();
    std::uintmax_t total = 0;
    Debug::Capture capture;
    for (const std::string& name : DefaultSounds::Names()) {
        auto clip = AudioClips::Find(name);
        ASSERT_TRUE(clip) << name << " from " << AudioClips::AssetPathOf(name);
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.02f) << name;
        total += std::filesystem::file_size(Assets::PathOf(AudioClips::AssetPathOf(name)));
    }
    EXPECT_FLOAT_EQ(AudioClips::Find("music")->length(), 4.0f);
    EXPECT_LT(total, 100u * 1024u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    AudioClips::Clear();
}

TEST(AudioClips, UnknownOrUnsafeNamesLogOnceAndGiveNull) {
    AudioClips::Clear();
    Debug::Capture capture;
    EXPECT_EQ(AudioClips::Find("no such sound"), nullptr);
    EXPECT_EQ(AudioClips::Find("no such sound"), nullptr);
    EXPECT_EQ(AudioClips::Find("../project_settings"), nullptr);
    // Three lookups give two errors, because the repeated name is reported just the first time.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no_such_sound.wav"));
    // A registered clip is found by its own name, with no file involved.
    AudioClips::Register(DefaultSounds::Create("button"));
    EXPECT_TRUE(AudioClips::Contains("button"));
    AudioClips::Clear();
}

// Writes the committed assets/sounds/*.wav. Run by hand:
//   tests_engine_audio --gtest_also_run_disabled_tests --gtest_filter='*WriteSoundAssets*'
// Effects at 22050 Hz and the music bed at 11025 Hz, all 8-bit mono, keep the set under 100 KB.
TEST(DefaultSounds, DISABLED_WriteSoundAssets) {
    // The target is the source tree itself, so running this replaces the committed sounds.
    const std::string folder = std::string(RINGFALL_SOURCE_DIR) + "/assets/sounds/";
    for (const std::string& name : DefaultSounds::Names()) {
        // At 8-bit mono one sample is one byte, so 4 s of music take 44100 bytes at 11025 Hz. At
        // 22050 Hz they would take 88200 and use up most of the 102400 the size test allows for
        // the whole set.
        const int rate = name == "music" ? 11025 : 22050;
        auto clip = DefaultSounds::Create(name, rate);
        ASSERT_TRUE(clip);
        std::string file = name;
        // Find looks for files with underscores in place of spaces, as "no_such_sound.wav" shows,
        // so the names written here must follow the same rule.
        std::replace(file.begin(), file.end(), ' ', '_');
        ASSERT_TRUE(clip->SaveWav(folder + file + ".wav", 8)) << name;
    }
}

}  // namespace
