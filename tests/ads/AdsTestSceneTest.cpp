/*
 * Loads the ad test scene through the scene manager and checks that it works both as the first
 * scene and after the start-up scene. Set-up removes the fixture's own event system and registers
 * the module types and scenes, which has to happen before a test loads one. The tests then look
 * for the running services and for the panel instance.
 */
#include "app/AdsTestScene.h"

#include <gtest/gtest.h>

#include "AdsUiTestSupport.h"
#include "ads/AdsManagerExampleScript.h"
#include "ads/GDPRPanel.h"
#include "app/ProjectAssets.h"
#include "core/Initialiser.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"

namespace AdsTesting {
namespace {

class AdsTestSceneTest : public AdsUiFixture {
protected:
    void SetUp() override {
        AdsUiFixture::SetUp();
        // The scene brings its own event system.
        engine::Object::DestroyImmediate(&system->gameObject());
        // The object it pointed to is gone. Tap sends its presses through this pointer, so it
        // cannot be used in these tests.
        system = nullptr;
        // Done here and in TearDown, so project settings do not carry over between tests.
        Ringfall::ForgetProjectSettings();
        Ringfall::RegisterModuleTypes();
        Ringfall::RegisterScenes();
        Ringfall::RegisterAdsTestScene();
    }
    void TearDown() override {
        AdsUiFixture::TearDown();
        Ringfall::ForgetProjectSettings();
    }
    // Gives null when no panel instance exists, so callers assert on it before use.
    static Kestrune::AdsManagerExampleScript* Panel() {
        engine::GameObject* object = engine::GameObject::Find("AdsTestPanel(Clone)");
        return object ? object->GetComponent<Kestrune::AdsManagerExampleScript>() : nullptr;
    }
};

TEST_F(AdsTestSceneTest, LoadedFirstItStartsTheServicesAndShowsThePanel) {
    // Starts before the load, so errors logged while the scene is being built are counted too.
    engine::Debug::Capture capture;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(Ringfall::kAdsTestScene));
    Frames(2);
    EXPECT_TRUE(Kestrune::Initialiser::IsInititalized());
    EXPECT_TRUE(AdsManager::HasSettings()) << "the ad manager runs from the project's ads settings";
    ASSERT_NE(engine::EventSystem::current(), nullptr);
    ASSERT_NE(Kestrune::GDPRPanel::Instance(), nullptr);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->SectionTitle(Kestrune::AdsManagerExampleScript::BannerSection), "Banner (Dummy)");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST_F(AdsTestSceneTest, LoadedAfterTheStartUpSceneItReusesWhatRuns) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(Ringfall::kInitScene));
    Frames(1);
    engine::GameObject* startUp = Kestrune::Initialiser::InitialiserObject();
    ASSERT_NE(startUp, nullptr);
    // The first round loads the scene over the start-up scene, the second over itself. Both must
    // keep the same start-up object.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        engine::Debug::Capture capture;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(Ringfall::kAdsTestScene));
        Frames(1);
        EXPECT_EQ(Kestrune::Initialiser::InitialiserObject(), startUp);
        EXPECT_FALSE(capture.Contains("already exists"))
            << "no second start-up object or consent panel is built";
        ASSERT_NE(Panel(), nullptr);
        ASSERT_NE(engine::EventSystem::current(), nullptr);
    }
}

}  // namespace
}  // namespace AdsTesting
