/*
 * Calls AudioMixer::Mix directly and compares the samples it writes with values worked out by
 * hand, which is why the clips are constants or a simple ramp. A test makes a source, plays it,
 * then pulls frames; each pull also moves the playing voices forward, so later pulls continue
 * where earlier ones ended. Mixer, engine and listener are reached through static calls and keep
 * their state between calls, so the fixture resets engine and mixer around each test. The last two
 * tests look at which clock moves the voices and at mixing from a second thread.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using namespace engine;

// Mixes straight into buffers, as the device thread would.
class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        AudioMixer::Reset();
    }
    void TearDown() override {
        Engine::Reset();
        AudioMixer::Reset();
    }
    // The source belongs to its game object, so the reference must not be used after that object
    // is destroyed or the engine is reset.
    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip) {
        auto& source = GameObject::Create("speaker").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
    std::vector<float> MixFrames(int frames) {
        // The output is interleaved stereo: frame i sits at 2i and 2i + 1. Filling it with 99
        // exposes samples that Mix leaves unwritten, so silence has to be stored as real zeros.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
        AudioMixer::Mix(out.data(), frames);
        return out;
    }
};

// The default rate equals the mixer's output rate, so at pitch 1 one clip frame feeds one output
// frame and no interpolation blurs the expected values.
std::shared_ptr<AudioClip> Constant(float value, int frames, int channels = 1, int frequency = 44100) {
    return AudioClip::Create("constant",
                             std::vector<float>(static_cast<std::size_t>(frames * channels), value), channels,
                             frequency);
}

// The expected level is clip value times source volume times listener volume: 0.5 * 0.5 * 0.5 =
// 0.125 for "listener at half".
TEST_F(AudioMixerTest, VolumeMuteAndListenerVolumeScaleTheOutput) {
    struct Case {
        const char* label;
        float volume;
        bool mute;
        float listener;
        float expected;
    } cases[] = {
        {"full", 1.0f, false, 1.0f, 0.5f},
        {"half volume", 0.5f, false, 1.0f, 0.25f},
        {"muted", 1.0f, true, 1.0f, 0.0f},
        {"listener at half", 0.5f, false, 0.5f, 0.125f},
        {"listener silent", 1.0f, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        AudioSource& source = MakeSource(Constant(0.5f, 1000));
        source.SetVolume(c.volume);
        source.SetMute(c.mute);
        AudioListener::SetVolume(c.listener);
        source.Play();
        const auto out = MixFrames(64);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_FLOAT_EQ(out[i], c.expected) << c.label << " at " << i;
        EXPECT_TRUE(source.isPlaying()) << c.label << ": a muted source still plays";
        // Just 64 of the 1000 frames have been mixed, so without this cleanup the source would go
        // on playing and add to the next case's output.
        Object::DestroyImmediate(&source.gameObject());
        AudioMixer::Reset();
    }
}

TEST_F(AudioMixerTest, SourcesAndOneShotsAddUpAndClip) {
    AudioSource& a = MakeSource(Constant(0.25f, 1000));
    AudioSource& b = MakeSource(Constant(0.5f, 1000));
    a.Play();
    b.Play();
    EXPECT_FLOAT_EQ(MixFrames(8)[0], 0.75f);
    // The sum is now 0.25 + 0.5 + 0.5 = 1.25, which must come out as 1.
    a.PlayOneShot(Constant(0.5f, 1000), 1.0f);
    EXPECT_FLOAT_EQ(MixFrames(8)[0], 1.0f) << "the sum is clipped to full scale";
}

TEST_F(AudioMixerTest, StereoClipKeepsItsChannelsAndMonoFeedsBoth) {
    std::vector<float> stereo;
    for (int i = 0; i < 100; ++i) stereo.insert(stereo.end(), {0.5f, -0.25f});
    AudioSource& source = MakeSource(AudioClip::Create("stereo", stereo, 2, 44100));
    source.Play();
    const auto out = MixFrames(10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], 0.5f) << "left " << i;
        EXPECT_FLOAT_EQ(out[2 * i + 1], -0.25f) << "right " << i;
    }
}

TEST_F(AudioMixerTest, PitchAndClipRateResampleWithLinearInterpolation) {
    // A ramp 0, 0.1, 0.2, ... at half the output rate reads back with midpoints in between.
    std::vector<float> ramp;
    for (int i = 0; i < 8; ++i) ramp.push_back(0.1f * i);
    // 22050 against 44100 moves the read position by half a source frame per output frame, so
    // output frame 3 reads position 1.5 and gets 0.15, midway between 0.1 and 0.2.
    AudioSource& slow = MakeSource(AudioClip::Create("ramp", ramp, 1, 22050));
    slow.Play();
    auto out = MixFrames(6);
    const float expectedSlow[] = {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[2 * i], expectedSlow[i], 1e-6f) << "frame " << i;
    slow.Stop();

    // The same clip at pitch 2 reads every source sample once per output frame.
    slow.SetPitch(2.0f);
    slow.Play();
    out = MixFrames(6);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[2 * i], 0.1f * i, 1e-6f) << "pitched frame " << i;
}

TEST_F(AudioMixerTest, MixingAdvancesTheClockAndEndsTheClip) {
    AudioSource& source = MakeSource(Constant(0.5f, 100));
    source.Play();
    auto out = MixFrames(150);
    // Index 2 * 99 is the left sample of the clip's last frame. No engine step is taken in this
    // test, so Mix alone has to reach the end and clear isPlaying.
    EXPECT_FLOAT_EQ(out[2 * 99], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 100], 0.0f) << "silence after the clip's last frame";
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioMixerTest, PausedAndStoppedSourcesAreSilent) {
    AudioSource& source = MakeSource(Constant(0.5f, 1000));
    source.Play();
    source.Pause();
    EXPECT_FLOAT_EQ(MixFrames(4)[0], 0.0f);
    source.UnPause();
    EXPECT_FLOAT_EQ(MixFrames(4)[0], 0.5f);
    AudioListener::SetPause(true);
    EXPECT_FLOAT_EQ(MixFrames(4)[0], 0.0f);
    AudioListener::SetPause(false);
    source.Stop();
    EXPECT_FLOAT_EQ(MixFrames(4)[0], 0.0f);
}

TEST_F(AudioMixerTest, DeviceDrivenClockIsNotAdvancedByFrames) {
    AudioSource& source = MakeSource(Constant(0.5f, 4410));  // 0.1 s
    source.Play();
    AudioMixer::SetDeviceDriven(true);
    // 30 frames are 0.5 s, five times the clip's length, so a clock that still followed the frames
    // would have ended it.
    Engine::StepFrames(30, 1.0 / 60);
    EXPECT_TRUE(source.isPlaying()) << "only the device moves a device-driven clock";
    AudioMixer::SetDeviceDriven(false);
    // Back on the frame clock, 6 / 60 = 0.1 s is just enough to finish the clip, which also shows
    // that the earlier frames weren't saved up.
    Engine::StepFrames(6, 1.0 / 60);
    EXPECT_FALSE(source.isPlaying());
}

// The mixed samples aren't checked; the test asks that Play, PlayOneShot, SetVolume, Stop and
// Collect can overlap with Mix, and that no voice is left behind.
TEST_F(AudioMixerTest, MixOnAnotherThreadWhileTheMainThreadPlays) {
    auto clip = Constant(0.1f, 2000);
    AudioSource& source = MakeSource(clip);
    std::atomic<bool> done{false};
    std::thread device([&done] {
        std::vector<float> buffer(512 * 2);
        while (!done.load()) AudioMixer::Mix(buffer.data(), 512);
    });
    for (int i = 0; i < 2000; ++i) {
        source.Play();
        source.PlayOneShot(clip, 0.5f);
        source.SetVolume((i % 10) / 10.0f);
        if (i % 3 == 0) source.Stop();
        AudioMixer::Collect();
    }
    // The flag must be set before join, or the loop in the device thread would never end. It is
    // atomic because one thread writes it while the other reads it.
    done = true;
    device.join();
    // The last pass has i = 1999, which 3 doesn't divide, so the loop ends without a Stop and
    // voices may still be active here.
    source.Stop();
    EXPECT_EQ(AudioMixer::ActiveVoiceCount(), 0);
}

}  // namespace
