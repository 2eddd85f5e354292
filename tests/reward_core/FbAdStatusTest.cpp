#include "reward/core/FbAdStatus.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/AppRoot.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/core/FbAdCtrl.h"
#include "reward_base/RewardTestFixture.h"

using Reward::AppFacade;
using Reward::FbAdCtrl;
using Reward::FbAdStatus;

namespace {

class FbAdStatusTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        Reward::ClockUtil::SetNowOverride(1'800'000'000);
        FbAdStatus::RegisterTemplate();
        Reward::AdPlacements::RewardedUnit1 = "rewarded-1";
        Reward::AdPlacements::RewardedUnit2 = "rewarded-2";
        Reward::AdPlacements::InterstitialUnit1 = "inter-1";
        Reward::AdPlacements::InterstitialUnit2 = "inter-2";
        engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>("root");
        auto& root = object.AddComponent<Reward::AppRoot>();
        auto layer = [&](const char* name) -> engine::Transform& {
            return engine::GameObject::Create<engine::RectTransform>(name, &object.transform()).transform();
        };
        root.sceneLayer = static_cast<engine::RectTransform*>(&layer("scene layer"));
        root.panelLayer = &layer("panel layer");
        root.mask = &engine::GameObject::Create<engine::RectTransform>("mask", root.panelLayer.get());
        root.overlayLayer = &layer("overlay layer");
        root.coverImage = &engine::GameObject::Create<engine::RectTransform>("cover", &object.transform());
        engine::Engine::StepFrames(1);
    }
};

}  // namespace

TEST_F(FbAdStatusTest, TheBoardOpensTheOverlayAndEachCapFillsItsOwnText) {
    Reward::DeviceProfile::SetAdLimitBoard(true);
    FbAdCtrl inter(FbAdCtrl::kInterCapName);
    FbAdCtrl reward(FbAdCtrl::kRewardCapName);
    Reward::AdCapCfg cfg;
    inter.SetConfig(cfg);
    reward.SetConfig(cfg);
    inter.Update();
    engine::Engine::StepFrames(3);
    auto* view = dynamic_cast<FbAdStatus*>(AppFacade::FindView(FbAdCtrl::kStatusView));
    ASSERT_NE(view, nullptr) << "the first status opens the overlay";
    inter.Update();
    reward.Update();
    EXPECT_NE(view->interStatus->text().find("hour"), std::string::npos);
    EXPECT_NE(view->rewardStatus->text().find(Reward::AdPlacements::RewardedUnit1), std::string::npos)
        << view->rewardStatus->text();
    EXPECT_NE(view->interStatus->text().find("inter-2"), std::string::npos) << view->interStatus->text();
    EXPECT_EQ(view->interStatus->text().find("rewarded-1"), std::string::npos)
        << "the interstitial cap lists its own units";
    const auto* canvas = view->gameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingLayerName(), FbAdStatus::kSortingLayer);
}
