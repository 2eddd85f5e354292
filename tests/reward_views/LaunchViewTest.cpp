#include "reward/views/LaunchView.h"

#include <gtest/gtest.h>

#include "../reward_core/HubProbe.h"
#include "../reward_core/StartupFixture.h"
#include "engine/core/Scene.h"
#include "reward/base/LoadCmd.h"
#include "reward/core/CmdNames.h"

using Reward::AppFacade;
using Reward::LaunchView;
using Reward::ViewNames;

namespace {

class LaunchViewTest : public StartupTest {
protected:
    static bool Shown(engine::Component* component) {
        return component && component->gameObject().activeSelf();
    }
    static bool GroupShown(LaunchView& view) { return view.loadingGroup && view.loadingGroup->activeSelf(); }
    // The loading runs 240 frames; the scene change and its cover fades take a few more.
    static bool StepUntilGameLoaded() {
        return engine::Engine::StepUntil(
            [] {
                return !AppFacade::IsViewOpen(ViewNames::Launch) &&
                       engine::SceneManager::GetActiveScene().name() == LaunchView::kGameScene;
            },
            Reward::LoadCmd::kFrames + 120);
    }
};

TEST_F(LaunchViewTest, FirstRunShowsBothButtonsAndLoadsOnlyAfterAccept) {
    HubProbe& probe = HubProbe::Listen({Reward::CmdNames::GameReady});
    StartLayer();
    LaunchView* view = StepToLaunchView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->acceptButton.get()));
    EXPECT_TRUE(Shown(view->infoButton.get()));
    EXPECT_FALSE(GroupShown(*view));
    engine::Engine::StepFrames(Reward::LoadCmd::kFrames + 30);
    EXPECT_EQ(view->progressBar->fillAmount(), 0.f) << "no loading before the player accepts";
    EXPECT_FALSE(Reward::DeviceProfile::LaunchAccepted());

    view->acceptButton->onClick.Invoke();
    EXPECT_TRUE(Reward::DeviceProfile::LaunchAccepted()) << "the flag is stored";
    EXPECT_FALSE(Shown(view->acceptButton.get()));
    EXPECT_TRUE(Shown(view->infoButton.get())) << "the info button is left as it was";
    EXPECT_TRUE(GroupShown(*view));
    engine::Engine::StepFrames(Reward::LoadCmd::kFrames / 2);
    EXPECT_GT(view->progressBar->fillAmount(), 0.3f);
    EXPECT_LT(view->progressBar->fillAmount(), 0.7f);
    EXPECT_EQ(probe.Count(Reward::CmdNames::GameReady), 0u);
    ASSERT_TRUE(StepUntilGameLoaded());
    EXPECT_EQ(probe.Count(Reward::CmdNames::GameReady), 1u);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), LaunchView::kGameScene);
}

TEST_F(LaunchViewTest, SecondRunLoadsAtOnceWithoutTheAcceptButton) {
    Reward::DeviceProfile::SetLaunchAccepted(true);
    StartLayer();
    LaunchView* view = StepToLaunchView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Shown(view->acceptButton.get()));
    EXPECT_FALSE(Shown(view->infoButton.get()));
    EXPECT_TRUE(GroupShown(*view));
    EXPECT_TRUE(StepUntilGameLoaded()) << "loading starts from the registration";
}

TEST_F(LaunchViewTest, ProgressBelowOneOnlyMovesTheBarAndOneFinishes) {
    Reward::AppRootTemplate::Create();
    AppFacade::ShowView(ViewNames::Launch);
    engine::Ref<LaunchView> view = StepToLaunchView();
    ASSERT_TRUE(view);
    auto report = [](float value) {
        auto args = Reward::Args::New();
        args->Set(Reward::LoadCmd::kProgressKey, value);
        AppFacade::Emit(Reward::LoadCmd::kProgressEvent, args);
    };
    for (float value : {0.25f, 0.5f, 0.999f}) {
        report(value);
        engine::Engine::StepSeconds(0.2);
        EXPECT_FLOAT_EQ(view->progressBar->fillAmount(), value);
        EXPECT_FALSE(view->finished()) << value;
    }
    EXPECT_EQ(view->percentLabel->text(), "100" + LaunchView::kPercentSuffix)
        << "99.9 rounds for the label only";
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), LaunchView::kGameScene) << "no scene change yet";
    report(1.f);
    EXPECT_FALSE(view->finished()) << "the bar gets there through its tween";
    ASSERT_TRUE(engine::Engine::StepUntil([&] { return view && view->finished(); }, 10));
    EXPECT_EQ(view->progressBar->fillAmount(), 1.f);
    EXPECT_TRUE(engine::Engine::StepUntil(
        [] { return engine::SceneManager::GetActiveScene().name() == LaunchView::kGameScene; }, 60));
    EXPECT_FALSE(view) << "the scene change took the launch view";
    EXPECT_FALSE(AppFacade::IsViewOpen(ViewNames::Launch)) << "and the hub closed it by its path";
}

TEST_F(LaunchViewTest, TheInfoButtonOpensTheInfoPage) {
    AppFacade::ShowView(ViewNames::Launch);
    LaunchView* view = StepToLaunchView();
    ASSERT_NE(view, nullptr);
    view->infoButton->onClick.Invoke();
    EXPECT_TRUE(AppFacade::IsViewOpen(ViewNames::Info));
}

}  // namespace
