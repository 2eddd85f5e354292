/*
 * Opens, fills, covers and closes views through AppFacade, on an AppRoot whose layers the fixture
 * builds by hand. ShowView starts a load: the view counts as open at once, but its object appears
 * on its layer, with its data, after frames have been stepped. Templates create the views, so the
 * recording classes report what they receive through globals. The last tests give the canvas
 * another camera and check what becomes of the picture and of the old camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardTestFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "reward/base/AppFacade.h"
#include "reward/base/AppRoot.h"
#include "reward/base/ViewBase.h"

using Reward::AppFacade;
using Reward::Args;
using Reward::ArgsPtr;

namespace {

// Written by the views and read by the tests. These outlive a single test, so SetUp empties them.
std::vector<std::string> g_received;
int g_fadeOuts = 0;

std::string Label(const ArgsPtr& args) {
    // A view shown without arguments gets a null pointer, which is written out here instead of
    // being followed.
    return args ? args->Get<std::string>("label") : "(null)";
}

class RecordingPanel : public Reward::PanelView {
public:
    void PutData(ArgsPtr args) override { g_received.push_back(path() + ":" + Label(args)); }
    // A plain function, not a coroutine: the count goes up when FadeOut is called, not when the
    // routine first runs. The base routine is passed on, so the usual fade still takes place.
    engine::Routine FadeOut() override {
        ++g_fadeOuts;
        return PanelView::FadeOut();
    }
};

class RecordingOverlay : public Reward::OverlayView {
public:
    void PutData(ArgsPtr args) override { g_received.push_back(path() + ":" + Label(args)); }
};

// Adds nothing of its own; the base class alone makes it a scene view.
class RecordingScene : public Reward::SceneView {};

// A component without ViewBase. It makes the broken template broken, and elsewhere serves as a
// plain component that runs a routine or takes a camera's place.
class NotAView : public engine::Behaviour {};

// With queued set, the arguments line up behind those already waiting for a view that is still
// loading; otherwise they replace them.
ArgsPtr Labelled(const std::string& label, bool queued = false) {
    ArgsPtr args = Args::New();
    args->Set("label", label);
    args->Queued = queued;
    return args;
}

class ViewManagerTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        g_received.clear();
        g_fadeOuts = 0;
        Register<RecordingPanel>("Panel");
        Register<RecordingPanel>("Popups/Reward");
        Register<RecordingOverlay>("Overlay");
        Register<RecordingScene>("Launch_Scene");
        // This template loads like the others, but its object has no ViewBase, so the failure
        // comes after the object is made.
        engine::Templates::Register(AppFacade::ResourcePathOf("Broken"),
                                    [](engine::GameObject& root) { root.AddComponent<NotAView>(); });

        engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>("root");
        root = &object.AddComponent<Reward::AppRoot>();
        auto& scene = engine::GameObject::Create<engine::RectTransform>("scene layer", &object.transform());
        // The scene layer alone is given a size here, yet views on all three layers are later
        // expected to measure 1080 by 1920.
        static_cast<engine::RectTransform&>(scene.transform()).SetSizeDelta({1080, 1920});
        auto& panels = engine::GameObject::Create<engine::RectTransform>("panel layer", &object.transform());
        // The mask is a child of the panel layer, so its sibling index can be compared with those
        // of the panels, and the layer has one child even with no panel open.
        auto& mask = engine::GameObject::Create<engine::RectTransform>("mask", &panels.transform());
        auto& overlays =
            engine::GameObject::Create<engine::RectTransform>("overlay layer", &object.transform());
        auto& cover = engine::GameObject::Create<engine::RectTransform>("cover", &object.transform());
        root->sceneLayer = static_cast<engine::RectTransform*>(&scene.transform());
        root->panelLayer = &panels.transform();
        root->mask = &mask;
        root->overlayLayer = &overlays.transform();
        root->coverImage = &cover;
        // The root's fields are filled before this first frame, so its start-up finds the layers;
        // afterwards the mask is hidden.
        engine::Engine::StepFrames(1);
    }

    template <class T>
    static void Register(const std::string& name) {
        // The template goes under the doubled path the loader asks for, so a view named "Panel" is
        // registered as "Panel/Panel".
        engine::Templates::Register(AppFacade::ResourcePathOf(name),
                                    [](engine::GameObject& view) { view.AddComponent<T>(); });
    }

    static int SiblingOf(const std::string& path) {
        // The view must have finished loading: while it loads, FindView returns null and this
        // would follow it.
        return AppFacade::FindView(path)->transform().GetSiblingIndex();
    }

    // Borrowed: the component belongs to the "root" object, which the engine owns.
    Reward::AppRoot* root = nullptr;
};

}  // namespace

TEST_F(ViewManagerTest, RootIsTheHubsAndASecondRootGoes) {
    EXPECT_EQ(AppFacade::Root(), root);
    engine::GameObject& second = engine::GameObject::Create("second root");
    second.AddComponent<Reward::AppRoot>();
    // The second root is an object of its own and is gone after one frame, while the hub keeps the
    // first.
    engine::Engine::StepFrames(1);
    EXPECT_EQ(AppFacade::Root(), root);
    EXPECT_EQ(engine::GameObject::Find("second root"), nullptr);
    EXPECT_FALSE(root->mask->activeSelf()) << "the mask starts hidden";
}

TEST_F(ViewManagerTest, ResourcePathRepeatsTheLastPart) {
    // The last part alone is doubled, not the whole path: "A/B" does not become "A/B/A/B".
    EXPECT_EQ(AppFacade::ResourcePathOf("A/B"), "A/B/B");
    EXPECT_EQ(AppFacade::ResourcePathOf("Panel"), "Panel/Panel");
}

TEST_F(ViewManagerTest, OpensAViewByNameWithItsArgsAndPlacesIt) {
    AppFacade::ShowView("Popups/Reward", Labelled("hello"));
    // Open and found are two states: a view is open from the moment it is asked for, but found
    // once its object exists.
    EXPECT_TRUE(AppFacade::IsViewOpen("Popups/Reward"));
    EXPECT_EQ(AppFacade::FindView("Popups/Reward"), nullptr) << "still loading";
    engine::Engine::StepFrames(2);
    Reward::ViewBase* view = AppFacade::FindView("Popups/Reward");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(g_received, (std::vector<std::string>{"Popups/Reward:hello"}));
    EXPECT_EQ(view->transform().parent(), root->panelLayer.get());
    EXPECT_EQ(view->transform().localPosition(), engine::Vector3::zero);
    EXPECT_TRUE(AppFacade::IsViewActive("Popups/Reward"));
    EXPECT_TRUE(root->mask->activeSelf());

    // No frame is stepped before the check, so the data went straight to the existing view instead
    // of through another load.
    AppFacade::ShowView("Popups/Reward", Labelled("again"));
    EXPECT_EQ(g_received.back(), "Popups/Reward:again") << "an open view takes new data at once";
    EXPECT_EQ(root->panels().size(), 1u) << "no second object";

    view->Close();
    // Closing takes effect in two steps: the view stops counting as open at once, while the panel
    // list and the mask are checked after the next frame.
    EXPECT_FALSE(AppFacade::IsViewOpen("Popups/Reward"));
    EXPECT_EQ(g_fadeOuts, 1);
    engine::Engine::StepFrames(1);
    EXPECT_TRUE(root->panels().empty());
    EXPECT_FALSE(root->mask->activeSelf());
}

TEST_F(ViewManagerTest, DataSentWhileLoadingReplaceOrQueue) {
    struct Case {
        bool queued;
        std::vector<std::string> expected;
    };
    // Both calls come before a frame is stepped, so the second meets a view that is still loading.
    // Unqueued, its data takes the place of the first; queued, both arrive in the order they were
    // sent.
    const Case cases[] = {{false, {"Panel:second"}}, {true, {"Panel:first", "Panel:second"}}};
    for (const Case& c : cases) {
        g_received.clear();
        AppFacade::ShowView("Panel", Labelled("first"));
        AppFacade::ShowView("Panel", Labelled("second", c.queued));
        engine::Engine::StepFrames(2);
        EXPECT_EQ(g_received, c.expected) << "Queued " << c.queued;
        // Without this close the next pass would find the view open and deliver at once, and
        // nothing would be waiting.
        AppFacade::CloseView("Panel");
        engine::Engine::StepFrames(1);
    }
}

TEST_F(ViewManagerTest, EveryKindOfViewTakesItsLayersSize) {
    // Each view stretches a child over its own rectangle, as a full-screen background does.
    for (const char* name : {"Stretched/Panel", "Stretched/Overlay", "Stretched/Scene"}) {
        const std::string kind = name;
        // The name is captured by value, since the template is used after this loop's variable is
        // gone.
        engine::Templates::Register(AppFacade::ResourcePathOf(name), [kind](engine::GameObject& view) {
            if (kind.ends_with("Panel")) view.AddComponent<RecordingPanel>();
            if (kind.ends_with("Overlay")) view.AddComponent<RecordingOverlay>();
            if (kind.ends_with("Scene")) view.AddComponent<RecordingScene>();
            auto& fill = engine::GameObject::Create<engine::RectTransform>("fill", &view.transform());
            auto& rect = static_cast<engine::RectTransform&>(fill.transform());
            // Anchors from 0 to 1 with no size of its own give the child exactly its parent's
            // rectangle: 1080 by 1920 if the view was sized, 0 by 0 if the view has no extent.
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({1, 1});
            rect.SetSizeDelta({0, 0});
        });
    }
    for (const char* name : {"Stretched/Panel", "Stretched/Overlay", "Stretched/Scene"}) {
        AppFacade::ShowView(name);
        engine::Engine::StepFrames(2);
        Reward::ViewBase* view = AppFacade::FindView(name);
        ASSERT_NE(view, nullptr) << name;
        auto* rect = dynamic_cast<engine::RectTransform*>(&view->transform());
        ASSERT_NE(rect, nullptr) << name << ": a view's root has a rectangle";
        EXPECT_EQ(rect->sizeDelta(), engine::Vector2(1080, 1920)) << name;
        const auto* fill = dynamic_cast<engine::RectTransform*>(view->transform().Find("fill"));
        ASSERT_NE(fill, nullptr) << name;
        EXPECT_EQ(fill->rect().width, 1080.0f) << name << ": what a view stretches is not 0 by 0";
        EXPECT_EQ(fill->rect().height, 1920.0f) << name;
    }
}

TEST_F(ViewManagerTest, OpenViewMakesSeparateInstances) {
    // Where ShowView would hand new data to the open view, OpenView makes another and returns its
    // numbered name. That name is what finds the instance later.
    const std::string a = AppFacade::OpenView("Overlay", Labelled("a"));
    const std::string b = AppFacade::OpenView("Overlay", Labelled("b"));
    EXPECT_EQ(a, "Overlay#0");
    EXPECT_EQ(b, "Overlay#1");
    engine::Engine::StepFrames(2);
    ASSERT_NE(AppFacade::FindView(a), nullptr);
    ASSERT_NE(AppFacade::FindView(b), nullptr);
    EXPECT_NE(AppFacade::FindView(a), AppFacade::FindView(b));
    EXPECT_EQ(root->overlays().size(), 2u);
    EXPECT_EQ(AppFacade::FindView(a)->transform().parent(), root->overlayLayer.get());
}

TEST_F(ViewManagerTest, MaskLiesBelowTheTopPanel) {
    AppFacade::ShowView("Panel");
    engine::Engine::StepFrames(2);
    AppFacade::ShowView("Popups/Reward");
    engine::Engine::StepFrames(2);
    // A higher sibling index is drawn later and so lies on top. With both open the order is
    // "Panel", mask, "Popups/Reward", and the mask covers all but the top panel.
    const int mask = root->mask->transform().GetSiblingIndex();
    EXPECT_LT(SiblingOf("Panel"), mask);
    EXPECT_GT(SiblingOf("Popups/Reward"), mask);

    AppFacade::CloseView("Popups/Reward");
    // The index is read anew, since closing the top panel moves the mask below the one that is
    // left. No frame is stepped, so the move belongs to the close itself.
    EXPECT_GT(SiblingOf("Panel"), root->mask->transform().GetSiblingIndex());
    EXPECT_TRUE(root->mask->activeSelf());
    AppFacade::CloseView("Panel");
    EXPECT_FALSE(root->mask->activeSelf());
}

TEST_F(ViewManagerTest, CloseDuringTheLoadMeansTheViewIsNeverShown) {
    AppFacade::ShowView("Panel", Labelled("x"));
    // No frame has been stepped since ShowView, so the load is still under way. It must end
    // without making the object or delivering "x", even when three frames follow.
    AppFacade::CloseView("Panel");
    EXPECT_FALSE(AppFacade::IsViewOpen("Panel"));
    engine::Engine::StepFrames(3);
    EXPECT_TRUE(g_received.empty());
    EXPECT_TRUE(root->panels().empty());
    EXPECT_EQ(root->panelLayer->childCount(), 1) << "only the mask";
}

TEST_F(ViewManagerTest, MissingTemplateOrViewBaseIsLoggedAndForgotten) {
    struct Case {
        const char* path;
        const char* logged;
    };
    // The first path has no template, so the load finds nothing and the log names the resource
    // path. The second has one, but the object it makes holds no view.
    for (const Case c : {Case{"Nowhere", "Nowhere/Nowhere"}, Case{"Broken", "no ViewBase"}}) {
        engine::Debug::Capture capture;
        bool released = false;
        auto& waiter = engine::GameObject::Create("waiter").AddComponent<NotAView>();
        // The lambda captures nothing because the lambda object is gone while the routine still
        // runs. Flag and path come as parameters, which live in the routine itself; the flag is a
        // reference and stays valid as long as frames are stepped within this pass.
        waiter.StartRoutine([](bool& done, std::string path) -> engine::Routine {
            engine::Routine show = AppFacade::CoShow(path, nullptr);
            co_await std::move(show);
            done = true;
        }(released, c.path));
        engine::Engine::StepFrames(3);
        EXPECT_TRUE(capture.Contains(c.logged)) << c.path;
        EXPECT_FALSE(AppFacade::IsViewOpen(c.path)) << c.path;
        EXPECT_TRUE(released) << c.path << ": waiters are released";
    }
    EXPECT_EQ(engine::GameObject::Find("Broken"), nullptr) << "a template without a view is destroyed";
}

TEST_F(ViewManagerTest, SceneChangeViewFadesTheCoverAroundIt) {
    std::vector<float> opacities;
    // Samples the cover once at the end of each frame, so that the whole course of the fade can be
    // checked afterwards.
    auto hook = engine::Engine::AddHook(engine::FramePhase::EndFrame,
                                        [&] { opacities.push_back(root->coverOpacity()); });
    AppFacade::ShowView("Launch_Scene");
    engine::Engine::StepSeconds(1);
    // The hook writes to a local vector, so it is removed before the vector can go out of scope.
    engine::Engine::RemoveHook(hook);
    ASSERT_NE(AppFacade::FindView("Launch_Scene"), nullptr);
    EXPECT_EQ(root->sceneView(), &AppFacade::FindView("Launch_Scene")->gameObject());
    // Gives the first of equal maxima, so the distance from the beginning counts the frames before
    // the cover was fully opaque.
    const auto peak = std::max_element(opacities.begin(), opacities.end());
    ASSERT_NE(peak, opacities.end());
    EXPECT_FLOAT_EQ(*peak, 1.0f);
    EXPECT_GT(peak - opacities.begin(), 10) << "about 0.2 s of fading in first";
    EXPECT_FLOAT_EQ(opacities.back(), 0.0f);
    EXPECT_FALSE(root->coverImage->activeSelf());
}

TEST_F(ViewManagerTest, OpenViewsReceiveEventsAfterModules) {
    std::vector<std::string> order;
    AppFacade::ShowView("Overlay");
    engine::Engine::StepFrames(2);
    // The view subscribes first and the module second, yet the module has to hear the event first:
    // the order goes by kind, not by the time of subscribing.
    AppFacade::FindView("Overlay")->Subscribe("evt", [&](ArgsPtr) { order.push_back("view"); });
    struct Listening : Reward::ModuleBase {};
    AppFacade::RegisterModule<Listening>().Subscribe("evt", [&](ArgsPtr) { order.push_back("module"); });
    AppFacade::Emit("evt", nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"module", "view"}));
}

TEST_F(ViewManagerTest, SetCameraLeavesEveryViewWhereItWasOnScreen) {
    engine::Screen::SetSize(1080, 1920);
    auto& canvasObject = engine::GameObject::Create<engine::RectTransform>("canvas");
    root->canvas = &canvasObject.AddComponent<engine::Canvas>();
    root->canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    auto& uiCamera = engine::GameObject::Create("ui camera").AddComponent<NotAView>();
    root->canvas->SetWorldCamera(&uiCamera);
    auto& button = engine::GameObject::Create<engine::RectTransform>("button", &canvasObject.transform());
    auto& rect = static_cast<engine::RectTransform&>(button.transform());
    rect.SetSizeDelta({300, 120});
    rect.SetAnchoredPosition({-300, 500});
    // The canvas has to be laid out before the corners are read, or they would not yet reflect the
    // size and position just set.
    engine::Canvas::ForceUpdateCanvases();
    engine::Vector2 before[4];
    engine::RectTransformUtility::ScreenCorners(rect, before);

    // The game's camera looks at the tower from well off the canvas's centre.
    auto& gameCamera = engine::GameObject::Create("game camera").AddComponent<NotAView>();
    gameCamera.transform().SetPosition({0, 12, -20});
    root->SetCamera(&gameCamera);
    engine::Vector2 after[4];
    engine::RectTransformUtility::ScreenCorners(rect, after);
    // Moving the canvas in front of another camera goes through floating-point projections, so the
    // corners may differ by up to a hundredth of a pixel.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 0.01f) << "corner " << i;
        EXPECT_NEAR(after[i].y, before[i].y, 0.01f) << "corner " << i;
    }
    EXPECT_EQ(root->Camera(), &gameCamera);
}

TEST_F(ViewManagerTest, SetCameraSwitchesTheOldCameraOffOnlyWhenItDiffers) {
    auto& canvasObject = engine::GameObject::Create<engine::RectTransform>("canvas");
    root->canvas = &canvasObject.AddComponent<engine::Canvas>();
    auto& oldCamera = engine::GameObject::Create("ui camera").AddComponent<NotAView>();
    auto& gameCamera = engine::GameObject::Create("game camera").AddComponent<NotAView>();
    gameCamera.transform().SetPosition({0, 0, -10});
    root->canvas->SetWorldCamera(&oldCamera);

    root->SetCamera(&gameCamera);
    // The old camera's whole object is switched off, not just taken off the canvas.
    EXPECT_FALSE(oldCamera.gameObject().activeSelf());
    EXPECT_EQ(root->Camera(), &gameCamera);
    // This test has not set the mode, so it comes from SetCamera.
    EXPECT_EQ(root->canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    // Old and new are the same object here. Switching off the old one without comparing would turn
    // off the camera in use.
    root->SetCamera(&gameCamera);
    EXPECT_TRUE(gameCamera.gameObject().activeSelf()) << "the same camera handed over again stays on";

    // The canvas still refers to this camera when the next one arrives, so SetCamera must notice
    // that it is gone before trying to switch it off.
    engine::Object::DestroyImmediate(&gameCamera.gameObject());
    auto& third = engine::GameObject::Create("third camera").AddComponent<NotAView>();
    root->SetCamera(&third);
    EXPECT_EQ(root->Camera(), &third) << "a camera that is gone is skipped";
}
