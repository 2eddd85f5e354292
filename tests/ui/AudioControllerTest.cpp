/*
 * Drives AudioController through its static calls and checks what happens to the engine's audio
 * sources, the stored preferences and the log. The fixture fills a settings table, and Start hands
 * it to Init, after which the static calls reach that instance. Clip length steers the tests: the
 * 0.25 s clip runs out within a few frames, the 10 s clip outlasts them. Sources are either pooled
 * or lent out, and several tests check that a late stop or fade leaves a source's next user alone.
 * Settings parsing and Vibration are tested at the end without the fixture.
 */
#include "ui/AudioController.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/ui/UiFixture.h"
#include "ui/AudioControllerInitModule.h"

using namespace Kestrune;
using engine::AudioSource;
using Type = AudioController::AudioType;

namespace {

class AudioControllerTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        shortClip = ui_test::Tone("short", 0.25f);
        longClip = ui_test::Tone("long", 10.0f);
        settings.music.gameMusic = longClip;
        settings.sounds.buttonSound = shortClip;
        settings.vibrations = {30, 250};
    }
    // Kept apart from SetUp so that a test can first change the preferences or the settings table,
    // both of which Init reads. Tests of the state without a controller leave it out.
    AudioController& Start() {
        controller = std::make_unique<AudioController>();
        controller->Init(&settings, *carrier);
        return *controller;
    }

    // Declared before the controller and so destroyed after it, which keeps the pointer given to
    // Init valid for the controller's whole life.
    AudioSettings settings;
    AudioClipRef shortClip;
    AudioClipRef longClip;
    std::unique_ptr<AudioController> controller;
};

TEST_F(AudioControllerTest, InitCopiesTablesAndReadsTheStoredSettings) {
    PrefsSettings::SetFloat(PrefsSettings::Key::Volume, 0.7f);
    PrefsSettings::SetBool(PrefsSettings::Key::Vibration, false);
    AudioController& audio = Start();
    EXPECT_EQ(AudioController::Instance(), &audio);
    EXPECT_EQ(audio.AudioSources().size(), 4u);
    EXPECT_EQ(carrier->GetComponents<AudioSource>().size(), 4u);
    EXPECT_EQ(AudioController::Sounds().buttonSound, shortClip);
    EXPECT_EQ(AudioController::Vibrations().longVibration, 250);
    ASSERT_EQ(AudioController::MusicAudioClips().size(), 1u);
    EXPECT_EQ(AudioController::MusicAudioClips()[0], longClip);
    EXPECT_FLOAT_EQ(AudioController::GetVolume(), 0.7f);
    EXPECT_FALSE(AudioController::IsVibrationEnabled());
    for (const auto& source : audio.AudioSources()) {
        EXPECT_FALSE(source->playOnAwake());
        EXPECT_FLOAT_EQ(source->volume(), 0.7f);
    }
}

// An Init without settings logs one error and does not claim the instance, so a later controller
// can still take it. Once one is running, another Init leaves it in place: the carrier keeps 4
// sources, where a second pool would make 8.
TEST_F(AudioControllerTest, SecondInitAndInitWithoutSettingsChangeNothing) {
    engine::Debug::Capture capture;
    AudioController empty;
    empty.Init(nullptr, *carrier);
    EXPECT_EQ(AudioController::Instance(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);

    AudioController& audio = Start();
    AudioController second;
    second.Init(&settings, *carrier);
    EXPECT_EQ(AudioController::Instance(), &audio);
    EXPECT_EQ(carrier->GetComponents<AudioSource>().size(), 4u) << "the second controller made no sources";
}

// Four sources are there from the start, so the fifth simultaneous sound adds one. After the
// release all five are free and the next five sounds fit; a sixth raises the pool to 6. The long
// clip makes sure that no source becomes free by running out in between.
TEST_F(AudioControllerTest, FiveSoundsInOneFrameGrowThePoolForGood) {
    AudioController& audio = Start();
    for (int i = 0; i < 5; ++i) AudioController::PlaySound(longClip);
    EXPECT_EQ(audio.AudioSources().size(), 5u);
    EXPECT_EQ(audio.ActiveSounds().size(), 5u);
    AudioController::ReleaseSounds();
    Frames(1);
    for (int i = 0; i < 5; ++i) AudioController::PlaySound(longClip);
    EXPECT_EQ(audio.AudioSources().size(), 5u) << "free sources are reused before the pool grows";
    AudioController::PlaySound(longClip);
    EXPECT_EQ(audio.AudioSources().size(), 6u);
}

// The second argument of PlaySound is a share of the global volume, applied when the sound starts.
// At global volume 1 a share of 0.5 gives 0.5; after SetVolume(0.5) a new sound with the same
// share gives 0.5 * 0.5 = 0.25. SetVolume also stores the value and announces it once.
TEST_F(AudioControllerTest, VolumeAppliesToPlayingSourcesWithoutTheirPercentage) {
    AudioController& audio = Start();
    std::vector<float> announced;
    AudioController::OnVolumeChanged.Add([&](float v) { announced.push_back(v); });
    AudioController::PlaySound(longClip, 0.5f);
    AudioSource* first = audio.ActiveSounds().at(0).get();
    EXPECT_FLOAT_EQ(first->volume(), 0.5f);

    AudioController::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(first->volume(), 0.5f) << "the playing source takes the volume itself, not 0.25";
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("settings_Volume"), 0.5f);
    EXPECT_EQ(announced, std::vector<float>{0.5f});

    AudioController::PlaySound(longClip, 0.5f);
    // New sounds are appended to the active list, so the index follows the order of the PlaySound
    // calls.
    EXPECT_FLOAT_EQ(audio.ActiveSounds().at(1)->volume(), 0.25f);
    AudioController::PlaySound(longClip, 1.0f, 2.0f);
    EXPECT_FLOAT_EQ(audio.ActiveSounds().at(2)->pitch(), 2.0f);
}

// The limit is inclusive: 0.00004 counts as off and 0.00005 as on. No controller is started, so
// the answer has to come from the stored value, and it follows each new write.
TEST_F(AudioControllerTest, AudioModuleIsEnabledFromTheSmallestStoredVolume) {
    struct Case {
        float stored;
        bool enabled;
    } cases[] = {{0.0f, false}, {0.00004f, false}, {0.00005f, true}, {0.5f, true}, {1.0f, true}};
    for (const auto& c : cases) {
        PrefsSettings::SetFloat(PrefsSettings::Key::Volume, c.stored);
        EXPECT_EQ(AudioController::IsAudioModuleEnabled(), c.enabled) << "stored volume " << c.stored;
    }
}

// The stored form is the word "False", not a number, so code that reads this key directly must
// expect text. One call updates the state, the module check and the store, and raises a single
// event with the new value.
TEST_F(AudioControllerTest, VibrationStateIsStoredAsTextAndAnnounced) {
    Start();
    std::vector<bool> announced;
    AudioController::OnVibrationChanged.Add([&](bool v) { announced.push_back(v); });
    AudioController::SetVibrationState(false);
    EXPECT_FALSE(AudioController::IsVibrationEnabled());
    EXPECT_FALSE(AudioController::IsVibrationModuleEnabled());
    EXPECT_EQ(engine::PlayerPrefs::GetString("settings_Vibration"), "False");
    EXPECT_EQ(announced, std::vector<bool>{false});
}

// No frame passes between StopStream and the checks: without a fade time the stop, the clearing of
// the clip and the removal from the active list all happen within the call.
TEST_F(AudioControllerTest, StopStreamAtOnceClearsTheClip) {
    AudioController& audio = Start();
    auto music = AudioController::PlaySmartMusic(longClip);
    // The raw pointer stays usable after the stop because the pool goes on owning the source.
    AudioSource* source = music->source.get();
    ASSERT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    AudioController::StopStream(*music);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_TRUE(audio.ActiveMusic().empty());
}

// With a fade time the stream stays active and audible while its volume falls. After two frames it
// is quieter but still listed; by the fifth the 0.5 s fade is over, and the source is stopped and
// dropped from the list.
TEST_F(AudioControllerTest, StopStreamWithFadeRemovesTheSourceOnlyAfterTheFade) {
    AudioController& audio = Start();
    auto sound = AudioController::PlaySmartSound(longClip);
    AudioSource* source = sound->source.get();
    AudioController::StopStream(*sound, 0.5f);
    Frames(2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->volume(), 1.0f);
    EXPECT_EQ(audio.ActiveSounds().size(), 1u) << "still listed while fading";
    Frames(3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(audio.ActiveSounds().empty());
    EXPECT_EQ(source->clip(), longClip) << "a faded stop keeps the clip";
}

// A case can outlive its use of a source. The short clip has run out after four frames, so
// PlayMusic is given the same source while the test still holds the old case. Stopping through
// that case must do nothing, so a matching source pointer is not enough to prove that the case
// still owns the stream.
TEST_F(AudioControllerTest, OldCaseOfAFinishedSoundCannotStopMusicOnTheSameSource) {
    AudioController& audio = Start();
    auto sound = AudioController::PlaySmartSound(shortClip);
    AudioSource* reused = sound->source.get();
    Frames(4);
    ASSERT_FALSE(reused->isPlaying());
    AudioController::PlayMusic(longClip);
    ASSERT_EQ(audio.ActiveMusic().at(0).get(), reused) << "the finished source is the first free one";
    EXPECT_TRUE(audio.ActiveSounds().empty()) << "handing the source out drops its old listing";

    AudioController::StopStream(*sound);
    EXPECT_TRUE(reused->isPlaying());
    EXPECT_EQ(audio.ActiveMusic().size(), 1u);
}

// The 1 s fade outlives the 0.25 s clip, so the source is free again while its fade is still
// pending. If handing the source out did not end that fade, it would pull down the music's volume
// and then stop it. The ten frames run past the point where the old fade would have finished.
TEST_F(AudioControllerTest, AFadeStillRunningOnAFinishedSourceDoesNotReachItsNextUse) {
    AudioController& audio = Start();
    auto sound = AudioController::PlaySmartSound(shortClip);
    AudioSource* reused = sound->source.get();
    AudioController::StopStream(*sound, 1.0f);
    Frames(3);  // The clip ends before the fade does.
    AudioController::PlayMusic(longClip);
    ASSERT_EQ(audio.ActiveMusic().at(0).get(), reused);
    Frames(10);
    EXPECT_TRUE(reused->isPlaying());
    EXPECT_FLOAT_EQ(reused->volume(), 1.0f);
}

// The first argument of GetCustomSource decides what ReleaseCustomStreams does: the source lent
// with true is stopped and moved to the free list, the one lent with false stays with its holder.
// The type sets the defaults, here looping for music. The next request empties the free list
// before a new source is made.
TEST_F(AudioControllerTest, CustomSourcesAreLentReturnedAndReused) {
    AudioController& audio = Start();
    auto kept = AudioController::GetCustomSource(false, Type::Music);
    auto automatic = AudioController::GetCustomSource(true, Type::Sound);
    EXPECT_EQ(audio.AudioSources().size(), 4u) << "custom sources stay out of the pool";
    EXPECT_TRUE(kept->source->loop());
    automatic->Play(shortClip);
    EXPECT_TRUE(automatic->source->isPlaying());

    AudioController::ReleaseCustomStreams();
    EXPECT_EQ(audio.ActiveCustomSourcesCases().size(), 1u);
    EXPECT_EQ(audio.ActiveCustomSourcesCases()[0], kept);
    EXPECT_FALSE(automatic->source->isPlaying());
    ASSERT_EQ(audio.CustomSources().size(), 1u);

    auto again = AudioController::GetCustomSource(false, Type::Sound);
    EXPECT_EQ(again->source.get(), automatic->source.get()) << "a released source is lent again first";
    EXPECT_TRUE(audio.CustomSources().empty());
}

// A second release arrives while the first one is still fading, once with no fade and once with
// another fade. If both put the source on the free list, two later borrowers would get the same
// one and cut each other off, which is why a and b are compared.
TEST_F(AudioControllerTest, ACustomSourceReleasedTwiceIsLentOnce) {
    AudioController& audio = Start();
    for (const float second : {0.0f, 0.5f}) {
        SCOPED_TRACE(second == 0.0f ? "faded, then at once" : "faded twice");
        auto lent = AudioController::GetCustomSource(false, Type::Sound);
        // Counted after the source is lent: 0 in the first pass. That pass ends with a and b both
        // returned, and one of the two is lent again, so the second pass counts 1.
        const auto freeBefore = audio.CustomSources().size();
        lent->Play(longClip);
        lent->ReleaseCustomSource(0.5f);
        AudioController::StopStream(*lent, second);
        Frames(6);
        EXPECT_EQ(audio.CustomSources().size(), freeBefore + 1);
        EXPECT_TRUE(audio.ActiveCustomSourcesCases().empty());
        auto a = AudioController::GetCustomSource(false, Type::Sound);
        auto b = AudioController::GetCustomSource(false, Type::Sound);
        EXPECT_NE(a->source.get(), b->source.get());
        a->ReleaseCustomSource();
        b->ReleaseCustomSource();
    }
}

// The second release skips the rest of the fade and returns the source within the call, so the
// next request gets it without a frame in between. The first release's fade has to be dropped at
// that point; otherwise it would go on lowering the volume and stop the new borrower's clip.
TEST_F(AudioControllerTest, ASourceReturnedAtOnceDuringItsFadeIsNotStoppedWhenLentAgain) {
    Start();
    auto lent = AudioController::GetCustomSource(false, Type::Sound);
    lent->Play(longClip);
    lent->ReleaseCustomSource(1.0f);
    lent->ReleaseCustomSource();
    auto next = AudioController::GetCustomSource(false, Type::Sound);
    ASSERT_EQ(next->source.get(), lent->source.get());
    next->Play(longClip);
    Frames(10);
    EXPECT_TRUE(next->source->isPlaying());
    EXPECT_FLOAT_EQ(next->source->volume(), 1.0f);
}

// A lent source has no clip until one is given. Playing it like that is treated as a harmless
// request: one Info line, no warning or error, and the source stays silent.
TEST_F(AudioControllerTest, CustomPlayWithoutClipOnlyLogs) {
    Start();
    engine::Debug::Capture capture;
    auto lent = AudioController::GetCustomSource(false, Type::Sound);
    lent->Play();
    EXPECT_FALSE(lent->source->isPlaying());
    EXPECT_EQ(capture.Count(engine::LogLevel::Info), 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning) + capture.Count(engine::LogLevel::Error), 0);
}

// The missing clip is reported, yet a source is still taken and listed as active music, so an
// entry in ActiveMusic does not prove that something is audible. The clip is removed before Start
// because Init takes over the table.
TEST_F(AudioControllerTest, RandomMusicWithoutAClipStartsASilentTrackedSource) {
    settings.music.gameMusic = nullptr;
    AudioController& audio = Start();
    engine::Debug::Capture capture;
    AudioController::PlayRandomMusic();
    EXPECT_GE(capture.Count(engine::LogLevel::Error), 1);
    ASSERT_EQ(audio.ActiveMusic().size(), 1u);
    EXPECT_FALSE(audio.ActiveMusic()[0]->isPlaying());
}

// The callback waits for the clip's end: nothing after one frame, exactly one call by the third.
// Stop takes the wait away, so the count stays at 1 although four more frames would have covered
// the whole clip.
TEST_F(AudioControllerTest, OnCompleteRunsWhenTheClipHasRunOut) {
    Start();
    int ended = 0;
    AudioController::PlaySmartSound(shortClip)->OnComplete([&] { ++ended; });
    Frames(1);
    EXPECT_EQ(ended, 0);
    Frames(2);
    EXPECT_EQ(ended, 1);

    // OnComplete returns the case it was called on, so the chained result is the handle to stop.
    auto stopped = AudioController::PlaySmartSound(shortClip)->OnComplete([&] { ++ended; });
    stopped->Stop();
    Frames(4);
    EXPECT_EQ(ended, 1) << "Stop cancels the end wait";
}

// The controller keeps its own copy of the volume. Writing the preference directly leaves
// GetVolume at 1, while SetSourceTypeDefaultSettings goes to the store and gets 0.3. It also
// applies the new type's looping to a source that was lent as a sound.
TEST_F(AudioControllerTest, SourceDefaultsReadTheStoredVolumeAfresh) {
    Start();
    auto lent = AudioController::GetCustomSource(false, Type::Sound);
    PrefsSettings::SetFloat(PrefsSettings::Key::Volume, 0.3f);  // Not through SetVolume.
    lent->SetSourceTypeDefaultSettings(Type::Music);
    EXPECT_FLOAT_EQ(lent->source->volume(), 0.3f);
    EXPECT_TRUE(lent->source->loop());
    EXPECT_FLOAT_EQ(AudioController::GetVolume(), 1.0f);
}

// The calls that return a case still return an object here, with a null source, so callers may
// chain OnComplete, FadeOut or Play without checking first. Nothing reaches the mixer. SetVolume
// is the exception to doing nothing, as it still writes the preference.
TEST_F(AudioControllerTest, WithoutAControllerEveryOperationLogsAndDoesNothing) {
    engine::Debug::Capture capture;
    AudioController::PlaySound(shortClip);
    AudioController::PlayMusic(longClip);
    AudioController::PlayRandomMusic();
    auto smart = AudioController::PlaySmartSound(shortClip);
    auto smartMusic = AudioController::PlaySmartMusic(longClip);
    auto custom = AudioController::GetCustomSource(true, Type::Sound);
    AudioController::StopStream(*smart, 0.5f);
    AudioController::StopStream(*custom);
    AudioController::ReleaseStreams();
    smart->OnComplete([] {})->FadeOut(0, 1, true);
    custom->Play(shortClip);
    AudioController::SetVolume(0.5f);
    Frames(3);
    EXPECT_EQ(smart->source.get(), nullptr);
    EXPECT_EQ(custom->source.get(), nullptr);
    EXPECT_EQ(engine::AudioMixer::PlayLog().size(), 0u);
    EXPECT_TRUE(capture.Contains("PlaySound"));
    // This name is expected although the test calls ReleaseStreams, so that call also goes through
    // the release of the custom streams.
    EXPECT_TRUE(capture.Contains("ReleaseCustomStreams"));
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("settings_Volume"), 0.5f) << "the setting is still kept";

    // Counted after PlaySound has already given its warning, so the repeated call must add none.
    const int lines = capture.Count(engine::LogLevel::Warning);
    AudioController::PlaySound(shortClip);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), lines) << "one warning per operation";
}

// CreateComponent does the whole start within the call: it loads the named asset, brings up the
// instance and starts the music, with no frame needed. The first entry in the play log must be the
// asset's own game music.
TEST_F(AudioControllerTest, InitModuleStartsTheServiceAndTheMusicFromTheAsset) {
    auto module = AudioControllerInitModule::FromJson(
        {{"type", "AudioControllerInitModule"}, {"audioSettings", "audio_settings.json"}},
        "project_settings.json", "initModules[1]");
    auto& initialiser = carrier->AddComponent<Initialiser>();
    module->CreateComponent(initialiser);
    ASSERT_NE(AudioController::Instance(), nullptr);
    EXPECT_NE(AudioController::Sounds().buttonSound, nullptr);
    EXPECT_NE(AudioController::Sounds().platformDestructAudioClip, nullptr);
    EXPECT_GT(AudioController::Vibrations().shortVibration, 0);
    ASSERT_EQ(AudioController::Instance()->ActiveMusic().size(), 1u);
    EXPECT_TRUE(AudioController::Instance()->ActiveMusic()[0]->isPlaying());
    EXPECT_EQ(engine::AudioMixer::PlayLog().at(0).clip, AudioController::Music().gameMusic->name());
}

// A bad asset name does not make FromJson throw. The failure shows in the log, which names the
// file, and CreateComponent then starts no controller instead of one with empty tables.
TEST_F(AudioControllerTest, InitModuleWithABrokenAssetLeavesTheServiceOff) {
    engine::Debug::Capture capture;
    auto module =
        AudioControllerInitModule::FromJson({{"audioSettings", "no_such_audio.json"}}, "p.json", "m");
    auto& initialiser = carrier->AddComponent<Initialiser>();
    module->CreateComponent(initialiser);
    EXPECT_EQ(AudioController::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains("no_such_audio.json"));
    EXPECT_TRUE(capture.Contains("no audio settings"));
}

// Wrong input throws an AssetError whose field is the dotted path to the value. A negative
// duration has the right type but a bad range, and is reported against the whole vibrations table
// instead of the single member.
TEST(AudioSettings, MistypedFieldsAreReportedWithTheirName) {
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"sounds": {"buttonSound": 3}})", "sounds.buttonSound"},
        {R"({"vibrations": {"shortVibration": "long"}})", "vibrations.shortVibration"},
        {R"({"vibrations": {"longVibration": -5}})", "vibrations"},
        {R"({"music": []})", "music"},
    };
    for (const auto& c : cases) {
        try {
            AudioSettings::FromJson(nlohmann::json::parse(c.json), "audio.json");
            // Reached only when FromJson returns normally; without it, accepted bad input would
            // pass unnoticed.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.field(), c.field) << c.json;
        }
    }
}

// Zero and an empty pattern never reach the vibrator, so the five calls leave three entries: 30
// from the first, then 10 and 20 from the pattern.
TEST(Vibration, GoesToTheInstalledVibratorAndSkipsEmptyRequests) {
    std::vector<std::int64_t> calls;
    Vibration::SetVibrator(std::make_unique<ui_test::RecordingVibrator>(&calls));
    Vibration::Vibrate(30);
    Vibration::Vibrate(0);
    Vibration::Vibrate({10, 20}, -1);
    Vibration::Vibrate(std::vector<std::int64_t>{}, 0);
    EXPECT_EQ(calls, (std::vector<std::int64_t>{30, 10, 20}));
    EXPECT_TRUE(Vibration::HasVibrator());
    // Also lets go of the recorder, which holds a pointer to the local list and must not stay
    // installed after this test.
    Vibration::SetVibrator(nullptr);
    EXPECT_FALSE(Vibration::HasVibrator()) << "the desktop has none";
    EXPECT_FALSE(Vibration::IsOnMobile());
    engine::Debug::Capture capture;
    Vibration::Vibrate(30);
    Vibration::Vibrate(30);
    // Two requests were dropped, but the notice is given once.
    EXPECT_EQ(capture.Count(engine::LogLevel::Info), 1) << "the desktop drops vibrations with one line";
}

}  // namespace
