/*
 * Drives the demo scene frame by frame: the fixture resets the engine's shared state, installs
 * pointer input and the canvas drawing bridge, loads the scene and steps two frames. A test then
 * sets the pointer or simply steps on, and reads the outcome back from the title's text, the
 * mixer's play log or the UI draw list. That state outlives a single test, so it is reset both
 * before and after each one.
 */
#include <gtest/gtest.h>

#include "app/DemoScene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/DefaultSounds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/CanvasDrawBridge.h"
#include "engine/ui/InputPointerSource.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/Text.h"

using engine::Engine;

namespace {

class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        engine::Screen::Reset();
        engine::Input::Reset();
        engine::AudioMixer::Reset();
        engine::DefaultSounds::RegisterAll();
        engine::InputPointerSource::Install();
        engine::CanvasDrawBridge::Install();
        Ringfall::RegisterDemoScene();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(Ringfall::kDemoScene));
        Engine::StepFrames(2);
    }
    void TearDown() override {
        Engine::Reset();
        engine::PointerSource::Install(nullptr);
        engine::Input::Reset();
        engine::AudioMixer::Reset();
    }
};

TEST_F(DemoSceneTest, AClickOnTheButtonChangesTheTitleAndPlaysTheButtonSound) {
    engine::GameObject* title = engine::GameObject::Find("Title");
    ASSERT_NE(title, nullptr);
    // Taken as a difference, so that sounds logged earlier do not count.
    const std::size_t playedBefore = engine::AudioMixer::PlayLog().size();
    const engine::Vector2 onButton(412, 812);  // the button's centre on the default 540x960 screen
    // Press and release each get a frame of their own, so the UI sees the pointer go down and then
    // up over the same point.
    engine::Input::SetPointer(onButton, true);
    Engine::Step(1.0 / 60);
    engine::Input::SetPointer(onButton, false);
    Engine::Step(1.0 / 60);
    EXPECT_EQ(title->GetComponent<engine::Text>()->text(), "Clicked 1 times");
    EXPECT_EQ(engine::AudioMixer::PlayLog().size(), playedBefore + 1) << "the button sound plays once";
}

TEST_F(DemoSceneTest, APressOutsideTheButtonDoesNothing) {
    // This lies 372 points left of and 772 below the button's centre used above.
    engine::Input::SetPointer({40, 40}, true);
    Engine::Step(1.0 / 60);
    engine::Input::SetPointer({40, 40}, false);
    Engine::Step(1.0 / 60);
    EXPECT_EQ(engine::GameObject::Find("Title")->GetComponent<engine::Text>()->text(), "Ringfall engine demo");
}

TEST_F(DemoSceneTest, TheUiReachesTheDrawListWithItsTextAsATexture) {
    Engine::Step(1.0 / 60);
    const auto& quads = engine::UiDrawList::Get().quads();
    // Four shapes and at least one text make five.
    ASSERT_GE(quads.size(), 5u) << "panel, track, bar, button and the texts";
    const bool textured =
        std::any_of(quads.begin(), quads.end(), [](const engine::UiQuad& q) { return q.texture != nullptr; });
    EXPECT_TRUE(textured) << "text is drawn from a rasterised texture";
}

}  // namespace
