// Runs once the engine's UI and render components exist; until then it builds to nothing.
#include <gtest/gtest.h>

#include "tests/tween/TweenFixture.h"
#include "tween/TweenExtensions.h"

using namespace Kestrune;
using tween_test::TweenFixture;

namespace {

class VisualTweenTest : public TweenFixture {};

// The colour is changed halfway through the fade. A tween that wrote back the whole starting
// colour would return green to 1, so the check on g is the telling one; r is 1 either way.
TEST_F(VisualTweenTest, FadeWritesOnlyTheAlpha) {
    auto& text = engine::GameObject::Create("Text").AddComponent<engine::Text>();
    text.SetColor(engine::Color(1, 1, 1, 1));
    TweenExtensions::DOFade(text, 0.0f, 0.5f);
    Frames(1);
    // Passes on the alpha the tween has reached, so this write changes green and blue alone.
    text.SetColor(engine::Color(1, 0, 0, text.color().a));
    Frames(3);
    EXPECT_EQ(text.color().r, 1.0f);
    EXPECT_EQ(text.color().g, 0.0f);
    EXPECT_EQ(text.color().a, 0.0f);
}

TEST_F(VisualTweenTest, FontSizeTruncatesTowardZeroAndEndsExactly) {
    auto& text = engine::GameObject::Create("Text").AddComponent<engine::Text>();
    text.SetFontSize(10);
    // A linear step gives 10 + 3 * i/8: 3/8 makes 11.125 and shows 11, while 5/8 makes 11.875 and
    // still shows 11.
    TweenExtensions::DOFontSize(text, 13, 1.0f);
    // Progress 1/8 ... 7/8 of 10 -> 13.
    const int expected[] = {10, 10, 11, 11, 11, 12, 12, 13};
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        EXPECT_EQ(text.fontSize(), expected[i]) << "step " << i + 1;
    }
}

TEST_F(VisualTweenTest, DestroyingTheCameraEndsItsLensCase) {
    auto& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    int completed = 0;
    TweenExtensions::DOFieldOfView(camera, 30.0f, 0.5f)->OnComplete([&] { ++completed; });
    engine::Object::Destroy(&camera.gameObject());
    // Five steps run past the 0.5 s duration.
    Frames(5);
    EXPECT_EQ(completed, 0);
}

TEST_F(VisualTweenTest, BuildsWithWhicheverComponentsExist) {
    SUCCEED();
}

}  // namespace
