/*
 * Checks how CanvasGroup settings combine along the ancestors of a game object. The fixture nests
 * Canvas, Outer, Inner and Leaf, with one group on Outer and one on Inner, so a query on the leaf
 * has to look up through both. Results are read in three ways: from the static queries, from the
 * quads left by UiRenderer::Build, and from clicks sent through an EventSystem.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRenderer.h"

namespace {

using namespace engine;
using uitest::At;

class CanvasGroupTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &MakeCanvas("Canvas");
        outer = &MakeFullPanel("Outer", canvas->transform());
        inner = &MakeFullPanel("Inner", *outer);
        image = &MakeImage("Leaf", *inner, 0, 0, 100, 100);
        outerGroup = &outer->gameObject().AddComponent<CanvasGroup>();
        innerGroup = &inner->gameObject().AddComponent<CanvasGroup>();
    }
    Canvas* canvas = nullptr;
    RectTransform* outer = nullptr;
    RectTransform* inner = nullptr;
    Image* image = nullptr;
    CanvasGroup* outerGroup = nullptr;
    CanvasGroup* innerGroup = nullptr;
};

TEST_F(CanvasGroupTest, EffectiveAlphaMultipliesDownTheHierarchy) {
    outerGroup->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(image->gameObject()), 0.25f);

    // Inner now ends the walk, so only its own 0.5 counts and Outer's 0.5 is left out.
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(image->gameObject()), 0.5f);
    innerGroup->SetIgnoreParentGroups(false);

    // A disabled group is skipped as if its alpha were 1, which again leaves one factor of 0.5.
    outerGroup->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(image->gameObject()), 0.5f);
    outerGroup->SetEnabled(true);

    innerGroup->SetAlpha(2.0f);
    EXPECT_FLOAT_EQ(innerGroup->alpha(), 1.0f) << "alpha is clamped";
}

TEST_F(CanvasGroupTest, DrawnColourCarriesTheGroupAlpha) {
    outerGroup->SetAlpha(0.5f);
    innerGroup->SetAlpha(0.4f);
    image->SetColor(Color(1, 1, 1, 0.5f));
    UiRenderer::Build();
    ASSERT_EQ(UiRenderer::quads().size(), 1u);
    // Outer 0.5 times Inner 0.4 times the image's own 0.5 gives 0.1.
    EXPECT_NEAR(UiRenderer::quads()[0].color.a, 0.1f, 1e-6f);

    outerGroup->SetAlpha(0.0f);
    UiRenderer::Build();
    EXPECT_TRUE(UiRenderer::quads().empty()) << "an invisible group draws nothing";
}

TEST_F(CanvasGroupTest, InteractableIsAndedDownTheHierarchy) {
    struct Case {
        bool outer, inner, ignoreParents, expected;
    } cases[] = {
        {true, true, false, true},
        {false, true, false, false},
        {true, false, false, false},
        {false, true, true, true},
    };
    // Each round sets all three flags, so nothing carries over from the case before. In the last
    // row Outer forbids interaction, but Inner ignores its parents and the result is true.
    for (const Case& c : cases) {
        outerGroup->SetInteractable(c.outer);
        innerGroup->SetInteractable(c.inner);
        innerGroup->SetIgnoreParentGroups(c.ignoreParents);
        EXPECT_EQ(CanvasGroup::AllowsInteraction(image->gameObject()), c.expected)
            << "outer " << c.outer << " inner " << c.inner << " ignore " << c.ignoreParents;
    }
}

TEST_F(CanvasGroupTest, NonInteractableGroupStopsButtonClicks) {
    EventSystem& system = MakeEventSystem();
    Button& button = image->gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    outerGroup->SetInteractable(false);
    system.ProcessPointer(At(50, 50, true));
    system.ProcessPointer(At(50, 50, false));
    EXPECT_EQ(clicks, 0);
    // The button's own flag is not touched here; the Disabled state comes purely from the group
    // two levels up.
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.currentSelectionState(), Selectable::SelectionState::Disabled);

    outerGroup->SetInteractable(true);
    system.ProcessPointer(At(50, 50, true));
    system.ProcessPointer(At(50, 50, false));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
