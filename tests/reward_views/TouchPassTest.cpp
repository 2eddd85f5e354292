/*
 * Checks one touch filter in two phases, first without a target and then with one. The mask object
 * carries the filter and its button, and two listeners count the clicks in local variables they
 * capture by reference. The second phase relies on the mask count of one left by the first, so the
 * phases cannot be swapped.
 */
#include "reward/views/TouchPass.h"

#include <gtest/gtest.h>

#include "ViewTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

class TouchPassTest : public ViewTest {};

TEST_F(TouchPassTest, TouchesPassOnlyInsideTheTargetAndTheMaskRaisesOnlyWithoutOne) {
    engine::GameObject& maskObject = engine::GameObject::Create<engine::RectTransform>("Mask");
    auto& pass = maskObject.AddComponent<Reward::TouchPass>();
    int maskClicks = 0;
    int targetClicks = 0;
    pass.onMaskClick.Add([&] { ++maskClicks; });
    pass.onTargetClick.Add([&] { ++targetClicks; });
    auto* maskButton = maskObject.GetComponent<engine::Button>();
    ASSERT_NE(maskButton, nullptr) << "the mask gets a button of its own";
    EXPECT_TRUE(pass.IsRaycastLocationValid({10, 10})) << "no target: the mask takes every touch";
    maskButton->onClick.Invoke();
    EXPECT_EQ(maskClicks, 1);

    engine::GameObject& targetObject = engine::GameObject::Create<engine::RectTransform>("Target");
    auto& rect = static_cast<engine::RectTransform&>(targetObject.transform());
    rect.SetSizeDelta({100, 100});
    // The point (10, 10) lies 190 units from this position on both axes, more than the whole
    // 100-unit side, so it falls outside the target.
    rect.SetLocalPosition({200, 200, 0});
    auto& targetButton = targetObject.AddComponent<engine::Button>();
    pass.SetTarget(&targetObject);
    EXPECT_FALSE(pass.IsRaycastLocationValid({200, 200})) << "inside the target the touch reaches it";
    EXPECT_TRUE(pass.IsRaycastLocationValid({10, 10})) << "elsewhere the mask takes it";
    maskButton->onClick.Invoke();
    EXPECT_EQ(maskClicks, 1) << "with a target the mask raises nothing";
    targetButton.onClick.Invoke();
    targetButton.onClick.Invoke();
    EXPECT_EQ(targetClicks, 1) << "the target's click is unhooked after the first";
}

}  // namespace
