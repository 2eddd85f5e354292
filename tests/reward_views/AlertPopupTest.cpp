#include <gtest/gtest.h>

#include "ViewTestFixture.h"
#include "reward/views/AlertPopup.h"
#include "reward/views/ViewNames.h"

using Reward::AlertPopup;
using Reward::Args;
using Reward::ViewNames;

namespace {

class AlertPopupTest : public ViewTest {};

TEST_F(AlertPopupTest, SetsTitleAndMessageAndAnswersTheOpenerOnceOnOk) {
    struct Case {
        bool withTitle;
        std::string expectedTitle;
    } cases[] = {{true, "Oops"}, {false, "Notice"}};
    for (const Case& c : cases) {
        int answers = 0;
        auto args = Args::New();
        if (c.withTitle) args->Set(AlertPopup::kTitleKey, "Oops");
        args->Set(AlertPopup::kMessageKey, "No ad is ready");
        args->Callback = [&answers](Reward::ArgsPtr) { ++answers; };
        AlertPopup* popup = Open<AlertPopup>(ViewNames::Alert, args);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->titleLabel->text(), c.expectedTitle) << "without a title key the scene text stays";
        EXPECT_EQ(popup->messageLabel->text(), "No ad is ready");
        popup->okButton->onClick.Invoke();
        popup->okButton->onClick.Invoke();
        EXPECT_EQ(answers, 1) << "a second press while it closes answers nothing";
        EXPECT_FALSE(Reward::AppFacade::IsViewOpen(ViewNames::Alert));
        engine::Engine::StepFrames(2);
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(AlertPopupTest, OkWithoutACallbackJustCloses) {
    auto args = Args::New();
    args->Set(AlertPopup::kMessageKey, "Hello");
    AlertPopup* popup = Open<AlertPopup>(ViewNames::Alert, args);
    ASSERT_NE(popup, nullptr);
    popup->okButton->onClick.Invoke();
    EXPECT_FALSE(Reward::AppFacade::IsViewOpen(ViewNames::Alert));
}

}  // namespace
