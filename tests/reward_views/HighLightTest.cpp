#include "reward/views/HighLight.h"

#include <gtest/gtest.h>

#include "ViewTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "reward/base/CommUtil.h"
#include "reward/base/ObjectRegistry.h"
#include "reward/views/CoinFlyEffect.h"
#include "reward/views/ViewNames.h"

using Reward::AppFacade;
using Reward::HighLight;
using Reward::ViewNames;

namespace {

class HighLightTest : public ViewTest {
protected:
    engine::GameObject& MakeTarget(const std::string& name, bool withButton = true) {
        engine::GameObject& object =
            engine::GameObject::Create<engine::RectTransform>(name, root->overlayLayer.get());
        object.AddComponent<engine::Image>();
        if (withButton) object.AddComponent<engine::Button>();
        object.AddComponent<Reward::ObjectRegistry>();
        return object;
    }
    HighLight* OpenOn(const std::string& name, bool forced = false) {
        auto args = Reward::Args::New();
        args->Set(Reward::CoinFlyEffect::kTargetKey, name);
        args->Set(Reward::CommUtil::kFlagKey, forced);
        HighLight* view = Open<HighLight>(ViewNames::HighLight, args);
        engine::Engine::StepFrames(1);
        return view;
    }
};

TEST_F(HighLightTest, LiftsTheTargetAboveTheMaskAndPutsItBackWhenTapped) {
    struct Case {
        const char* name;
        bool hadCanvas;
        bool overrideSorting;
        const char* layer;
    };
    const Case cases[] = {
        {"no canvas of its own", false, false, "Default"},
        {"a canvas drawn with its parent", true, false, "Default"},
        {"a canvas of its own order", true, true, "Popups"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& target = MakeTarget(c.name);
        if (c.hadCanvas) {
            auto& canvas = target.AddComponent<engine::Canvas>();
            canvas.SetOverrideSorting(c.overrideSorting);
            canvas.SetSortingLayerName(c.layer);
        }
        HighLight* view = OpenOn(c.name);
        ASSERT_NE(view, nullptr);
        engine::Canvas* lifted = target.GetComponent<engine::Canvas>();
        ASSERT_NE(lifted, nullptr);
        EXPECT_TRUE(lifted->overrideSorting());
        EXPECT_EQ(lifted->sortingLayerName(), HighLight::kHighlightLayer);
        EXPECT_NE(target.GetComponent<engine::GraphicRaycaster>(), nullptr) << "a lifted target still takes taps";
        engine::Engine::StepSeconds(0.4);
        EXPECT_NEAR(view->maskImage->color().a, HighLight::kMaskAlpha, 1e-4) << "the mask darkens in 0.3 s";
        target.GetComponent<engine::Button>()->onClick.Invoke();
        engine::Engine::StepFrames(3);
        EXPECT_FALSE(AppFacade::IsViewOpen(ViewNames::HighLight));
        engine::Canvas* after = target.GetComponent<engine::Canvas>();
        if (!c.hadCanvas) {
            EXPECT_EQ(after, nullptr) << "the added canvas goes";
            EXPECT_EQ(target.GetComponent<engine::GraphicRaycaster>(), nullptr);
        } else {
            ASSERT_NE(after, nullptr);
            EXPECT_EQ(after->overrideSorting(), c.overrideSorting);
            EXPECT_EQ(after->sortingLayerName(), c.layer);
        }
    }
}

TEST_F(HighLightTest, AMaskTapClosesUnlessForced) {
    MakeTarget("Target");
    HighLight* forced = OpenOn("Target", true);
    ASSERT_NE(forced, nullptr);
    forced->maskButton->onClick.Invoke();
    engine::Engine::StepFrames(2);
    EXPECT_TRUE(AppFacade::IsViewOpen(ViewNames::HighLight));
    AppFacade::CloseView(ViewNames::HighLight);
    engine::Engine::StepFrames(2);
    HighLight* plain = OpenOn("Target");
    ASSERT_NE(plain, nullptr);
    plain->maskButton->onClick.Invoke();
    engine::Engine::StepFrames(2);
    EXPECT_FALSE(AppFacade::IsViewOpen(ViewNames::HighLight));
}

TEST_F(HighLightTest, AMissingTargetOrOneWithoutAButtonClosesTheView) {
    MakeTarget("Plain", false);
    for (const char* name : {"Nowhere", "Plain"}) {
        SCOPED_TRACE(name);
        OpenOn(name);
        engine::Engine::StepFrames(2);
        EXPECT_FALSE(AppFacade::IsViewOpen(ViewNames::HighLight)) << "no dark mask left with nothing to tap";
    }
}

TEST_F(HighLightTest, ATargetDestroyedMeanwhileIsLeftAlone) {
    engine::GameObject& target = MakeTarget("Target");
    ASSERT_NE(OpenOn("Target"), nullptr);
    engine::Object::Destroy(&target);
    engine::Engine::StepFrames(1);
    AppFacade::CloseView(ViewNames::HighLight);
    engine::Engine::StepFrames(3);
    EXPECT_FALSE(AppFacade::IsViewOpen(ViewNames::HighLight));
}

TEST_F(HighLightTest, TheHandShowsOnFrameZeroAndHidesOnFrameForty) {
    MakeTarget("Target");
    HighLight* view = OpenOn("Target", true);
    ASSERT_NE(view, nullptr);
    auto* relay = view->hand->GetComponent<Reward::HandAniBananaEvent>();
    ASSERT_NE(relay, nullptr);
    const struct {
        int frame;
        bool shown;
    } steps[] = {{0, true}, {20, true}, {40, false}, {20, false}, {0, true}};
    for (const auto& step : steps) {
        relay->OnFrameEvent(step.frame);
        EXPECT_EQ(view->hand->activeSelf(), step.shown) << "after frame " << step.frame;
    }
}

}  // namespace
