/*
 * Checks that a minimise and a restore of the window arrive as activity life cycle events, in
 * order. A behaviour in a one-object scene pushes the SDL events from its own Update, RunWindowed
 * handles them within its ten frames, and a recorder registered on the device bridge notes what
 * comes out.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TestDeviceBridge.h"

namespace {

using engine::ActivityEvent;

struct Recorder final : engine::IActivityLifecycleCallbacks {
    void OnActivityEvent(ActivityEvent event) override {
        // Guards the list while events arrive; the test reads it without the lock, once
        // RunWindowed has returned.
        std::lock_guard lock(mutex);
        events.push_back(event);
    }
    std::mutex mutex;
    std::vector<ActivityEvent> events;
};

// Posts the window events a minimise and a restore would bring, as the window system does.
class WindowEvents final : public engine::Behaviour {
protected:
    void Update() override {
        ++frame_;
        // Frames 4 and 5 keep the two events apart. Update has to go on running while the window
        // is minimised, or the count would never reach 6 and no restore would be sent.
        if (frame_ != 3 && frame_ != 6) return;
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = frame_ == 3 ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
        // SDL copies the event into its queue, so a local one is enough.
        SDL_PushEvent(&event);
    }

private:
    int frame_ = 0;
};

TEST(SdlLifecycle, MinimiseAndRestoreReachTheActivityLifeCycle) {
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!engine::SdlBackend::CanCreateContext()) GTEST_SKIP() << "no offscreen OpenGL 3.3 context here";
    engine::Engine::Reset();
    auto bridge = std::make_unique<engine::TestDeviceBridge>();
    auto recorder = std::make_shared<Recorder>();
    // Has to come before the bridge is moved away below. The recorder is shared, so the test can
    // still read it whatever becomes of the bridge.
    bridge->RegisterLifecycleCallbacks(recorder);
    engine::DeviceBridge::Set(std::move(bridge));
    engine::SceneManager::Register("Lifecycle",
                                   [] { engine::GameObject::Create("Events").AddComponent<WindowEvents>(); });
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Lifecycle"));
    engine::WindowOptions options;
    // Leaves four frames after the restore in frame 6 for its events to arrive.
    options.frames = 10;
    options.fallBackToHeadless = false;
    ASSERT_EQ(engine::RunWindowed(options), engine::WindowExit::Ok);
    // Each window event becomes two life cycle events. The whole list is compared, so an extra
    // event from starting or closing the window would fail as well.
    EXPECT_EQ(recorder->events, (std::vector<ActivityEvent>{ActivityEvent::Paused, ActivityEvent::Stopped,
                                                            ActivityEvent::Started, ActivityEvent::Resumed}));
    engine::DeviceBridge::Set(nullptr);
    engine::Engine::Reset();
    engine::Application::Reset();
    engine::Screen::Reset();
    engine::Input::Reset();
}

}  // namespace
