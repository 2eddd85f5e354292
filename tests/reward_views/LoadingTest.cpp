#include "reward/views/Loading.h"

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/tweenlib/ValueTween.h"
#include "reward/views/ViewNames.h"

using Tolvane::View::Loading::Loading;

namespace {

class LoadingTest : public PopupTest {};

TEST_F(LoadingTest, SpinsWithoutEndAtTheGivenPaceAndStopsWhenClosed) {
    struct Case {
        bool withDuration;
        float expected;
    } cases[] = {{false, 5.f}, {true, 1.f}};
    for (const Case& c : cases) {
        auto args = Reward::Args::New();
        if (c.withDuration) args->Set(Loading::kDurationKey, 1.f);
        auto* view = Open<Loading>(Reward::ViewNames::Loading, args);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->duration, c.expected);
        StepSeconds(c.expected * 0.25f);
        const float z = view->loading->localEulerAngles().z;
        EXPECT_TRUE(z > 240.f && z < 290.f)
            << "about a quarter turn clockwise: " << z << ", duration " << c.expected;
        StepSeconds(c.expected * 1.f);
        EXPECT_GT(engine::tweenlib::Tweens::ActiveCount(), 0u) << "still spinning after a whole turn";
        view->Close();
        StepSeconds(0.1f);
        EXPECT_EQ(engine::tweenlib::Tweens::ActiveCount(), 0u);
    }
}

}  // namespace
