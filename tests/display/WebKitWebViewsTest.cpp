// Real pages in the real engine: these need a display server (scripts/test-display runs them
// under xvfb-run) and are not part of the default test run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "app/GameScene.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/webkit/WebKitWebViews.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WebView.h"
#include "engine/platform/WebViewPageView.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawBridge.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/RewardHooks.h"
#include "reward/base/AppFacade.h"
#include "reward/base/AppRootTemplate.h"
#include "reward/base/CanvasWebView.h"
#include "reward/base/CanvasWebViewTouchCtrl.h"
#include "reward/base/RaycastPass.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/RemoteConfigModule.h"
#include "reward/core/RewardKeys.h"
#include "reward/core/WebBridge.h"
#include "reward/views/RewardViews.h"
#include "reward/views/ViewNames.h"
#include "reward/views/WebViewReward.h"
#include "support/FrameStepping.h"
#include "support/OperatorService.h"
#include "support/TempDir.h"
#include "tween/Tween.h"
#include "ui/AudioController.h"

namespace {

using engine::ConsoleMessage;
using engine::WebViewLoadState;

// The test page's background, #2a6fdb.
bool IsPageBlue(const engine::Color32& c) {
    // Allows each channel to be off by up to 7, so red may be 35 to 49 around 42. Alpha is not
    // looked at.
    return std::abs(c.r - 0x2a) < 8 && std::abs(c.g - 0x6f) < 8 && std::abs(c.b - 0xdb) < 8;
}

// Gives each test a real window back end, a local page server and recorders for what the views
// report. Page events arrive only while the engine is stepped, so tests wait with StepUntil
// instead of checking right after a call.
class WebKitWebViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        // Skipping here leaves out the test body, but TearDown still runs. It must therefore cope
        // with a backend that was never created and an empty list of views.
        if (!display || !*display) GTEST_SKIP() << "needs a display server: run scripts/test-display";
        engine::Engine::Reset();
        engine::WindowOptions options;
        options.width = 360;
        options.height = 640;
        // Without a window the test should fail at Open, not go on with a back end that shows
        // nothing.
        options.fallBackToHeadless = false;
        // Only the screenshot test runs the loop: three frames, the last one written out.
        options.frames = 3;
        options.screenshotPath = shotDir / "page-over-game.png";
        backend = std::make_unique<engine::SdlBackend>(options);
        ASSERT_TRUE(backend->Open());
        ASSERT_TRUE(engine::WebKitWebViews::installed()) << "the window back end installs the browser engine";
        // std::to_string follows the C locale. If starting the browser engine had switched it to
        // one with a decimal comma, this would give "1,500000" and number formatting would change
        // across the program.
        EXPECT_EQ(std::to_string(1.5), "1.500000") << "the program's locale is left alone";
        ASSERT_TRUE(service.Running()) << service.Error();
    }
    // Views go first, while the engine and the window back end they were made under still exist,
    // and the back end goes last.
    void TearDown() override {
        views.clear();
        engine::Engine::Reset();
        backend.reset();
    }

    std::string PageUrl(const std::string& name = "web-view-test.html") const {
        return service.BaseUrl() + test::OperatorService::kPagesPath + name;
    }

    // A view that records what it reports.
    engine::IWebView& MakeView(int width = 320, int height = 240) {
        // The recorders are connected before Initialize, so nothing reported during set-up is
        // lost. The returned reference stays valid when more views are added, because the vector
        // holds pointers and not the views themselves. All views of a test write to the same three
        // lists.
        views.push_back(engine::WebViews::Create());
        engine::IWebView& view = *views.back();
        view.loadProgressChanged.Add(
            [this](const engine::WebViewLoadProgress& p) { states.push_back(p.state); });
        view.consoleMessageLogged.Add([this](const ConsoleMessage& m) { consoles.push_back(m); });
        view.messageEmitted.Add([this](const std::string& m) { messages.push_back(m); });
        bool ready = false;
        view.Initialize(width, height, [&ready](bool ok) { ready = ok; });
        // A set-up that reports false leaves ready unset, so it ends in the same time-out as one
        // that never reports. EXPECT is used because ASSERT needs a function that returns nothing.
        EXPECT_TRUE(test::StepUntil([&] { return ready; }, 10)) << "set-up reported";
        return view;
    }

    // Compares the whole message, so "answer wrong: forged" is not found by asking for a part of
    // it.
    bool Logged(const std::string& text) const {
        for (const ConsoleMessage& m : consoles)
            if (m.message == text) return true;
        return false;
    }

    // Runs a script and waits for its result.
    std::pair<bool, std::string> Evaluate(engine::IWebView& view, const std::string& script) {
        // The result comes through a callback during a later step, so the engine is stepped until
        // it has arrived. If none comes within the limit, the check fails and the caller gets
        // false with an empty text.
        bool answered = false;
        std::pair<bool, std::string> out;
        view.EvaluateJavaScript(script, [&](bool ok, const std::string& result) {
            answered = true;
            out = {ok, result};
        });
        EXPECT_TRUE(test::StepUntil([&] { return answered; }, 10)) << script;
        return out;
    }

    test::TempDir shotDir;
    std::unique_ptr<engine::SdlBackend> backend;
    test::OperatorService service;
    // The callbacks of these views write to the lists declared below, which are destroyed before
    // this member. TearDown empties it earlier, while those lists still exist.
    std::vector<std::unique_ptr<engine::IWebView>> views;
    std::vector<WebViewLoadState> states;
    std::vector<ConsoleMessage> consoles;
    std::vector<std::string> messages;
};

TEST_F(WebKitWebViewsTest, APageLoadsTalksToTheProgramAndIsDrawnIntoItsTexture) {
    engine::IWebView& view = MakeView();
    view.LoadUrl(PageUrl());
    // The console line and the message travel separately and may come in either order, so both are
    // waited for.
    ASSERT_TRUE(test::StepUntil([&] { return Logged("page ready") && !messages.empty(); }, 20))
        << "console lines: " << consoles.size();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), WebViewLoadState::Started);
    EXPECT_NE(std::find(states.begin(), states.end(), WebViewLoadState::Finished), states.end());
    EXPECT_EQ(std::find(states.begin(), states.end(), WebViewLoadState::Failed), states.end());
    const auto ready = std::find_if(consoles.begin(), consoles.end(),
                                    [](const ConsoleMessage& m) { return m.message == "page ready"; });
    EXPECT_NE(ready->source.find("web-view-test.html"), std::string::npos) << ready->source;
    EXPECT_GT(ready->line, 0);

    // The page message arrives as it was written and is never loaded as a page.
    const std::string prefix = std::string(engine::WebViews::kMessageScheme) + "://echo?token=";
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // "starts with" test.
    ASSERT_EQ(messages.at(0).rfind(prefix, 0), 0u) << messages.at(0);
    const std::string rest = messages[0].substr(prefix.size());
    // Takes the token up to the next parameter. When there is no '&', find gives npos and the
    // whole rest is the token.
    const std::string token = rest.substr(0, rest.find('&'));
    // Following the message address as a link would have changed the location. Results come back
    // as JSON, so the expected address is dumped too, to gain the same quotes.
    EXPECT_EQ(Evaluate(view, "location.href").second, nlohmann::json(PageUrl()).dump());

    // The answer goes back as script; the page checks it and says so.
    view.ExecuteJavaScript("window.onProgramAnswer(" + nlohmann::json(token).dump() + ")");
    ASSERT_TRUE(test::StepUntil([&] { return Logged("answer ok"); }, 10));
    view.ExecuteJavaScript("window.onProgramAnswer('forged')");
    ASSERT_TRUE(test::StepUntil([&] { return Logged("answer wrong: forged"); }, 10));

    struct Case {
        const char* script;
        bool ok;
        const char* result;
    };
    // Results are JSON text: a string keeps its quotes, and undefined is a success with an empty
    // result. A thrown error is reported as not ok, and its text is not compared.
    const Case cases[] = {{"6 * 7", true, "42"},
                          {"document.title", true, "\"Web view test\""},
                          {"({a: [1, 'b']})", true, R"({"a":[1,"b"]})"},
                          {"undefined", true, ""},
                          {"throw new Error('boom')", false, ""}};
    for (const Case& c : cases) {
        const auto [ok, result] = Evaluate(view, c.script);
        EXPECT_EQ(ok, c.ok) << c.script;
        if (c.ok) {
            EXPECT_EQ(result, c.result) << c.script;
        }
    }

    const std::shared_ptr<engine::Texture2D> texture = view.texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 320);
    EXPECT_EQ(texture->height(), 240);
    // The page may be loaded before its picture has reached the texture, so the pixel is polled.
    EXPECT_TRUE(test::StepUntil([&] { return IsPageBlue(texture->GetPixel32(300, 20)); }, 10))
        << "the page's background reaches the texture";

    // Touches are in the view's pixels, origin top left, as the page sees them.
    view.DispatchTouch({engine::MotionEvent::kDown, 50, 60});
    view.DispatchTouch({engine::MotionEvent::kUp, 50, 60});
    EXPECT_TRUE(test::StepUntil([&] { return Logged("click 50 60"); }, 10));
    view.DispatchTouch({engine::MotionEvent::kDown, 70, 80});
    view.DispatchTouch({engine::MotionEvent::kCancel, 70, 80});
    // That no click comes can only be shown by giving it time to come. The "down" line checked
    // next proves that the touch did reach the page, so the missing click is not just a lost
    // gesture.
    test::StepFor(0.5);
    EXPECT_TRUE(Logged("down 70 80"));
    EXPECT_FALSE(Logged("click 70 80")) << "a cancelled gesture clicks nothing";
}

TEST_F(WebKitWebViewsTest, OnlyWebPagesLoad) {
    engine::IWebView& view = MakeView();
    engine::Debug::Capture capture;
    view.LoadUrl("file:///etc/hostname");
    ASSERT_TRUE(test::StepUntil([&] { return !states.empty(); }, 5));
    // The list holds Failed alone, without a Started before it, so the address was turned away
    // before any loading began.
    EXPECT_EQ(states, std::vector<WebViewLoadState>{WebViewLoadState::Failed}) << "refused before loading";

    states.clear();
    view.LoadUrl(PageUrl());
    ASSERT_TRUE(test::StepUntil([&] { return Logged("page ready"); }, 20));
    // WebKit itself keeps a web page from file addresses; the rest is refused here.
    for (const char* target : {"file:///etc/hostname", "data:text/html,<p>x</p>", "ftp://127.0.0.1/x"}) {
        // The page's own script starts the navigation here, a different way in than LoadUrl.
        // Dumping the target as JSON gives a quoted and escaped script string.
        view.ExecuteJavaScript(std::string("location.href = ") + nlohmann::json(target).dump());
        test::StepFor(0.3);
        EXPECT_EQ(Evaluate(view, "location.href").second, nlohmann::json(PageUrl()).dump()) << target;
    }
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "refused a navigation to 'data:text/html"));

    // A page that is not there fails, with no page of WebKit's own shown as finished.
    states.clear();
    view.LoadUrl(service.BaseUrl() + "/pages/missing.html");
    // Stops at the first state that ends a load, good or bad, so the check below tells which one
    // it was instead of running into the time limit.
    ASSERT_TRUE(test::StepUntil(
        [&] {
            return !states.empty() && states.back() != WebViewLoadState::Started &&
                   states.back() != WebViewLoadState::Updated;
        },
        10));
    // An HTTP 404 is still a page: WebKit shows what the server sent.
    EXPECT_EQ(states.back(), WebViewLoadState::Finished);
    // A server that is gone.
    std::string closed;
    {
        // Started only to get a real local address, and gone at the end of the block, so nothing
        // should answer there any more.
        test::OperatorService gone;
        closed = gone.BaseUrl() + "/";
    }
    states.clear();
    view.LoadUrl(closed);
    ASSERT_TRUE(
        test::StepUntil([&] { return !states.empty() && states.back() == WebViewLoadState::Failed; }, 10));
}

// Lays a 240 by 320 page over a red backdrop in the 360 by 640 window, sends it a touch and then
// looks at a real screenshot. This covers layout, touch conversion and drawing order together.
TEST_F(WebKitWebViewsTest, ThePageHostShowsThePageOverTheGameInTheWindow) {
    engine::CanvasDrawBridge::Install();
    engine::GameObject& canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    // A red backdrop standing in for the game, and the page over its middle.
    engine::GameObject& backdrop =
        engine::GameObject::Create<engine::RectTransform>("Game", &canvasObject.transform());
    auto& backdropRect = static_cast<engine::RectTransform&>(backdrop.transform());
    backdropRect.SetAnchorMin(engine::Vector2::zero);
    backdropRect.SetAnchorMax(engine::Vector2::one);
    backdropRect.SetSizeDelta(engine::Vector2::zero);
    backdrop.AddComponent<engine::Image>().SetColor(engine::Color(1, 0, 0, 1));
    engine::GameObject& page =
        engine::GameObject::Create<engine::RectTransform>("Page", &canvasObject.transform());
    auto& pageRect = static_cast<engine::RectTransform&>(page.transform());
    // Anchors and pivot at zero put the page's lower left corner at (60, 160) from the window's
    // lower left. It covers x from 60 to 300 and y from 160 to 480, counted upwards.
    pageRect.SetAnchorMin(engine::Vector2::zero);
    pageRect.SetAnchorMax(engine::Vector2::zero);
    pageRect.SetPivot(engine::Vector2::zero);
    pageRect.SetSizeDelta(engine::Vector2(240, 320));
    pageRect.SetAnchoredPosition(engine::Vector2(60, 160));
    auto& host = page.AddComponent<Reward::CanvasWebView>();
    page.AddComponent<Reward::RaycastPass>();
    // The host creates its own view, which the fixture's recorders are not connected to. Its
    // console lines are therefore passed on to the log, where the capture finds them with "[web
    // page]" in front.
    host.logConsoleMessages = true;
    host.initialUrl = PageUrl();
    engine::Debug::Capture capture;
    engine::Engine::Step(1.0 / 60);
    host.Initialize();
    ASSERT_TRUE(test::StepUntil([&] { return capture.Contains("[web page] page ready"); }, 20));
    ASSERT_NE(host.WebView(), nullptr);
    const auto texture = host.WebView()->texture();
    // Has to be true before Run, which draws only three frames and might otherwise take the
    // picture of a page not yet painted.
    ASSERT_TRUE(test::StepUntil([&] { return IsPageBlue(texture->GetPixel32(200, 10)); }, 10));

    // A touch of the window goes through the page host's touch routing into the page, in its pixels:
    // the page's top left is at (60, 640 - 480) from the window's top left.
    Reward::CanvasWebViewTouchCtrl::Instance()->uiCamera = canvasObject.GetComponent<engine::Canvas>();
    Reward::CanvasWebViewTouchCtrl::Instance()->InstallTouchListener();
    engine::Engine::StepFrames(1);
    auto* device = dynamic_cast<engine::DesktopDeviceServices*>(&engine::DeviceServices::Get());
    ASSERT_NE(device, nullptr);
    // Window pixels from the top left: 110 - 60 = 50 and 200 - 160 = 40, the point the page must
    // report.
    device->FeedTouch({engine::MotionEvent::kDown, 110, 200});
    device->FeedTouch({engine::MotionEvent::kUp, 110, 200});
    EXPECT_TRUE(test::StepUntil([&] { return capture.Contains("[web page] click 50 40"); }, 10));

    ASSERT_EQ(backend->Run(), engine::WindowExit::Ok);
    int width = 0, height = 0;
    std::vector<engine::Color32> pixels;
    ASSERT_TRUE(engine::Texture2D::Decode(shotDir / "page-over-game.png", width, height, pixels));
    ASSERT_EQ(width, 360);
    // Rows from the bottom, as the UI places things.
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; };
    EXPECT_TRUE(IsPageBlue(at(180, 300))) << "the page over its rectangle";
    const engine::Color32 outside = at(20, 20);
    EXPECT_GT(outside.r, 200) << "the game around it";
    EXPECT_LT(outside.b, 50);
}

TEST_F(WebKitWebViewsTest, ARewardPageTalksToTheBridgeAndGetsNothingForCraftedMessages) {
    // Keeps the preferences in memory, so the cash set below does not go into a real store. The
    // store is taken out again at the end because it is global to the process.
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    Reward::AppFacade::Reset();
    Reward::RemoteConfigModule::ResetStatics();
    Reward::AppFacade::RegisterModule<Reward::PlayerWallet>();
    Reward::AppFacade::RegisterModule<Reward::RemoteConfigModule>();
    Reward::PlayerWallet::SetCash(1.5f);
    auto& bridge = Reward::AppFacade::Instance()->AddComponent<Reward::WebBridge>();
    bridge.OpenPage(PageUrl("bridge-test.html"), nullptr);
    auto* page = dynamic_cast<engine::WebViewPageView*>(bridge.pageView());
    ASSERT_NE(page, nullptr) << "the window's page view is the browser engine's";
    // The bridge makes this view itself, so the recorder can only be connected after OpenPage. No
    // frame is stepped in between, and the page's lines are collected from the first wait on.
    page->webView()->consoleMessageLogged.Add([this](const ConsoleMessage& m) { consoles.push_back(m); });
    ASSERT_TRUE(test::StepUntil([&] { return Logged("bridge cash ok 1.5"); }, 20)) << "the bridge's answer";
    // The good answer alone does not show that the crafted messages were dealt with; the extra
    // time lets a wrongly accepted one show itself before the checks.
    test::StepFor(0.3);
    EXPECT_FALSE(Logged("crafted callback ran"));
    EXPECT_FALSE(Logged("bridge cash wrong"));
    EXPECT_FLOAT_EQ(Reward::PlayerWallet::Cash(), 1.5f) << "no crafted amount is credited";
    bridge.ClosePage();
    engine::Engine::StepFrames(2);
    Reward::AppFacade::Reset();
    engine::PlayerPrefs::SetStore(nullptr);
}

TEST_F(WebKitWebViewsTest, TheRewardPagePopupShowsThePageOverTheGame) {
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    // These classes keep static state that lives as long as the process, so what earlier tests
    // left there is cleared before the game scene is loaded.
    Kestrune::Tween::ResetStatics();
    Kestrune::AdsManager::ResetStatics();
    Kestrune::RewardHooks::ResetHandlers();
    Kestrune::AudioController::ResetStatics();
    Reward::AppFacade::Reset();
    engine::CanvasDrawBridge::Install();
    Ringfall::RegisterGameScene();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(Ringfall::kGameScene));
    Reward::AppFacade::RegisterModule<Reward::PlayerWallet>();
    Reward::RewardViews::RegisterTemplates();
    Reward::AppRootTemplate::Create();
    engine::Engine::StepFrames(2);

    auto request = Reward::Args::New();
    request->Set(Reward::RewardKeys::kSource, std::string("float"));
    request->Set(Reward::RewardKeys::kFactor, 0.5f);
    // The address of the page to show travels in the request under this key.
    request->Set(Reward::RewardKeys::kPopType, PageUrl());
    request->Callback = [](Reward::ArgsPtr) {};
    Reward::AppFacade::ShowView(Reward::ViewNames::WebViewReward, request);
    engine::Engine::StepFrames(2);
    auto* popup =
        dynamic_cast<Reward::WebViewReward*>(Reward::AppFacade::FindView(Reward::ViewNames::WebViewReward));
    ASSERT_NE(popup, nullptr);
    // The popup gets its host and the host its web view over several frames, so both pointers are
    // tested before they are used.
    ASSERT_TRUE(test::StepUntil([&] { return popup->host && popup->host->WebView(); }, 10));
    Reward::CanvasWebView& host = *popup->host;
    const auto texture = host.WebView()->texture();
    // The popup switches this group on when its page has finished. The texture is checked
    // separately after that, since Run again draws only three frames.
    ASSERT_TRUE(test::StepUntil([&] { return popup->pageReadyGroup->activeSelf(); }, 20))
        << "the page finished";
    ASSERT_TRUE(
        test::StepUntil([&] { return IsPageBlue(texture->GetPixel32(texture->width() / 2, 10)); }, 10));

    ASSERT_EQ(backend->Run(), engine::WindowExit::Ok);
    int width = 0, height = 0;
    std::vector<engine::Color32> pixels;
    ASSERT_TRUE(engine::Texture2D::Decode(shotDir / "page-over-game.png", width, height, pixels));
    // Kept beside the build, to be looked at.
    std::error_code ignored;
    // The error code form does not throw, and the code is not looked at: a copy that fails must
    // not fail the test.
    std::filesystem::copy_file(shotDir / "page-over-game.png",
                               std::filesystem::path(RINGFALL_BINARY_DIR) / "reward-page-popup.png",
                               std::filesystem::copy_options::overwrite_existing, ignored);
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; };
    // The host's rectangle is from the top left; the picture's rows from the bottom.
    const engine::Rect rect = host.ScreenRect();
    const int centreX = static_cast<int>(rect.x + rect.width / 2);
    // Turns a distance from the top into a row from the bottom. In a picture 640 high, a rectangle
    // at y 100 with height 400 has its centre 300 from the top, which is row 340.
    const int centreY = height - static_cast<int>(rect.y + rect.height / 2);
    EXPECT_TRUE(IsPageBlue(at(centreX, centreY))) << "the page in the popup";
    int gameBelow = 0;
    // Samples row 4, near the bottom edge, at every twentieth column and counts those that are not
    // page blue. For a width of 360 these are columns 0 to 340, 18 samples, and (360 + 19) / 20
    // also gives 18, so a single blue one fails the check.
    for (int x = 0; x < width; x += 20) gameBelow += IsPageBlue(at(x, 4)) ? 0 : 1;
    EXPECT_EQ(gameBelow, (width + 19) / 20) << "the game shows around the popup";
    Reward::AppFacade::Reset();
    engine::PlayerPrefs::SetStore(nullptr);
}

}  // namespace

// What GTK, WebKit's script engine, fontconfig, D-Bus and the GL driver keep for the life of the
// process; their stacks end inside those libraries.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker's runtime looks this function up by its exact name, hence extern "C"; in a
    // build without it nothing calls it. Each entry needs its own line, and it hides a leak when
    // its text matches a function, file or module in the allocation's stack, so the list should
    // hold library names only.
    return "leak:libfontconfig.so\nleak:libjavascriptcoregtk-4.1.so\nleak:libglib-2.0.so\nleak:libdbus-1.so\n"
           "leak:libgtk-3.so\nleak:libgdk-3.so\nleak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM";
}
