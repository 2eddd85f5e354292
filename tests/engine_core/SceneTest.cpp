/*
 * Registers small scene builders by name, loads them, and checks which objects exist before and
 * after the frame in which a load takes effect. LoadSceneNow acts at once, LoadScene waits for the
 * end of the frame, and LoadSceneAsync spreads over several frames and can be held back before
 * activation.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using engine::Engine;
using engine::GameObject;
using engine::SceneManager;

namespace {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(false); }
    void TearDown() override { Engine::Reset(false); }
};

TEST_F(SceneTest, LoadReplacesTheSceneAtEndOfFrameAndKeepsSurvivors) {
    SceneManager::Register("First", [] {
        GameObject::Create("stays");
        GameObject::Create("goes");
        // Marked inside the builder, so the object is already exempt when the second load clears
        // the scene.
        engine::Object::DontDestroyOnLoad(GameObject::Find("stays"));
    });
    SceneManager::Register("Second", [] { GameObject::Create("new"); });
    SceneManager::LoadSceneNow("First");
    engine::Ref<GameObject> goes(GameObject::Find("goes"));
    std::string changedTo;
    SceneManager::activeSceneChanged.Add([&](engine::Scene&, engine::Scene& next) { changedTo = next.name(); });

    SceneManager::LoadScene("Second");
    EXPECT_TRUE(goes) << "the load waits for the end of the frame";
    Engine::Step(1.0 / 60);
    EXPECT_FALSE(goes);
    EXPECT_NE(GameObject::Find("stays"), nullptr);
    EXPECT_NE(GameObject::Find("new"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(changedTo, "Second");
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndWaitsForActivation) {
    SceneManager::Register("Next", [] { GameObject::Create("next"); });
    auto operation = SceneManager::LoadSceneAsync("Next");
    // Set before the first frame is stepped, since the load could otherwise run to its end.
    operation->allowSceneActivation = false;
    // Two frames more than the load needs: progress resting at 0.9 is then due to the hold, not to
    // unfinished loading.
    Engine::StepFrames(SceneManager::kAsyncLoadFrames + 2);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(GameObject::Find("next"), nullptr);
    operation->allowSceneActivation = true;
    Engine::Step(1.0 / 60);
    EXPECT_TRUE(operation->isDone());
    EXPECT_NE(GameObject::Find("next"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsReportedAndNothingChanges) {
    SceneManager::Register("Only", [] { GameObject::Create("only"); });
    SceneManager::LoadSceneNow("Only");
    // Opened after the valid load, so the single error counted is the one for the missing name.
    engine::Debug::Capture capture;
    SceneManager::LoadScene("Missing");
    Engine::Step(1.0 / 60);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_NE(GameObject::Find("only"), nullptr);
}

}  // namespace
