#include <gtest/gtest.h>

#include <vector>

#include "ViewTestFixture.h"
#include "engine/platform/Application.h"
#include "reward/core/AppConfig.h"
#include "reward/views/RateApp.h"
#include "reward/views/ViewNames.h"

using Reward::RateApp;
using Reward::ViewNames;

namespace {

class RateAppTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Reward::AppConfigValues config;
        config.packageId = "com.example.game";
        Reward::AppConfig::Set(config);
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine::Application::SetUrlOpener(nullptr);
        Reward::AppConfig::Reset();
        ViewTest::TearDown();
    }
    std::vector<std::string> opened;
};

TEST_F(RateAppTest, StarsLightUpInTurnThenTheHandMovesAndTheFlagIsSet) {
    RateApp* view = Open<RateApp>(ViewNames::RateApp);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Reward::DeviceProfile::HadShowAppRate()) << "set as the view starts";
    ASSERT_EQ(view->stars.size(), RateApp::kStarCount);
    EXPECT_FALSE(view->hand->activeSelf());
    engine::Engine::StepSeconds(0.25);
    EXPECT_EQ(view->stars[0]->color(), engine::Color::white);
    EXPECT_NE(view->stars[1]->color(), engine::Color::white) << "one star at a time";
    engine::Engine::StepSeconds(1.0);
    for (std::size_t i = 0; i < RateApp::kStarCount; ++i)
        EXPECT_EQ(view->stars[i]->color(), engine::Color::white) << i;
    EXPECT_TRUE(view->hand->activeSelf());
    const engine::Vector3 start = view->handTransform->localPosition();
    engine::Engine::StepSeconds(0.3);
    EXPECT_NE(view->handTransform->localPosition(), start) << "the hand moves";
}

TEST_F(RateAppTest, OnlyTheFifthStarOpensTheStoreAndEveryStarCloses) {
    for (int star = 0; star < static_cast<int>(RateApp::kStarCount); ++star) {
        opened.clear();
        RateApp* view = Open<RateApp>(ViewNames::RateApp);
        ASSERT_NE(view, nullptr) << star;
        view->stars[static_cast<std::size_t>(star)]
            ->gameObject()
            .GetComponentInParent<engine::Button>()
            ->onClick.Invoke();
        EXPECT_FALSE(Reward::AppFacade::IsViewOpen(ViewNames::RateApp)) << "star " << star;
        const std::vector<std::string> expected =
            star == 4 ? std::vector<std::string>{RateApp::kStorePrefix + "com.example.game"}
                      : std::vector<std::string>{};
        EXPECT_EQ(opened, expected) << "star " << star;
        engine::Engine::StepFrames(2);
    }
}

}  // namespace
