/*
 * Loads the start-up scene built from a ProjectInitSettings and checks how Initialiser runs its
 * modules, refuses a second copy of itself and survives scene changes. The fixture's settings feed
 * the Init scene, recording modules write into calls, and the replaced first-ad request writes
 * there too, so one list shows the order of everything. Further tests call the frame rate module
 * directly or parse project assets for their error reports.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/InitScene.h"
#include "app/ProjectAssets.h"
#include "core/FrameRateInitModule.h"
#include "core/Initialiser.h"
#include "core/InitModuleFactory.h"
#include "core/TemplateInitModule.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

using engine::Engine;
using engine::GameObject;
using Kestrune::Initialiser;
using Kestrune::InitModule;
using Kestrune::ProjectInitSettings;

namespace {

using Calls = std::vector<std::string>;

// Writes its label and the pass into the list it was given, so that the order across several
// modules can be compared as one sequence. It refers to that list and does not own it.
class RecordingModule : public InitModule {
public:
    RecordingModule(Calls& calls, std::string label) : calls_(calls), label_(std::move(label)) {}
    void CreateComponent(Initialiser&) override { calls_.push_back(label_ + ".CreateComponent"); }
    void StartInit(Initialiser&) override { calls_.push_back(label_ + ".StartInit"); }

private:
    Calls& calls_;
    std::string label_;
};

class InitialiserTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset(false);
        Initialiser::ResetStatics();
        // The request is a process-wide function, so the original is kept here and put back in
        // TearDown; the replacement captures this fixture and must not outlive it.
        savedRequest = Initialiser::FirstAdsLoadRequest();
        Initialiser::FirstAdsLoadRequest() = [this] { calls.push_back("FirstAdsLoad"); };
        // The scene reads settings when it loads, not now, so a test can still add modules after
        // SetUp.
        engine::SceneManager::Register("Init", [this] { Ringfall::BuildInitScene(settings); });
        engine::SceneManager::Register("Other", [] { GameObject::Create("other"); });
    }
    void TearDown() override {
        Engine::Reset(false);
        Initialiser::ResetStatics();
        Initialiser::FirstAdsLoadRequest() = savedRequest;
        engine::Application::Reset();
        engine::Screen::Reset();
    }
    int CountInitialisers() {
        int count = 0;
        for (const auto& go : engine::World::Get().objects())
            if (go->GetComponent<Initialiser>()) ++count;
        return count;
    }

    // Declared before settings and therefore destroyed after it, so the modules owned by settings
    // never hold a reference to a list that is gone.
    Calls calls;
    ProjectInitSettings settings;
    std::function<void()> savedRequest;
};

// Every module finishes CreateComponent before the first StartInit, so StartInit may use what a
// module later in the list has created. The ad load comes after both passes.
TEST_F(InitialiserTest, ModulesRunBothPassesInListOrderThenTheFirstAdLoad) {
    for (const char* label : {"A", "B", "C"}) settings.AddModule(std::make_unique<RecordingModule>(calls, label));
    engine::SceneManager::LoadSceneNow("Init");
    Engine::Step(1.0 / 60);
    EXPECT_EQ(calls, (Calls{"A.CreateComponent", "B.CreateComponent", "C.CreateComponent", "A.StartInit",
                            "B.StartInit", "C.StartInit", "FirstAdsLoad"}));
    EXPECT_TRUE(Initialiser::IsInititalized());
    EXPECT_TRUE(Initialiser::IsStartInitialized());
    ASSERT_NE(Initialiser::InitialiserObject(), nullptr);
    EXPECT_NE(Initialiser::SystemCanvas(), nullptr);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
}

TEST_F(InitialiserTest, LoadingTheStartUpSceneAgainKeepsOneObjectAndOneSetOfServices) {
    settings.AddModule(std::make_unique<RecordingModule>(calls, "A"));
    engine::SceneManager::LoadSceneNow("Init");
    Engine::Step(1.0 / 60);
    engine::Canvas* firstCanvas = Initialiser::SystemCanvas();
    GameObject* firstObject = Initialiser::InitialiserObject();

    // The scene is loaded twice more while the first object is alive. Each time the new copy has
    // to give way: the object and canvas keep their addresses, and the calls list checked at the
    // end has not grown.
    for (int load = 2; load <= 3; ++load) {
        engine::Debug::Capture capture;
        engine::SceneManager::LoadScene("Init");
        // LoadScene, unlike LoadSceneNow, leaves the change to the coming frames, so frames must
        // run before the objects are counted.
        Engine::StepFrames(2);
        EXPECT_EQ(CountInitialisers(), 1) << "load " << load;
        EXPECT_EQ(Initialiser::SystemCanvas(), firstCanvas) << "load " << load;
        EXPECT_EQ(Initialiser::InitialiserObject(), firstObject) << "load " << load;
        EXPECT_TRUE(Initialiser::IsInititalized()) << "a refused copy must not clear the flag (load " << load << ")";
        EXPECT_EQ(capture.Count(engine::LogLevel::Info), 1u) << "one duplicate notice (load " << load << ")";
    }
    EXPECT_EQ(calls, (Calls{"A.CreateComponent", "A.StartInit", "FirstAdsLoad"}));
}

TEST_F(InitialiserTest, StartUpObjectSurvivesLoadsOfOtherScenes) {
    engine::SceneManager::LoadSceneNow("Init");
    Engine::Step(1.0 / 60);
    engine::SceneManager::LoadScene("Other");
    Engine::StepFrames(2);
    EXPECT_NE(Initialiser::InitialiserObject(), nullptr);
    EXPECT_NE(GameObject::Find("other"), nullptr);
}

TEST_F(InitialiserTest, FrameRateModuleSetsTheTargetRate) {
    struct Case {
        bool automatic;
        Kestrune::AllowedFrameRates rate;
        int refreshRate;
        int expected;
    };
    // In automatic mode the display decides and the default is ignored: Rate30 on a 75 Hz screen
    // gives 75. Otherwise the default holds, even above the refresh rate: Rate90 on the same
    // screen gives 90.
    const Case cases[] = {
        {false, Kestrune::AllowedFrameRates::Rate90, 75, 90},
        {false, Kestrune::AllowedFrameRates::Rate60, 75, 60},
        {true, Kestrune::AllowedFrameRates::Rate30, 75, 75},
        {true, Kestrune::AllowedFrameRates::Rate120, 144, 144},
    };
    auto& go = GameObject::Create("init");
    go.SetActive(false);
    auto& initialiser = go.AddComponent<Initialiser>();
    for (const Case& c : cases) {
        engine::Screen::SetRefreshRate(c.refreshRate);
        Kestrune::FrameRateInitModule module;
        module.setFrameRateAutomatically = c.automatic;
        module.defaultFrameRate = c.rate;
        module.CreateComponent(initialiser);
        EXPECT_EQ(engine::Application::targetFrameRate(), c.expected)
            << "automatic " << c.automatic << ", default " << static_cast<int>(c.rate);
    }
    // The last case left both the screen and the target at 144, so 60 shows that an untouched
    // module writes a rate and is not in automatic mode.
    Kestrune::FrameRateInitModule defaults;
    defaults.CreateComponent(initialiser);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60) << "the default asset gives 60";
}

TEST_F(InitialiserTest, TemplateModuleSkipsAnEmptyEntryWithOneError) {
    const auto& tpl = engine::Templates::Register("Service", [](GameObject&) {});
    auto module = std::make_unique<Kestrune::TemplateInitModule>();
    // The same template twice around an empty entry: the null costs one error and does not end the
    // list, and the repeated template is instantiated both times, giving two children.
    module->templates = {&tpl, nullptr, &tpl};
    settings.AddModule(std::move(module));
    engine::Debug::Capture capture;
    engine::SceneManager::LoadSceneNow("Init");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    int instances = 0;
    for (engine::Transform* child : Initialiser::InitialiserObject()->transform().children())
        if (child->gameObject().name() == "Service(Clone)") ++instances;
    EXPECT_EQ(instances, 2);
}

// An asset error carries the file and a path to the faulty field, indexes included, so the third
// case points at defaultFrameRate of module 0 rather than at the module as a whole.
TEST(ProjectInitSettingsTest, AssetErrorsNameTheFileAndField) {
    Kestrune::InitModuleFactory::RegisterCoreModules();
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({})", "initModules"},
        {R"({"initModules":[{"type":"NoSuchModule"}]})", "initModules[0].type"},
        {R"({"initModules":[{"type":"FrameRateInitModule","defaultFrameRate":"Rate45"}]})",
         "initModules[0].defaultFrameRate"},
        {R"({"initModules":[{"type":"TemplateInitModule","templates":["Missing"]}]})", "initModules[0].templates[0]"},
    };
    for (const Case& c : cases) {
        try {
            ProjectInitSettings::FromJson(nlohmann::json::parse(c.json), "project_settings.json");
            // Reached when no exception was thrown; it records the failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::AssetError& error) {
            EXPECT_EQ(error.field(), c.field) << c.json;
            EXPECT_EQ(error.file(), "project_settings.json");
        }
    }
}

TEST(ProjectInitSettingsTest, TheShippedAssetLoads) {
    Ringfall::RegisterModuleTypes();
    auto settings =
        ProjectInitSettings::FromJson(engine::Assets::ReadJson("project_settings.json"), "project_settings.json");
    ASSERT_FALSE(settings->InitModules().empty());
    // Modules run in list order, so the first entry is ahead of all the others in both passes.
    EXPECT_EQ(settings->InitModules().front()->name(), "PrefsInitModule");
}

}  // namespace
