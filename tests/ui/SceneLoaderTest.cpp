/*
 * Runs the scene loader through whole start-ups and checks which names it reports, what the fade
 * panel shows and which scene is active after a counted number of frames. A loader module goes
 * into the settings first, then loading the Init scene creates the loader, and from there the
 * static SceneLoader calls act on that one instance. A default frame lasts 0.125 s, so the frame
 * counts form a timeline: by the fifth frame (0.625 s) a fade has gone black and switched scenes,
 * and by the eighth (1 s) the panel is hidden again.
 */
#include "ui/SceneLoader.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "tests/ui/StartupFixture.h"
#include "tween/TweenExtensions.h"
#include "ui/SceneLoaderInitModule.h"

using namespace Kestrune;
using Transition = SceneLoader::SceneTransition;

namespace {

class SceneLoaderTest : public ui_test::StartupFixture {
protected:
    // The flag follows from the name: an empty name means no load on start. The module has to be
    // added before StartUp, because loading Init is what hands the settings to the Initialiser.
    void StartLoader(const std::string& firstScene = "") {
        auto module = std::make_unique<SceneLoaderInitModule>();
        module->loadSceneOnStart = !firstScene.empty();
        module->firstScene = firstScene;
        settings->AddModule(std::move(module));
        StartUp();
        ASSERT_NE(SceneLoader::Instance(), nullptr);
    }
    // Reads through Instance() on each call, so it can be used only after StartLoader.
    static engine::Image& Panel() { return *SceneLoader::Instance()->FadePanelImage(); }
};

TEST_F(SceneLoaderTest, FadeLoadReportsTheNewNamesAtOnceAndLoadsWhenBlack) {
    StartLoader();
    EXPECT_EQ(SceneLoader::CurrentScene(), "Init");
    int changed = 0;
    SceneLoader::OnSceneChanged() = [&] { ++changed; };
    SceneLoader::LoadScene("A");
    EXPECT_EQ(SceneLoader::CurrentScene(), "A");
    EXPECT_EQ(SceneLoader::PrevScene(), "Init");
    EXPECT_TRUE(Panel().gameObject().activeSelf());
    EXPECT_TRUE(Panel().raycastTarget());
    // After 0.375 s the panel is more than half opaque, yet Init is still active and the change
    // callback has not run, although CurrentScene has said "A" since the request.
    Frames(3);
    EXPECT_EQ(Active(), "Init") << "still fading in";
    EXPECT_EQ(changed, 0);
    EXPECT_GT(Panel().color().a, 0.5f);
    Frames(2);
    EXPECT_EQ(Active(), "A");
    EXPECT_EQ(changed, 1);
    Frames(1);
    EXPECT_TRUE(Panel().gameObject().activeSelf()) << "fading out";
    Frames(2);  // The way back starts in the pass that reached black.
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    EXPECT_FALSE(Panel().raycastTarget());
    EXPECT_EQ(Panel().color().a, 0.0f);
}

TEST_F(SceneLoaderTest, FadesRunAtTimeScaleZero) {
    StartLoader();
    // The steps still pass 0.125 s each while scaled time stands still, so the fade finishes here
    // only if it runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    SceneLoader::LoadScene("B");
    Frames(10);
    EXPECT_EQ(Active(), "B");
    EXPECT_FALSE(Panel().gameObject().activeSelf());
}

TEST_F(SceneLoaderTest, AnUnloadableNameChangesNothing) {
    StartLoader();
    int left = 0;
    // The leave callback shows that a refused name stops the request before any event is raised,
    // not just before the load.
    SceneLoader::OnSceneLeave("Init", [&] { ++left; });
    engine::Debug::Capture capture;
    SceneLoader::LoadScene("Nowhere");
    EXPECT_TRUE(capture.Contains("Nowhere"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(SceneLoader::CurrentScene(), "Init");
    EXPECT_EQ(SceneLoader::PrevScene(), "");
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(Panel().gameObject().activeSelf());
}

TEST_F(SceneLoaderTest, ARequestDuringAFadeLoadsTheLatestSceneInTheSameFade) {
    StartLoader();
    SceneLoader::LoadScene("A");
    // At 0.25 s the panel is still fading in and A has not been loaded. PrevScene nevertheless
    // becomes "A", since the names follow the requests and not the scenes that really opened.
    Frames(2);
    SceneLoader::LoadScene("B");
    EXPECT_EQ(SceneLoader::CurrentScene(), "B");
    EXPECT_EQ(SceneLoader::PrevScene(), "A");
    std::vector<std::string> opened;
    engine::SceneManager::activeSceneChanged.Add(
        [&](engine::Scene&, engine::Scene& now) { opened.push_back(now.name()); });
    // Together with the two frames before B was asked for, this makes 0.625 s, the time of a
    // single fade. A fade restarted by the second request would not be black yet.
    Frames(3);
    EXPECT_EQ(Active(), "B");
    Frames(10);
    EXPECT_EQ(opened, std::vector<std::string>{"B"}) << "one load, of the latest scene";
    EXPECT_FALSE(Panel().gameObject().activeSelf());

    // B is already active at this point, so the final check fails if the pending request for A
    // still goes through within the 1.5 s that follow.
    SceneLoader::LoadScene("A");
    Frames(2);
    SceneLoader::LoadScene("B", Transition::None);
    Frames(12);
    EXPECT_EQ(Active(), "B") << "a load without fade cancels the fade's older request";
}

TEST_F(SceneLoaderTest, TheFadeKillsSceneTweensButSparesServicesThatSurviveTheLoad) {
    StartLoader();
    auto& sceneObject = engine::GameObject::Create("Spinner");
    // At 50 s this tween cannot end by itself during the test, so isKilling can only come from the
    // load.
    auto sceneTween = TweenExtensions::DOMoveX(sceneObject.transform(), 100.0f, 50.0f);
    auto& keeper = engine::GameObject::Create("Keeper");
    engine::Object::DontDestroyOnLoad(keeper);
    // Two seconds outlast both scene changes: 7 frames, or 0.875 s, have passed when its second
    // isKilling check is made.
    auto keptTween = TweenExtensions::DOMoveX(keeper.transform(), 10.0f, 2.0f);

    SceneLoader::LoadScene("A", Transition::None);
    Frames(2);
    EXPECT_TRUE(sceneTween->isKilling) << "its object went with the scene";
    EXPECT_FALSE(keptTween->isKilling) << "a load without fade leaves running tweens alone";

    auto& next = engine::GameObject::Create("Next spinner");
    auto nextTween = TweenExtensions::DOMoveX(next.transform(), 100.0f, 50.0f);
    SceneLoader::LoadScene("B");
    Frames(5);
    EXPECT_TRUE(nextTween->isKilling);
    EXPECT_FALSE(keptTween->isKilling);
    // Brings the total to 19 frames, or 2.375 s, so the 2 s tween has had time to reach its target
    // of 10 if it was spared.
    Frames(12);
    EXPECT_FLOAT_EQ(keeper.transform().position().x, 10.0f);
}

TEST_F(SceneLoaderTest, AnAudioFadeOutStillStopsItsSourceAcrossAFadeLoad) {
    AudioSettings audio;
    // The clip is far longer than the 1.5 s the test runs, so a silent source proves that the
    // fade-out stopped it and not that the clip ran out.
    audio.music.gameMusic = ui_test::Tone("long", 20.0f);
    AudioController controller;
    StartLoader();
    // The carrier survives scene loads, so the music's host is not destroyed along with Init.
    controller.Init(&audio, *carrier);
    auto music = AudioController::PlaySmartMusic(audio.music.gameMusic);
    AudioController::StopStream(*music, 1.0f);
    SceneLoader::LoadScene("A");
    Frames(12);
    EXPECT_FALSE(music->source->isPlaying());
    EXPECT_TRUE(controller.ActiveMusic().empty());
    // The controller and its settings are locals that go out of scope before TearDown, so the
    // static state is cleared while both still exist.
    AudioController::ResetStatics();
}

TEST_F(SceneLoaderTest, LeaveAndOpenEvents) {
    StartLoader();
    std::vector<std::string> log;
    SceneLoader::OnSceneLeave(
        "Init", [&] { log.push_back("leave Init once"); }, true);
    SceneLoader::OnSceneLeave("A", [&] { log.push_back("leave A"); });
    SceneLoader::OnSceneOpened("A", [&] { log.push_back("open A first"); });
    SceneLoader::OnSceneOpened("A", [&] { log.push_back("open A second"); });
    SceneLoader::LoadScene("A", Transition::None);
    Frames(1);
    SceneLoader::LoadScene("B", Transition::None);
    Frames(1);
    SceneLoader::LoadScene("A", Transition::None);
    Frames(1);
    SceneLoader::ReloadScene(Transition::None);
    Frames(1);
    // Callbacks for one scene run in the reverse order of their registration. The steps are Init
    // to A, A to B, B to A and the reload of A, and the reload counts as both leaving and opening
    // A, which gives the third "open" pair.
    EXPECT_EQ(log, (std::vector<std::string>{"leave Init once", "open A second", "open A first", "leave A",
                                             "open A second", "open A first", "leave A", "open A second",
                                             "open A first"}));
}

TEST_F(SceneLoaderTest, ReloadLoadsTheLastRequestedSceneBeforeItsLoadFinished) {
    StartLoader();
    SceneLoader::LoadScene("A");
    // The reload goes by the requested name, which is already "A", and not by the active scene,
    // which is still Init.
    SceneLoader::ReloadScene(Transition::None);
    Frames(14);
    EXPECT_EQ(Active(), "A");
}

TEST_F(SceneLoaderTest, TheStartUpModuleFadesIntoTheFirstScene) {
    StartLoader("B");
    EXPECT_EQ(SceneLoader::CurrentScene(), "B");
    Frames(5);
    EXPECT_EQ(Active(), "B");
    ASSERT_NE(Initialiser::InitialiserObject(), nullptr) << "the start-up object survives";
    EXPECT_EQ(SceneLoader::Instance()->gameObject().name(), "Initialiser");
}

TEST_F(SceneLoaderTest, NoFirstSceneKeepsTheStartUpScene) {
    // Built from JSON because StartLoader sets the flag whenever a name is given, and this case
    // needs a name with the flag off.
    auto module =
        SceneLoaderInitModule::FromJson({{"loadSceneOnStart", false}, {"firstScene", "A"}}, "p", "m");
    settings->AddModule(std::move(module));
    StartUp();
    // 1.5 s is longer than a complete fade, so an unwanted load would have shown by now.
    Frames(12);
    EXPECT_EQ(Active(), "Init");
}

TEST_F(SceneLoaderTest, ASecondLoaderDestroysItself) {
    StartLoader();
    engine::Debug::Capture capture;
    auto& other = engine::GameObject::Create("Other");
    auto& second = other.AddComponent<SceneLoader>();
    second.InitModule(*Initialiser::InitialiserObject()->GetComponent<Initialiser>());
    // The duplicate is looked up only after a frame has passed, which leaves time for its removal
    // to take effect. Only the component goes; the object "Other" is still there to be asked.
    Frames(1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(other.GetComponent<SceneLoader>(), nullptr);
    EXPECT_NE(SceneLoader::Instance(), nullptr);
}

}  // namespace
