#include <gtest/gtest.h>

#include "ViewTestFixture.h"
#include "engine/platform/Application.h"
#include "reward/views/Setting.h"
#include "reward/views/ViewNames.h"

using Reward::Setting;
using Reward::ViewNames;

namespace {

class SettingTest : public ViewTest {
protected:
    // Taps the version button `taps` times, `gap` seconds apart.
    static void Tap(Setting& view, int taps, double gap) {
        for (int i = 0; i < taps; ++i) {
            if (i) engine::Engine::StepSeconds(gap);
            if (Reward::AppFacade::IsViewOpen(ViewNames::Setting)) view.versionButton->onClick.Invoke();
        }
    }
};

TEST_F(SettingTest, ShowsTheVersionAndOpensTheInfoPageFromBothButtons) {
    Setting* view = Open<Setting>(ViewNames::Setting);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->version->text(), Setting::kVersionPrefix + engine::Application::version());
    for (engine::Button* button : {view->openButtonA.get(), view->openButtonB.get()}) {
        button->onClick.Invoke();
        EXPECT_TRUE(Reward::AppFacade::IsViewOpen(ViewNames::Info));
        Reward::AppFacade::CloseView(ViewNames::Info);
        engine::Engine::StepFrames(2);
    }
    view->closeButton->onClick.Invoke();
    EXPECT_FALSE(Reward::AppFacade::IsViewOpen(ViewNames::Setting));
}

TEST_F(SettingTest, FourQuickTapsOpenTheHiddenDoorAndSlowOnesNever) {
    struct Case {
        int taps;
        double gap;
        bool opens;
    } cases[] = {{4, 0.3, true}, {4, 0.4, false}, {5, 0.4, false}, {3, 0.1, false}};
    for (const Case& c : cases) {
        Setting* view = Open<Setting>(ViewNames::Setting);
        ASSERT_NE(view, nullptr);
        Tap(*view, c.taps, c.gap);
        EXPECT_EQ(Reward::AppFacade::IsViewOpen(ViewNames::DebugBoard), c.opens)
            << c.taps << " taps " << c.gap << " s apart";
        EXPECT_EQ(Reward::AppFacade::IsViewOpen(ViewNames::Setting), !c.opens);
        Reward::AppFacade::CloseView(ViewNames::Setting);
        Reward::AppFacade::CloseView(ViewNames::DebugBoard);
        engine::Engine::StepFrames(2);
    }
}

}  // namespace
