#include "reward/views/GuideHint.h"

#include <gtest/gtest.h>

#include "ViewTestFixture.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/GuideModule.h"

namespace {

class GuideHintTest : public ViewTest {};

TEST_F(GuideHintTest, BlinksFifteenSecondsAfterItStartsOnceTheGuideIsAtItsLastStep) {
    Reward::AppFacade::RegisterModule<Reward::GuideModule>();
    Reward::PrefsStore::SetInt(Reward::GuideModule::kStepIndexKey, 3);
    engine::GameObject& object = engine::GameObject::Create("Hint holder");
    engine::GameObject& hint = engine::GameObject::Create("Hint", &object.transform());
    auto& component = object.AddComponent<Reward::GuideHint>();
    component.hint = &hint;
    component.Restart();
    const struct {
        double at;
        bool shown;
    } checks[] = {{14.5, false}, {15.5, true}, {19.5, true}, {20.5, false}, {25.5, false}, {26.5, true}};
    double now = 0;
    for (const auto& check : checks) {
        engine::Engine::StepSeconds(check.at - now);
        now = check.at;
        EXPECT_EQ(hint.activeSelf(), check.shown) << "at " << check.at << " s";
    }
}

}  // namespace
