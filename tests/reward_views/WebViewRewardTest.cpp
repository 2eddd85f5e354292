/*
 * Drives the reward popup that shows a web page and offers a single and a double claim.
 * PageRequest builds the arguments and OpenPage shows the view; the tests then move engine time,
 * call the claim methods directly and read the outcome from the wallet, the recorded ad commands,
 * the popup's answers and the test web views. Those records outlast a view, so tests that open
 * several views in a loop clear what they count between rounds.
 */
#include "reward/views/WebViewReward.h"

#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/platform/TestWebView.h"
#include "reward/base/BaseEventNames.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RewardKeys.h"
#include "reward/views/ViewNames.h"

using Reward::PlayerWallet;
using Reward::ViewNames;
using Reward::WebViewReward;

namespace {

constexpr const char* kPage = "https://rewards.example/page";

class WebViewRewardTest : public PopupTest {
protected:
    Reward::ArgsPtr PageRequest(double factor, const std::string& page = kPage) {
        Reward::ArgsPtr args = Request(factor, Reward::RewardKeys::kSourcePanelRing);
        args->Set(Reward::RewardKeys::kPopType, page);
        return args;
    }
    WebViewReward* OpenPage(Reward::ArgsPtr args) { return Open<WebViewReward>(ViewNames::WebViewReward, args); }

    engine::TestWebViewFactory webViews;
};

TEST_F(WebViewRewardTest, BothClaimsStayLockedForTheCountDownWhichReadsFiveToOne) {
    WebViewReward* view = OpenPage(PageRequest(1.25));
    ASSERT_NE(view, nullptr);
    std::vector<std::string> seen;
    // Read in the middle of each second.
    engine::Engine::StepSeconds(0.5);
    // The checks fall at 0.5, 1.5, 2.5, 3.5 and 4.5 s, away from the changes on whole seconds. The
    // last step ends at 5.5 s, past the count-down of 5 s.
    for (int second = 0; second < 5; ++second) {
        seen.push_back(view->countdownLabel->text());
        EXPECT_FALSE(view->claimButton->IsInteractable()) << "single claim at second " << second;
        EXPECT_FALSE(view->doubleButton->IsInteractable()) << "double claim at second " << second;
        // Both claims are called directly as well, because a disabled button does not stop a call
        // to the method; the empty request list below shows they did nothing.
        view->GetOne();
        view->GetDouble();
        engine::Engine::StepSeconds(1.0);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"5s", "4s", "3s", "2s", "1s"}));
    EXPECT_TRUE(ScriptedAdCommand::requests.empty()) << "no claim before the count-down ends";
    EXPECT_EQ(view->countdownLabel->text(), WebViewReward::kReadyText);
    EXPECT_TRUE(view->claimButton->IsInteractable());
    EXPECT_TRUE(view->doubleButton->IsInteractable());
    EXPECT_FLOAT_EQ(view->singleAmountLabel->Value(), 1.25f);
    EXPECT_FLOAT_EQ(view->doubleAmountLabel->Value(), 2.5f);
}

TEST_F(WebViewRewardTest, EachClaimCreditsItsMultipleOnceAfterTheViewIsGone) {
    struct Case {
        const char* name;
        bool twice;
        bool adFails;
        double credited;
    };
    const Case cases[] = {
        {"single claim behind an interstitial", false, false, 0.6},
        {"double claim behind a rewarded ad", true, false, 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the wallet and both records start from zero again;
        // otherwise the counts of 1 below would fail on the second case.
        PlayerWallet::SetCash(0.f);
        answers.clear();
        ScriptedAdCommand::requests.clear();
        WebViewReward* view = OpenPage(PageRequest(0.6));
        ASSERT_NE(view, nullptr);
        engine::Engine::StepSeconds(5.2);
        c.twice ? view->GetDouble() : view->GetOne();
        // The same claim is made twice in a row, and the single recorded request shows that the
        // second call is ignored.
        c.twice ? view->GetDouble() : view->GetOne();
        ASSERT_EQ(ScriptedAdCommand::requests.size(), 1u) << "one claim per popup";
        EXPECT_EQ(ScriptedAdCommand::requests[0].command,
                  c.twice ? Reward::BaseEventNames::ShowRewarded : Reward::BaseEventNames::ShowInterstitial);
        EXPECT_TRUE(ScriptedAdCommand::requests[0].flag);
        StepSeconds(1.5f);
        EXPECT_FALSE(Reward::AppFacade::IsViewOpen(ViewNames::WebViewReward));
        // Neither 0.6 nor 1.2 has an exact float form, hence the small tolerance.
        EXPECT_NEAR(PlayerWallet::Cash(), c.credited, 1e-6);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_NEAR(answers[0]->Get<double>(Reward::RewardKeys::kCredited), c.credited, 1e-6);
    }
}

TEST_F(WebViewRewardTest, AFailedRewardedAdLeavesThePopupOpenAndTheClaimsLive) {
    WebViewReward* view = OpenPage(PageRequest(0.5));
    ASSERT_NE(view, nullptr);
    engine::Engine::StepSeconds(5.2);
    ScriptedAdCommand::fail = true;
    view->GetDouble();
    StepSeconds(0.2f);
    ASSERT_TRUE(Reward::AppFacade::IsViewOpen(ViewNames::WebViewReward));
    // The failed claim has to give back what it took: multiplier at 0 again and the button live,
    // so the player can still claim.
    EXPECT_EQ(view->multiplier, 0);
    EXPECT_TRUE(view->claimButton->IsInteractable());
    EXPECT_TRUE(answers.empty());
}

TEST_F(WebViewRewardTest, ClosedWithoutAClaimCreditsNothingAndAnswersOnce) {
    WebViewReward* view = OpenPage(PageRequest(0.5));
    ASSERT_NE(view, nullptr);
    view->Close();
    StepSeconds(1.5f);
    EXPECT_EQ(PlayerWallet::Cash(), 0.f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->Get<double>(Reward::RewardKeys::kCredited), 0.0);
}

TEST_F(WebViewRewardTest, LoadsOnlyAnHttpPageAndShowsItOnceLoaded) {
    struct Case {
        const char* page;
        bool loads;
    };
    const Case cases[] = {{kPage, true}, {"http://rewards.example/page", true},
                          {"javascript:alert(1)", false}, {"file:///etc/passwd", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        webViews.made.clear();
        WebViewReward* view = OpenPage(PageRequest(0.5, c.page));
        ASSERT_NE(view, nullptr);
        engine::Engine::StepFrames(2);
        // A web view is made for refused addresses too; what they must not do is reach loadedUrls.
        ASSERT_EQ(webViews.made.size(), 1u);
        engine::TestWebView* web = webViews.made[0];
        EXPECT_EQ(web->loadedUrls, c.loads ? std::vector<std::string>{c.page} : std::vector<std::string>{});
        if (c.loads) {
            EXPECT_FALSE(view->pageReadyGroup->activeSelf()) << "hidden until the page has loaded";
            web->InjectProgress({engine::WebViewLoadState::Started, 0.f, c.page});
            EXPECT_TRUE(view->loadingIndicator->activeSelf());
            web->InjectProgress({engine::WebViewLoadState::Finished, 1.f, c.page});
            EXPECT_FALSE(view->loadingIndicator->activeSelf());
            EXPECT_TRUE(view->pageReadyGroup->activeSelf());
        }
        view->Close();
        // The closed popup gets a second to go away before the next round opens the same view
        // name.
        StepSeconds(1.f);
    }
}

TEST_F(WebViewRewardTest, AViewClosedWhileItsWebViewStartsLoadsNothing) {
    // Set before the popup opens, so that its web view is left halfway through starting.
    webViews.completeAtOnce = false;
    WebViewReward* view = OpenPage(PageRequest(0.5));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(webViews.made.size(), 1u);
    engine::TestWebView* web = webViews.made[0];
    ASSERT_TRUE(web->initializePending());
    view->Close();
    // The start succeeds after the close, which is the late callback that must not load the page.
    web->CompleteInitialize(true);
    StepSeconds(0.5f);
    EXPECT_TRUE(web->loadedUrls.empty());
    EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
