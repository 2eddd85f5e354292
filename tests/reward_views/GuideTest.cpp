#include "reward/views/Guide.h"

#include <gtest/gtest.h>

#include <memory>

#include "ViewTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "reward/base/ObjectRegistry.h"
#include "reward/core/GuideModule.h"
#include "reward/views/ViewNames.h"

using Reward::AppFacade;
using Reward::Guide;
using Reward::GuideStep;
using Reward::StepInfo;
using Reward::ViewNames;

namespace {

class GuideTest : public ViewTest {
protected:
    Guide* OpenWith(std::shared_ptr<GuideStep> step) {
        auto args = Reward::Args::New();
        args->Set(Reward::GuideModule::kStepKey, step);
        Guide* view = Open<Guide>(ViewNames::Guide, args);
        engine::Engine::StepFrames(1);
        return view;
    }
    static std::shared_ptr<GuideStep> StepWith(int id, const std::string& target) {
        auto step = std::make_shared<GuideStep>();
        step->id = id;
        step->targetName = target;
        return step;
    }
};

TEST_F(GuideTest, TheFirstLayoutOfAStepIdIsUsedAndAnEmptyTipShowsOnlyThePointer) {
    Guide* view = OpenWith(StepWith(7, ""));
    ASSERT_NE(view, nullptr);
    StepInfo pointerOnly;
    pointerOnly.id = 7;
    pointerOnly.pointerKey = "hand";
    pointerOnly.pointerAnchorMin = {0.2f, 0.2f};
    pointerOnly.pointerAnchorMax = {0.3f, 0.3f};
    StepInfo later = pointerOnly;
    later.tipText = "never shown";
    view->stepInfos = {pointerOnly, later};
    EXPECT_EQ(view->GetStepInfoByStepId(7), &view->stepInfos[0]);
    EXPECT_EQ(view->GetStepInfoByStepId(8), nullptr);
    view->ShowStepInfo(7);
    EXPECT_FALSE(view->tipPanel->activeSelf());
    EXPECT_TRUE(view->pointerPanel->activeSelf());
    auto* rect = dynamic_cast<engine::RectTransform*>(&view->pointerPanel->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.2f);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 0.3f);
}

TEST_F(GuideTest, AViewTapRunsThePanelActionOnceUnlessBlocked) {
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "not blocked");
        int runs = 0;
        auto step = StepWith(1, "");
        step->panelAction = [&runs] { ++runs; };
        Guide* view = OpenWith(step);
        ASSERT_NE(view, nullptr);
        view->blockPanelAction = blocked;
        view->panelButton->onClick.Invoke();
        EXPECT_EQ(runs, blocked ? 0 : 1);
        AppFacade::CloseView(ViewNames::Guide);
        engine::Engine::StepFrames(2);
    }
}

TEST_F(GuideTest, ATargetWithNothingToTapClosesTheViewButAPanelStepStays) {
    engine::GameObject& plain = engine::GameObject::Create<engine::RectTransform>("Plain", root->overlayLayer.get());
    plain.AddComponent<Reward::ObjectRegistry>();
    struct Case {
        const char* name;
        const char* target;
        bool panelAction;
        bool stays;
    };
    const Case cases[] = {
        {"missing target, tap-the-target step", "Nowhere", false, false},
        {"target without a button, tap-the-target step", "Plain", false, false},
        {"missing target, tap-the-view step", "Nowhere", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto step = StepWith(3, c.target);
        step->targetAction = [] {};
        if (c.panelAction) step->panelAction = [] {};
        OpenWith(step);
        engine::Engine::StepFrames(2);
        EXPECT_EQ(AppFacade::IsViewOpen(ViewNames::Guide), c.stays);
        AppFacade::CloseView(ViewNames::Guide);
        engine::Engine::StepFrames(2);
    }
}

TEST_F(GuideTest, ATargetTapRunsTheTargetActionAndUnhooksIt) {
    engine::GameObject& target =
        engine::GameObject::Create<engine::RectTransform>("Target", root->overlayLayer.get());
    target.AddComponent<engine::Image>();
    auto& button = target.AddComponent<engine::Button>();
    target.AddComponent<Reward::ObjectRegistry>();
    auto& lift = target.AddComponent<Reward::LiftUI>();
    int runs = 0;
    auto step = StepWith(3, "Target");
    step->targetAction = [&runs] { ++runs; };
    Guide* view = OpenWith(step);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(lift.lifted());
    button.onClick.Invoke();
    button.onClick.Invoke();
    EXPECT_EQ(runs, 1) << "the hook goes with the first tap";
    EXPECT_FALSE(lift.lifted());
}

}  // namespace
