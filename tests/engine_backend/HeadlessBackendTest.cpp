/*
 * Runs the engine's frame loop without a window and checks what each frame took in and what it
 * gave out. On the input side, a scripted pointer is read back through a behaviour's Update; on
 * the output side, the draws and UI quads are read from the records the backend keeps. Each test
 * builds its objects in the engine's global state, hands options or a script to a HeadlessBackend,
 * calls Run for a number of frames and only then compares. Engine, Input and Screen are shared by
 * the whole process, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/UiDrawList.h"

using namespace engine;

namespace {

// Writes down what Input said in each frame's Update.
class InputProbe : public Behaviour {
public:
    struct Sample {
        long frame;
        bool down, held, up;
        Vector3 position;
    };
    std::vector<Sample> samples;

protected:
    void Update() override {
        // The frame number is stored beside the input, so a sample can be matched to its script
        // entry by frame and not only by its place in the list.
        samples.push_back({Time::frameCount(), Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                           Input::GetMouseButtonUp(0), Input::mousePosition()});
    }
};

class HeadlessBackendTest : public ::testing::Test {
protected:
    // Resets before the test as well as after it, since a suite run earlier in the same process
    // may have left objects or a held button behind.
    void SetUp() override {
        Engine::Reset();
        Input::Reset();
    }
    void TearDown() override {
        Engine::Reset();
        Input::Reset();
        Screen::Reset();
    }
};

TEST_F(HeadlessBackendTest, ScriptedPressAndReleaseReachInputAtTheirFrames) {
    auto& probe = GameObject::Create("Probe").AddComponent<InputProbe>();
    HeadlessBackend backend;
    InputScript script;
    // Frame 5 has no entry on purpose: the button pressed in frame 3 must stay held there with
    // nothing new arriving.
    script.PressAtFrame(3, {100, 200}).MoveAtFrame(4, {110, 210}).ReleaseAtFrame(6, {120, 220});
    backend.SetScript(script);
    backend.Run(8);

    // Must stop the test on a wrong size, as the loop and the position checks below index the
    // samples directly.
    ASSERT_EQ(probe.samples.size(), 8u);
    struct Want {
        long frame;
        bool down, held, up;
    };
    // In the press frame down and held are both true; in the release frame up is true while held
    // is already false.
    const Want wants[] = {{1, false, false, false}, {2, false, false, false}, {3, true, true, false},
                          {4, false, true, false},  {5, false, true, false},  {6, false, false, true},
                          {7, false, false, false}, {8, false, false, false}};
    for (std::size_t i = 0; i < 8; ++i) {
        const auto& s = probe.samples[i];
        EXPECT_EQ(s.frame, wants[i].frame);
        EXPECT_EQ(s.down, wants[i].down) << "frame " << s.frame;
        EXPECT_EQ(s.held, wants[i].held) << "frame " << s.frame;
        EXPECT_EQ(s.up, wants[i].up) << "frame " << s.frame;
    }
    // Frames count from 1 and samples from 0, so samples[2] is frame 3, samples[3] is frame 4 and
    // samples[5] is frame 6.
    EXPECT_EQ(probe.samples[2].position, Vector3(100, 200, 0));
    EXPECT_EQ(probe.samples[3].position, Vector3(110, 210, 0));
    EXPECT_EQ(probe.samples[5].position, Vector3(120, 220, 0));
}

TEST_F(HeadlessBackendTest, TimedEntriesApplyInTheFirstFrameReachingTheirTime) {
    auto& probe = GameObject::Create("Probe").AddComponent<InputProbe>();
    HeadlessOptions options;
    // Frame n is at n * 0.1 s. The press at 0.25 s falls between frame 2 (0.2 s) and frame 3 (0.3
    // s), while the release at 0.5 s meets frame 5 exactly, so an equal time counts as reached.
    options.frameDelta = 0.1;
    HeadlessBackend backend(options);
    InputScript script;
    script.PressAtTime(0.25, {5, 5}).ReleaseAtTime(0.5, {5, 5});
    backend.SetScript(script);
    backend.Run(7);
    // -1 can match no frame. The loop keeps the last edge it sees, so an edge repeated in a later
    // frame fails the test too.
    long pressed = -1, released = -1;
    for (const auto& s : probe.samples) {
        if (s.down) pressed = s.frame;
        if (s.up) released = s.frame;
    }
    EXPECT_EQ(pressed, 3) << "0.3 s is the first frame time at or past 0.25 s";
    EXPECT_EQ(released, 5);
}

TEST_F(HeadlessBackendTest, RecordsDrawsOfDrawableRenderersInOrder) {
    HeadlessBackend backend;
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.AddComponent<Camera>();
    // From z = -10 the boxes at z = 0 are 10 away and those at z = 10 are 20 away, which makes the
    // lower z the nearer one.
    cameraObject.transform().SetPosition({0, 0, -10});
    // The return type has to be written out: a deduced one would drop the reference, and callers
    // need the renderer itself to switch it or its object off.
    auto make = [](const std::string& name, float z, const char* shader) -> MeshRenderer& {
        auto& go = GameObject::Create(name);
        go.transform().SetPosition({0, 0, z});
        go.AddComponent<MeshFilter>().SetSharedMesh(Mesh::Box());
        auto& r = go.AddComponent<MeshRenderer>();
        r.SetSharedMaterial(Material::Create(shader));
        return r;
    };
    // Each pair is created in the opposite order to the one expected below, so a backend that
    // recorded draws in creation order would fail.
    make("FarOpaque", 10, Shader::Lit);
    make("NearOpaque", 0, Shader::Lit);
    make("NearGlass", 0, Shader::UnlitTransparent);
    make("FarGlass", 10, Shader::UnlitTransparent);
    // The two ways of not being drawn are separate: here the renderer alone is off, on the next
    // line its whole object is inactive.
    make("Hidden", 0, Shader::Lit).SetEnabled(false);
    make("Inactive", 0, Shader::Lit).gameObject().SetActive(false);
    backend.Run(2);

    const FrameRecord& frame = backend.lastFrame();
    EXPECT_EQ(frame.frame, 2);
    ASSERT_EQ(frame.draws.size(), 4u);
    EXPECT_EQ(frame.draws[0].object, "NearOpaque") << "opaque draws front to back";
    EXPECT_EQ(frame.draws[1].object, "FarOpaque");
    EXPECT_EQ(frame.draws[2].object, "FarGlass") << "transparent draws back to front, after opaque";
    EXPECT_EQ(frame.draws[3].object, "NearGlass");
    EXPECT_EQ(frame.draws[0].camera, "Main Camera");
    EXPECT_EQ(frame.CountDraws("Hidden"), 0);
    EXPECT_EQ(frame.IndexOf("Inactive"), -1);
    // Four draws in each of two frames make 8, while lastFrame holds the four of frame 2 only.
    EXPECT_EQ(backend.totalDraws(), 8);
    EXPECT_EQ(backend.framesRun(), 2);
}

TEST_F(HeadlessBackendTest, RecordsUiQuadsFromRegisteredRenderers) {
    // Both panels fill the same rectangle, so colour is what tells their quads apart.
    struct Panel : IUiRenderer {
        int order = 0;
        Color color;
        void FillDrawList(UiDrawList& list) override { list.AddRect(Rect(10, 10, 100, 50), color); }
        int UiOrder() const override { return order; }
    } top, bottom;
    top.order = 5;
    top.color = Color::red;
    bottom.color = Color::blue;
    // Registered top first, with order 5 against the default 0 of bottom, so registration order
    // would put red first and fail the check.
    UiDrawList::Get().Register(&top);
    UiDrawList::Get().Register(&bottom);
    HeadlessBackend backend;
    backend.Run(1);
    // The list was given pointers to objects on this stack. They are taken out before the first
    // ASSERT, which could leave the function early with the pointers still registered.
    UiDrawList::Get().Unregister(&top);
    UiDrawList::Get().Unregister(&bottom);

    const FrameRecord& frame = backend.lastFrame();
    ASSERT_EQ(frame.ui.size(), 2u);
    EXPECT_EQ(frame.ui[0].color, Color::blue) << "lower UiOrder fills first, drawn below";
    EXPECT_EQ(frame.ui[1].color, Color::red);
    EXPECT_EQ(frame.ui[0].bounds, Rect(10, 10, 100, 50));
    backend.Run(1);
    EXPECT_TRUE(backend.lastFrame().ui.empty()) << "unregistered renderers no longer fill";
}

TEST_F(HeadlessBackendTest, KeepsOnlyTheLastFramesOfRecords) {
    HeadlessOptions options;
    // Of ten frames the records of 8, 9 and 10 remain, oldest in front; framesRun still counts the
    // seven that were dropped.
    options.keepFrames = 3;
    HeadlessBackend backend(options);
    backend.Run(10);
    EXPECT_EQ(backend.frames().size(), 3u);
    EXPECT_EQ(backend.frames().front().frame, 8);
    EXPECT_EQ(backend.framesRun(), 10);
}

}  // namespace
