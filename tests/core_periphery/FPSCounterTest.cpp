#include "core/FPSCounter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

namespace {

using Kestrune::FPSCounter;

class FPSCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Screen::SetSize(800, 600);
        FPSCounter::labelDrawer() = [this](const std::string& text, engine::Rect area) {
            drawn.push_back(text);
            lastArea = area;
        };
    }
    void TearDown() override {
        FPSCounter::labelDrawer() = nullptr;
        engine::Engine::Reset();
        engine::Screen::Reset();
    }
    std::vector<std::string> drawn;
    engine::Rect lastArea;
};

TEST_F(FPSCounterTest, ShowsTheWholeRateOfTheLastFrame) {
    auto& counter = engine::GameObject::Create("fps").AddComponent<FPSCounter>();
    struct Case {
        double frame;
        float fps;
        const char* text;
    };
    const Case cases[] = {{0.02, 50, "50 FPS"}, {0.25, 4, "4 FPS"}, {0.3, 3, "3 FPS"}, {2.0, 0, "0 FPS"}};
    for (const Case& c : cases) {
        engine::Engine::Step(c.frame);
        EXPECT_EQ(counter.fps(), c.fps) << c.frame;
        EXPECT_EQ(counter.text(), c.text) << c.frame;
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.back(), c.text) << "the label shows the rate of the frame just measured";
    }
    EXPECT_EQ(lastArea, engine::Rect(590, 0, 200, 20));
}

TEST_F(FPSCounterTest, FrameOfNoLengthKeepsTheLastRate) {
    auto& counter = engine::GameObject::Create("fps").AddComponent<FPSCounter>();
    engine::Engine::Step(0.02);
    engine::Engine::Step(0.0);
    EXPECT_EQ(counter.fps(), 50);
    EXPECT_EQ(counter.text(), "50 FPS");
    engine::Engine::Step(1e-12);
    EXPECT_EQ(counter.fps(), FPSCounter::MAX_FPS);
}

TEST_F(FPSCounterTest, DrawsOnlyWhileEnabledAndNothingWithoutADrawer) {
    auto& counter = engine::GameObject::Create("fps").AddComponent<FPSCounter>();
    counter.SetEnabled(false);
    engine::Engine::StepFrames(3, 0.02);
    EXPECT_TRUE(drawn.empty());

    counter.SetEnabled(true);
    FPSCounter::labelDrawer() = nullptr;
    engine::Engine::StepFrames(2, 0.02);  // Nothing connected: nothing happens
    EXPECT_EQ(counter.text(), "50 FPS");
}

}  // namespace
