/*
 * Drives a WebViewPageView on top of a scripted TestWebView, so loading, messages, scripts,
 * touches and closing can be checked without a browser. The fixture gives the web view to the page
 * and keeps a plain pointer for playing the browser's side. Initialization stays pending until a
 * test completes it, so the usual order is Load, CompleteInitialize, then Show, and pointer input
 * has no effect before that last step.
 */
#include "engine/platform/WebViewPageView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TestWebView.h"
#include "engine/ui/WebViewMaterialView.h"

namespace {

using engine::MotionEvent;

class WebViewPageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // The frames and pointer positions below are worked out for this size, above all the
        // height of 800 used to flip y.
        engine::Screen::SetSize(400, 800);
        auto web = std::make_unique<engine::TestWebView>();
        // Keeps initialization pending until CompleteInitialize, so that a test can look at the
        // state in between.
        web->completeAtOnce = false;
        // Taken before the move, which leaves web null. The page owns the object from then on, so
        // this pointer must not be used once page is reset.
        webView = web.get();
        page = std::make_unique<engine::WebViewPageView>(std::move(web));
    }
    void TearDown() override {
        // The page goes first, while the engine state it was built in still exists.
        page.reset();
        engine::Engine::Reset();
        engine::Screen::Reset();
    }

    engine::TestWebView* webView = nullptr;
    std::unique_ptr<engine::WebViewPageView> page;
};

TEST_F(WebViewPageViewTest, TheFirstLoadMakesTheWebViewAtTheFrameAndShowsItsTexture) {
    page->SetFrame(engine::Rect(10, 20, 300, 500));
    page->Load("https://pages.example/wall");
    // The address is held back, not lost: it shows up in loadedUrls as soon as initialization
    // completes.
    EXPECT_TRUE(webView->loadedUrls.empty()) << "waits for the web view";
    ASSERT_TRUE(webView->initializePending());
    EXPECT_EQ(webView->width(), 300);
    EXPECT_EQ(webView->height(), 500);
    webView->CompleteInitialize();
    EXPECT_EQ(webView->loadedUrls, std::vector<std::string>{"https://pages.example/wall"});
    page->Load("https://pages.example/other");
    EXPECT_EQ(webView->loadedUrls.size(), 2u) << "later loads go straight to the page";
    // The panel is still inactive here, so the lookup has to reach a component on a hidden object.
    auto* shown = page->panel()->GetComponentInChildren<engine::WebViewMaterialView>(true);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->texture(), webView->texture());
    EXPECT_FALSE(page->panel()->activeSelf()) << "hidden until shown";
    page->Show(false, false, 0.4f);
    EXPECT_TRUE(page->panel()->activeSelf());
}

TEST_F(WebViewPageViewTest, PageMessagesScriptsAndFailuresReachTheCaller) {
    page->Load("https://pages.example/wall");
    webView->CompleteInitialize();
    std::vector<engine::PageMessage> messages;
    page->messageReceived.Add([&](const engine::PageMessage& m) { messages.push_back(m); });
    int failures = 0;
    page->pageFailed.Add([&](int, const std::string&) { ++failures; });

    // Splits into the kind "cash" and one argument, cb = onCash. The page address checked below
    // comes from the load, not from the message.
    webView->InjectMessage("ringfall://cash?cb=onCash");
    webView->InjectMessage("ringfall://bad kind!");
    ASSERT_EQ(messages.size(), 1u) << "a malformed message is dropped";
    EXPECT_EQ(messages[0].kind, "cash");
    EXPECT_EQ(messages[0].args.at("cb"), "onCash");
    EXPECT_EQ(messages[0].pageUrl, "https://pages.example/wall");

    std::vector<engine::PageScriptResult> results;
    // Both scripts are pending at once and share a callback, so results holds the answers in the
    // order they are given: the success with its data, then the failure.
    for (int i = 0; i < 2; ++i)
        page->RunScript("f()", [&](const engine::PageScriptResult& r) { results.push_back(r); });
    webView->AnswerScript(true, "42");
    webView->AnswerScript(false, "ReferenceError");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].code, engine::IPageView::kScriptOk);
    EXPECT_EQ(results[0].data, "42");
    EXPECT_NE(results[1].code, engine::IPageView::kScriptOk);

    webView->InjectProgress({engine::WebViewLoadState::Failed, 0, "https://pages.example/wall"});
    EXPECT_EQ(failures, 1);
}

TEST_F(WebViewPageViewTest, ThePointerReachesTheShownPageInItsOwnPixels) {
    page->SetFrame(engine::Rect(0, 100, 400, 600));  // from the top left
    page->Load("https://pages.example/wall");
    webView->CompleteInitialize();
    // A press on a hidden page must not be passed on.
    page->OnPointer(true, true, false, 50, 500);
    EXPECT_TRUE(webView->touches().empty()) << "hidden";
    page->Show(false, false, 0);
    struct Step {
        bool down, held, up;
        float x, y;
    };
    // Screen pixels from the bottom left: y 500 is 300 from the top, 200 into the frame.
    const Step steps[] = {{true, true, false, 50, 500},
                          {false, true, false, 60, 480},
                          {false, true, false, 60, 480},
                          {false, false, true, 60, 480},
                          {true, true, false, 50, 750}};  // above the frame: not the page's
    for (const Step& s : steps) page->OnPointer(s.down, s.held, s.up, s.x, s.y);
    const auto touches = webView->touches();
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].action, MotionEvent::kDown);
    EXPECT_FLOAT_EQ(touches[0].x, 50);
    EXPECT_FLOAT_EQ(touches[0].y, 200);
    EXPECT_EQ(touches[1].action, MotionEvent::kMove);
    EXPECT_FLOAT_EQ(touches[1].y, 220);
    EXPECT_EQ(touches[2].action, MotionEvent::kUp);
}

TEST_F(WebViewPageViewTest, EscapeHidesOnlyWhenTheOwnerAgrees) {
    page->Load("https://pages.example/wall");
    webView->CompleteInitialize();
    page->Show(false, false, 0);
    bool allow = false;
    // Captures allow by reference, so one handler can first refuse and then agree.
    page->closeRequested = [&] { return allow; };
    page->OnEscape();
    EXPECT_TRUE(page->visible());
    allow = true;
    page->OnEscape();
    EXPECT_FALSE(page->visible());
}

TEST_F(WebViewPageViewTest, AViewGoneBeforeItsWebViewStartsIsLeftAlone) {
    page->Load("https://pages.example/wall");
    page.reset();
    // Initialization was still pending when the page went away. The frame gives any leftover work
    // a chance to run, and it must not create the page's object.
    engine::Engine::StepFrames(1);
    EXPECT_EQ(engine::GameObject::Find(engine::WebViewPageView::kObjectName), nullptr);
}

}  // namespace
