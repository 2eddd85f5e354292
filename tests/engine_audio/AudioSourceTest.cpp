/*
 * Checks how an AudioSource plays, pauses, seeks, loops and stops when engine frames, not an audio
 * device, move the clock. A typical test makes a source, starts it, advances time with
 * Engine::Step or StepFrames, and then looks at isPlaying, time and the mixer's voice count or
 * play log. Because time moves by exactly dt per step, the moment a clip ends can be stated as a
 * number of frames. Engine, mixer, listener and the clip registry are static, so state has to be
 * reset or cleared between tests.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

using namespace engine;

// The clip is mono and seconds * frequency frames long, cut to a whole number: 0.5 s at 44100
// gives 22050 frames.
std::shared_ptr<AudioClip> Clip(const char* name, float seconds, int frequency = 44100) {
    return AudioClip::Create(name, std::vector<float>(static_cast<std::size_t>(seconds * frequency), 0.25f),
                             1, frequency);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        AudioMixer::Reset();
        // While the mixer is device-driven, engine steps don't move its clock, and the tests that
        // count frames would never see a clip end.
        AudioMixer::SetDeviceDriven(false);
    }
    void TearDown() override {
        Engine::Reset();
        AudioMixer::Reset();
    }
    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip) {
        auto& source = GameObject::Create("speaker").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
    // Frames stepped until the source stops, or -1.
    static int FramesUntilSilent(const AudioSource& source, double dt, int limit = 1000) {
        // The source is asked before each step, so the result is the number of steps it took, and
        // 0 for a source that was silent to begin with. The limit keeps a source that never ends,
        // such as a looping one, from hanging the test.
        for (int frame = 0; frame < limit; ++frame) {
            if (!source.isPlaying()) return frame;
            Engine::Step(dt);
        }
        return -1;
    }
};

// The count is the clip length divided by dt * pitch, rounded up to a whole frame: at dt 0.02 and
// pitch 2 that is 0.5 / 0.04 = 12.5, so 13.
TEST_F(AudioSourceTest, NonLoopingClipStopsOnTimeHeadless) {
    struct Case {
        double dt;
        float pitch;
        int frames;
    } cases[] = {
        {1.0 / 60, 1.0f, 30}, {0.02, 1.0f, 25}, {1.0 / 30, 1.0f, 15},
        {1.0 / 60, 2.0f, 15}, {0.02, 2.0f, 13}, {1.0 / 60, 0.5f, 60},
    };
    for (const Case& c : cases) {
        AudioSource& source = MakeSource(Clip("half second", 0.5f));
        source.SetPitch(c.pitch);
        source.Play();
        EXPECT_EQ(FramesUntilSilent(source, c.dt), c.frames) << "dt " << c.dt << " pitch " << c.pitch;
        // A clip that has run out reports time 0, not its own length.
        EXPECT_EQ(source.time(), 0.0f);
        Object::DestroyImmediate(&source.gameObject());
    }
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndWrapsItsTime) {
    AudioSource& source = MakeSource(Clip("loop", 0.5f));
    source.SetLoop(true);
    source.Play();
    Engine::StepFrames(80, 1.0 / 60);  // 1.333 s
    EXPECT_TRUE(source.isPlaying());
    // 80 / 60 s is 1.333 s; two full passes of 0.5 s are taken off, which leaves 0.333 s.
    EXPECT_NEAR(source.time(), 1.0f / 3.0f, 1e-3f);
    // Turning the loop off lets the current pass finish instead of cutting it: 0.5 - 0.333 = 0.167
    // s remain, which is 10 frames.
    source.SetLoop(false);
    EXPECT_EQ(FramesUntilSilent(source, 1.0 / 60), 10);
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheMainClipWithoutStoppingIt) {
    AudioSource& source = MakeSource(Clip("music", 1.0f));
    source.Play();
    Engine::StepFrames(6, 1.0 / 60);
    source.PlayOneShot(Clip("blip", 0.1f), 0.5f);
    EXPECT_EQ(AudioMixer::ActiveVoiceCount(), 2);
    // The one-shot lasts 0.1 s, or 6 frames, so it is over well within these 12, while the main
    // clip reaches frame 18 of 60 and has 42 to go.
    Engine::StepFrames(12, 1.0 / 60);
    EXPECT_EQ(AudioMixer::ActiveVoiceCount(), 1) << "the one-shot ends on its own";
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 18.0f / 60.0f, 1e-3f) << "the main clip was not restarted";
    EXPECT_EQ(FramesUntilSilent(source, 1.0 / 60), 42);

    // The log lists starts in order and keeps the one-shot's entry although its voice has ended.
    // Its time is the clock when it began, after 6 / 60 = 0.1 s.
    const auto log = AudioMixer::PlayLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].clip, "music");
    EXPECT_FALSE(log[0].oneShot);
    EXPECT_EQ(log[1].clip, "blip");
    EXPECT_TRUE(log[1].oneShot);
    EXPECT_NEAR(log[1].time, 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(log[1].volume, 0.5f);
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlaying) {
    // With no main clip set, isPlaying can be true through the one-shot alone.
    AudioSource& source = MakeSource(nullptr);
    source.PlayOneShot(Clip("blip", 0.1f));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(FramesUntilSilent(source, 1.0 / 60), 6);
}

TEST_F(AudioSourceTest, StopPauseAndUnPause) {
    AudioSource& source = MakeSource(Clip("tune", 1.0f));
    source.Play();
    source.PlayOneShot(Clip("blip", 1.0f));
    Engine::StepFrames(15, 1.0 / 60);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    Engine::StepFrames(30, 1.0 / 60);
    // 15 frames before the pause make 0.25 s, and the 30 paused frames add nothing. The next 15
    // bring the time to 0.5 s, so UnPause resumes where Pause left off.
    EXPECT_NEAR(source.time(), 0.25f, 1e-3f) << "time holds while paused";
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    Engine::StepFrames(15, 1.0 / 60);
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(AudioMixer::ActiveVoiceCount(), 0) << "Stop ends the one-shots too";
    source.Play();
    EXPECT_NEAR(source.time(), 0.0f, 1e-6f) << "Play starts from the beginning";
}

TEST_F(AudioSourceTest, SetTimeSeeks) {
    AudioSource& source = MakeSource(Clip("tune", 1.0f));
    source.Play();
    // Seeking to 0.75 s leaves 0.25 s of the clip, hence 15 frames.
    source.SetTime(0.75f);
    EXPECT_NEAR(source.time(), 0.75f, 1e-4f);
    EXPECT_EQ(FramesUntilSilent(source, 1.0 / 60), 15);
}

TEST_F(AudioSourceTest, ListenerPauseFreezesEverySource) {
    AudioSource& source = MakeSource(Clip("tune", 0.5f));
    source.Play();
    AudioListener::SetPause(true);
    Engine::StepFrames(60, 1.0 / 60);
    // A listener pause stops time but leaves isPlaying true, unlike Pause on the source itself,
    // which makes it false. Code that waits for isPlaying to turn false therefore waits through a
    // listener pause.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    AudioListener::SetPause(false);
    EXPECT_EQ(FramesUntilSilent(source, 1.0 / 60), 30);
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDeactivation) {
    GameObject& object = GameObject::Create("speaker");
    // The object is switched off before the component is added, so that clip and loop are already
    // set when activation triggers playOnAwake.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(Clip("tune", 1.0f));
    source.SetLoop(true);
    EXPECT_FALSE(source.isPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.isPlaying()) << "playOnAwake plays when the source becomes active";
    object.SetActive(false);
    EXPECT_FALSE(source.isPlaying()) << "an inactive source is silent";

    Debug::Capture capture;
    // Play on an inactive object is refused with a warning; it isn't remembered for later.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "inactive"));
}

TEST_F(AudioSourceTest, PlayWithoutAClipWarns) {
    AudioSource& source = MakeSource(nullptr);
    Debug::Capture capture;
    // Each of the two calls must give its own warning, and neither may leave an entry in the play
    // log.
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(AudioMixer::PlayLog().empty());
}

TEST_F(AudioSourceTest, DestroyingTheSourceSilencesItsVoices) {
    AudioSource& source = MakeSource(Clip("tune", 1.0f));
    source.Play();
    source.PlayOneShot(Clip("blip", 1.0f));
    Object::Destroy(&source.gameObject());
    // Destroy is given a frame to take effect before the voices are counted; both the main clip
    // and the one-shot have to go with the object.
    Engine::Step(1.0 / 60);
    EXPECT_EQ(AudioMixer::ActiveVoiceCount(), 0);
}

// Values outside the range are moved to its nearest end, not ignored: volume stops at 1, and pitch
// stays between 0 and 3.
TEST_F(AudioSourceTest, SettingsAreClamped) {
    AudioSource& source = MakeSource(nullptr);
    source.SetVolume(2.0f);
    source.SetPitch(-1.0f);
    EXPECT_EQ(source.volume(), 1.0f);
    EXPECT_EQ(source.pitch(), 0.0f);
    source.SetPitch(10.0f);
    EXPECT_EQ(source.pitch(), 3.0f);
}

TEST_F(AudioSourceTest, RegisteredClipsPlayByName) {
    // The registry outlives a single test, so it is emptied on both sides: before, so that an
    // older clip can't answer for "chime", and after, so that this one isn't found elsewhere.
    AudioClips::Clear();
    AudioClips::Register(Clip("chime", 0.2f));
    AudioSource& source = MakeSource(AudioClips::Find("chime"));
    source.Play();
    ASSERT_EQ(AudioMixer::PlayLog().size(), 1u);
    EXPECT_EQ(AudioMixer::PlayLog()[0].clip, "chime");
    AudioClips::Clear();
}

}  // namespace
