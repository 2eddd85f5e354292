#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "RewardTestFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TestWebView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProjection.h"
#include "reward/base/CanvasWebView.h"
#include "reward/base/CanvasWebViewTouchCtrl.h"
#include "reward/base/ChanceGate.h"
#include "reward/base/RaycastPass.h"

using engine::MotionEvent;
using Reward::CanvasWebView;
using Reward::CanvasWebViewTouchCtrl;
using Reward::RaycastPass;

namespace {

class CameraStandIn : public engine::Behaviour {};

engine::GameObject& Rect(const char* name, engine::Transform* parent, engine::Vector2 center,
                         engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>(name, parent);
    auto& rect = static_cast<engine::RectTransform&>(object.transform());
    rect.SetSizeDelta(size);
    object.transform().SetPosition({center.x, center.y, 0});
    return object;
}

class WebPageHostTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        canvas = &Rect("canvas", nullptr, {540, 960}, {1080, 1920});
        canvas->AddComponent<engine::Canvas>();
        camera = &engine::GameObject::Create("ui camera").AddComponent<CameraStandIn>();
    }

    // A full-screen page with a 200 x 200 blocker at the centre above it.
    void BuildPageAndBlocker(const std::string& key = "", float threshold = 0) {
        engine::GameObject& page = Rect("page", &canvas->transform(), {540, 960}, {1080, 1920});
        host = &page.AddComponent<CanvasWebView>();
        hostRegion = &page.AddComponent<RaycastPass>();
        engine::GameObject& blockerObject = Rect("blocker", &canvas->transform(), {540, 960}, {200, 200});
        blocker = &blockerObject.AddComponent<RaycastPass>();
        blocker->chanceKey = key;
        blocker->SetPassThreshold(threshold);
        engine::Engine::StepFrames(1);
        CanvasWebViewTouchCtrl::Instance()->uiCamera = camera;
        host->Initialize();
        CanvasWebViewTouchCtrl::Instance()->InstallTouchListener();
        engine::Engine::StepFrames(1);
        ASSERT_EQ(factory.made.size(), 1u);
        page_ = factory.made[0];
    }

    // Touches come from the device's own thread.
    static void Touch(std::vector<MotionEvent> events) {
        std::thread touchThread([events] {
            for (const MotionEvent& event : events) Device().FeedTouch(event);
        });
        touchThread.join();
    }

    static int Downs(const engine::TestWebView& view) {
        int downs = 0;
        for (const MotionEvent& event : view.touches()) downs += event.action == MotionEvent::kDown;
        return downs;
    }

    engine::TestWebViewFactory factory;
    engine::GameObject* canvas = nullptr;
    CameraStandIn* camera = nullptr;
    CanvasWebView* host = nullptr;
    RaycastPass* hostRegion = nullptr;
    RaycastPass* blocker = nullptr;
    engine::TestWebView* page_ = nullptr;
};

const MotionEvent kCentreDown{MotionEvent::kDown, 540, 960};
const MotionEvent kCentreMove{MotionEvent::kMove, 545, 965};
const MotionEvent kCentreUp{MotionEvent::kUp, 545, 965};
const MotionEvent kCornerDown{MotionEvent::kDown, 50, 50};
const MotionEvent kCornerUp{MotionEvent::kUp, 50, 50};

}  // namespace

TEST_F(WebPageHostTest, ScreenRectangleIsInDevicePixelsFromTheTopLeft) {
    engine::GameObject& object = Rect("page", &canvas->transform(), {300, 1500}, {400, 600});
    CanvasWebView& view = object.AddComponent<CanvasWebView>();
    const engine::Rect rect = view.ScreenRect();
    EXPECT_FLOAT_EQ(rect.x, 100);
    EXPECT_FLOAT_EQ(rect.y, 120);
    EXPECT_FLOAT_EQ(rect.width, 400);
    EXPECT_FLOAT_EQ(rect.height, 600);

    engine::Screen::SetSize(0, 0);
    const engine::Rect noScreen = view.ScreenRect();
    EXPECT_FLOAT_EQ(noScreen.width, 400) << "a zero screen size divides nothing";
}

TEST_F(WebPageHostTest, OnlyAWorldCanvasMapsTheCornersThroughItsCamera) {
    // A stand-in camera that doubles every coordinate.
    engine::UiProjection::Set([](const engine::Component*, const engine::Vector3& p) {
        return engine::Vector2(p.x * 2, p.y * 2);
    });
    struct Case {
        engine::RenderMode mode;
        engine::Rect expected;
    };
    // Overlay and camera-mode canvases are laid out in screen pixels, as the UI draws them.
    const Case cases[] = {{engine::RenderMode::ScreenSpaceOverlay, {50, 1920 - 900, 200, 300}},
                          {engine::RenderMode::ScreenSpaceCamera, {50, 1920 - 900, 200, 300}},
                          {engine::RenderMode::WorldSpace, {100, 1920 - 1800, 400, 600}}};
    for (const Case& c : cases) {
        auto* uiCanvas = canvas->GetComponent<engine::Canvas>();
        uiCanvas->SetRenderMode(c.mode);
        uiCanvas->SetWorldCamera(camera);
        engine::GameObject& object = Rect("page", &canvas->transform(), {150, 750}, {200, 300});
        const engine::Rect rect = object.AddComponent<CanvasWebView>().ScreenRect();
        EXPECT_FLOAT_EQ(rect.x, c.expected.x) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(rect.y, c.expected.y) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(rect.width, c.expected.width) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(rect.height, c.expected.height) << static_cast<int>(c.mode);
        engine::Object::DestroyImmediate(&object);
    }
}

TEST_F(WebPageHostTest, InitializePlacesTheOverlayOverTheRectangleAndLoadsThePage) {
    engine::GameObject& object = Rect("page", &canvas->transform(), {300, 1500}, {400, 600});
    CanvasWebView& view = object.AddComponent<CanvasWebView>();
    view.initialUrl = "  https://example.test/page  ";
    view.initialScale = 0.75f;
    view.preferredBackEnds = {"chromium"};
    int raised = 0;
    view.Initialized.Add([&](CanvasWebView&) { ++raised; });
    view.Initialize();
    ASSERT_NE(view.WebView(), nullptr);
    auto* page = factory.made.at(0);
    EXPECT_EQ(page->width(), 400);
    EXPECT_EQ(page->height(), 600);
    EXPECT_EQ(page->initialScale(), 0.75f);
    EXPECT_EQ(page->loadedUrls, (std::vector<std::string>{"https://example.test/page"}));
    EXPECT_EQ(factory.backEndsAsked.at(0), (std::vector<std::string>{"chromium"}));
    EXPECT_EQ(raised, 1);
    ASSERT_NE(view.overlay(), nullptr);
    const engine::Rect placed = view.overlay()->placement();
    EXPECT_EQ(placed.x, 100);
    EXPECT_EQ(placed.y, 120);
    EXPECT_EQ(placed.width, 400);
    EXPECT_EQ(placed.height, 600);
    EXPECT_EQ(view.overlay()->attached(), page);

    // Scripts and page messages pass through the view.
    page->ExecuteJavaScript("window.reward()");
    std::vector<std::string> messages;
    page->messageEmitted.Add([&](const std::string& message) { messages.push_back(message); });
    page->InjectMessage(R"({"kind":"claim"})");
    EXPECT_EQ(page->scripts, (std::vector<std::string>{"window.reward()"}));
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(WebPageHostTest, ConsoleMessagesAreLoggedByLevelWhenAsked) {
    engine::GameObject& object = Rect("page", &canvas->transform(), {540, 960}, {100, 100});
    CanvasWebView& view = object.AddComponent<CanvasWebView>();
    view.logConsoleMessages = true;
    view.Initialize();
    engine::Debug::Capture capture;
    factory.made.at(0)->InjectConsole({"boom", "app.js", 12, engine::ConsoleMessageLevel::Error});
    factory.made.at(0)->InjectConsole({"hello", "", 0, engine::ConsoleMessageLevel::Log});
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "boom (app.js:12)"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "hello"));
    EXPECT_TRUE(view.consoleHooked());
}

TEST_F(WebPageHostTest, HostDestroyedWhileTheViewIsMadeDisposesItAndAddsNoOverlay) {
    factory.completeAtOnce = false;
    engine::GameObject& object = Rect("page", &canvas->transform(), {540, 960}, {100, 100});
    CanvasWebView& view = object.AddComponent<CanvasWebView>();
    view.Initialize();
    auto* page = factory.made.at(0);
    ASSERT_TRUE(page->initializePending());
    engine::Debug::Capture capture;
    view.Destroy();
    engine::Engine::StepFrames(1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(Device().overlaysCreated(), 0);
}

TEST_F(WebPageHostTest, SetWebViewRefusesNull) {
    engine::GameObject& object = Rect("page", &canvas->transform(), {540, 960}, {100, 100});
    EXPECT_THROW(object.AddComponent<CanvasWebView>().SetWebView(nullptr), std::invalid_argument);
}

TEST_F(WebPageHostTest, RegionsSortByDepthAndContainTheirLowerEdgeOnly) {
    BuildPageAndBlocker();
    const auto regions = CanvasWebViewTouchCtrl::Instance()->RegionsInOrder();
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0], hostRegion);
    EXPECT_EQ(regions[1], blocker);
    EXPECT_TRUE(blocker->Contains(540, 860)) << "lower edge";
    EXPECT_FALSE(blocker->Contains(540, 1060)) << "upper edge";
    EXPECT_FALSE(blocker->Contains(300, 960));
    blocker->transform().SetAsFirstSibling();
    engine::Engine::StepFrames(1);
    EXPECT_EQ(CanvasWebViewTouchCtrl::Instance()->RegionsInOrder()[1], hostRegion);
}

TEST_F(WebPageHostTest, ABlockerWithoutAKeyKeepsTheWholeGestureFromThePage) {
    BuildPageAndBlocker();
    Touch({kCentreDown, kCentreMove, kCentreUp});
    EXPECT_TRUE(page_->touches().empty());
}

TEST_F(WebPageHostTest, AGestureThatStartsOnThePageFollowsIt) {
    BuildPageAndBlocker();
    Touch({kCornerDown, kCentreMove, kCentreUp});
    const auto touches = page_->touches();
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches.back().action, MotionEvent::kUp);
    EXPECT_EQ(CanvasWebViewTouchCtrl::Instance()->topCanvasWebView(), nullptr) << "released by the up";
    Touch({kCentreMove});
    EXPECT_EQ(page_->touches().size(), 3u);
}

TEST_F(WebPageHostTest, PassThroughLetsExactlyItsShareOfDownsThrough) {
    struct Case {
        std::string key;
        float threshold;
        int expected;
    };
    const Case cases[] = {{"float", 0.3f, 3}, {"", 1.0f, 0}, {"all", 7.0f, 10}, {"none", -2.0f, 0}};
    for (const Case& c : cases) {
        engine::Engine::Reset();
        factory.made.clear();
        SetUp();
        BuildPageAndBlocker(c.key, c.threshold);
        for (int i = 0; i < 10; ++i) Touch({kCentreDown, kCentreUp});
        EXPECT_EQ(Downs(*page_), c.expected) << "key '" << c.key << "' threshold " << c.threshold;
    }
}

TEST_F(WebPageHostTest, AnInactiveHostIsPassedOver) {
    BuildPageAndBlocker();
    hostRegion->SetEnabled(false);
    Touch({kCornerDown, kCornerUp});
    EXPECT_TRUE(page_->touches().empty());
}

TEST_F(WebPageHostTest, AHostThatGoesEndsItsGesture) {
    BuildPageAndBlocker();
    Touch({kCornerDown});
    EXPECT_EQ(CanvasWebViewTouchCtrl::Instance()->topCanvasWebView(), host);
    host->Destroy();
    engine::Engine::StepFrames(1);
    EXPECT_EQ(CanvasWebViewTouchCtrl::Instance()->topCanvasWebView(), nullptr);
    Touch({kCentreMove, kCentreUp});
}

TEST_F(WebPageHostTest, AHostComponentThatGoesWhileItsObjectLivesIsNeverReached) {
    struct Case {
        const char* what;
        bool gestureOpen;
    };
    for (const Case c : {Case{"in the middle of a gesture", true}, Case{"between gestures", false}}) {
        engine::Engine::Reset();
        factory.made.clear();
        SetUp();
        BuildPageAndBlocker();
        if (c.gestureOpen) Touch({kCornerDown});
        engine::Object::Destroy(static_cast<engine::Component*>(host));
        engine::Engine::StepFrames(1);
        ASSERT_NE(engine::GameObject::Find("page"), nullptr) << c.what;
        EXPECT_EQ(hostRegion->canvasWebView(), nullptr) << c.what;
        EXPECT_EQ(CanvasWebViewTouchCtrl::Instance()->topCanvasWebView(), nullptr) << c.what;
        // Under the sanitizer a stale host would be read here.
        Touch({kCentreMove, kCornerDown, kCentreMove, kCornerUp});
    }
}

TEST_F(WebPageHostTest, RegionsOutliveTheirControllerSafely) {
    BuildPageAndBlocker();
    engine::Object::Destroy(CanvasWebViewTouchCtrl::Instance()->gameObject());
    engine::Engine::StepFrames(1);
    engine::Object::Destroy(blocker->gameObject());
    engine::Object::Destroy(host->gameObject());
    engine::Engine::StepFrames(1);
    EXPECT_EQ(engine::GameObject::Find("page"), nullptr);
}

TEST_F(WebPageHostTest, ListenerIsInstalledOnceAndNotRetried) {
    Device().hasTouchSurface = false;
    CanvasWebViewTouchCtrl* controller = CanvasWebViewTouchCtrl::Instance();
    controller->InstallTouchListener();
    EXPECT_TRUE(controller->listenerInstalled());
    Device().hasTouchSurface = true;
    controller->InstallTouchListener();
    EXPECT_FALSE(Device().HasListener());
}

TEST_F(WebPageHostTest, ChanceGateSharesTheKeysDraws) {
    auto& gate = engine::GameObject::Create("gate").AddComponent<Reward::ChanceGate>();
    gate.chanceKey = "gate";
    gate.SetThreshold(0.5f);
    int passed = 0;
    for (int i = 0; i < 10; ++i) passed += gate.Roll();
    EXPECT_EQ(passed, 5);
}

TEST_F(WebPageHostTest, SetUpShowsThePagesTextureThroughTheHostsOwnMaterial) {
    engine::GameObject& object = Rect("page", &canvas->transform(), {540, 960}, {100, 100});
    CanvasWebView& view = object.AddComponent<CanvasWebView>();
    EXPECT_EQ(view.Material(), nullptr);
    view.Initialize();
    engine::TestWebView* page = factory.made.at(0);
    ASSERT_NE(view.materialView(), nullptr) << "made on the host's object when the template has none";
    ASSERT_NE(view.viewMaterial(), nullptr);
    EXPECT_EQ(view.Material(), view.viewMaterial());
    EXPECT_EQ(view.materialView()->texture(), page->texture());

    view.SetCutoutRect(engine::Rect(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(view.materialView()->cutoutRect().y, 0.2f);
    view.SetVisible(false);
    EXPECT_FALSE(view.Visible());
    EXPECT_FALSE(page->visible());
    auto other = engine::Material::Create(engine::Shader::Unlit);
    view.SetMaterial(other);
    EXPECT_EQ(view.Material(), other);
}

TEST_F(WebPageHostTest, ANewTextureReplacesTheShownOneOnlyForViewsThatChangeTexture) {
    factory.completeAtOnce = false;
    for (const bool changes : {true, false}) {
        factory.made.clear();
        engine::GameObject& object = Rect("page", &canvas->transform(), {540, 960}, {100, 100});
        CanvasWebView& host = object.AddComponent<CanvasWebView>();
        host.Initialize();
        engine::TestWebView* page = factory.made.at(0);
        // The handler is attached at set-up, for views that say they change texture.
        page->changesTexture = changes;
        page->CompleteInitialize();
        engine::Engine::StepFrames(1);
        ASSERT_NE(host.materialView(), nullptr);
        std::weak_ptr<engine::Texture2D> first = host.materialView()->texture();
        auto fresh = std::make_shared<engine::Texture2D>(16, 16);
        page->InjectTexture(fresh);
        engine::Engine::StepFrames(1);  // the last frame's draws let go of the old one
        EXPECT_EQ(host.materialView()->texture() == fresh, changes) << "changes texture: " << changes;
        if (changes) {
            EXPECT_TRUE(first.expired()) << "the old texture is let go";
        }
        engine::Object::DestroyImmediate(&object);
    }
}

TEST_F(WebPageHostTest, DestroyReleasesTheMaterialAndItsTexture) {
    engine::GameObject& object = Rect("page", &canvas->transform(), {540, 960}, {100, 100});
    CanvasWebView& view = object.AddComponent<CanvasWebView>();
    view.Initialize();
    engine::Engine::StepFrames(1);
    std::weak_ptr<engine::Material> material = view.viewMaterial();
    std::weak_ptr<engine::Texture2D> texture = view.materialView()->texture();
    view.Destroy();
    engine::Engine::StepFrames(2);
    EXPECT_TRUE(material.expired());
    EXPECT_TRUE(texture.expired());
}
