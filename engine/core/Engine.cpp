/*
 * Drives the frame loop: Step advances the clocks, then runs world updates, routines and
 * registered hooks in a fixed order. The other stepping functions repeat Step, and Reset returns
 * the world and clocks to a fresh state. Hooks live in one list shared by all phases and sorted by
 * order, which RunHooks filters by phase.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"

namespace engine {
namespace {

struct HookEntry {
    Engine::HookToken token;
    FramePhase phase;
    int order;
    Engine::Hook hook;
};

std::vector<HookEntry>& Hooks() {
    static std::vector<HookEntry> hooks;
    return hooks;
}
Engine::HookToken g_lastToken = 0;
// Static initialisation runs on the program's first thread.
const std::thread::id g_mainThread = std::this_thread::get_id();

void RunHooks(FramePhase phase) {
    auto& hooks = Hooks();
    // Indexed, with the size read anew on each pass, because a hook that adds another may
    // reallocate the vector and invalidate iterators.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].phase != phase) continue;
        auto hook = hooks[i].hook;  // a hook may remove itself
        if (hook) hook();
    }
}

}  // namespace

Engine::HookToken Engine::AddHook(FramePhase phase, Hook hook, int order) {
    auto& hooks = Hooks();
    HookEntry entry{++g_lastToken, phase, order, std::move(hook)};
    // upper_bound inserts after entries of equal order, so ties run in the order they were added.
    auto at = std::upper_bound(hooks.begin(), hooks.end(), entry,
                               [](const HookEntry& a, const HookEntry& b) { return a.order < b.order; });
    hooks.insert(at, std::move(entry));
    return g_lastToken;
}

void Engine::RemoveHook(HookToken token) {
    auto& hooks = Hooks();
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [token](const HookEntry& e) { return e.token == token; }),
                hooks.end());
}

void Engine::Step(double unscaledDelta) {
    World& world = World::Get();
    Time::State& time = Time::state();
    // Clocks never run backwards: a negative delta counts as 0.
    unscaledDelta = std::max(0.0, unscaledDelta);

    time.frameCount += 1;
    time.realtime += unscaledDelta;
    time.unscaledDeltaTime = unscaledDelta;
    time.unscaledTime += unscaledDelta;
    // The cap applies before the scale: a 2 s stall with a cap of 0.1 and a scale of 0.5 advances
    // scaled time by 0.05. The unscaled clocks above still take the full 2 s.
    time.deltaTime = std::min(unscaledDelta, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;

    RunHooks(FramePhase::BeginFrame);
    world.RunPendingStarts();

    // Fixed steps catch the fixed clock up with scaled time; none run while time is stopped.
    while (time.fixedTime + time.fixedDeltaTime <= time.time + 1e-9) {
        // The remainder carries over: with a step of 0.02, 0.05 of scaled time runs two steps and
        // leaves 0.01 for later frames. The 1e-9 margin keeps rounding error from delaying a step
        // that is due.
        time.fixedTime += time.fixedDeltaTime;
        time.fixedSteps += 1;
        time.inFixedStep = true;
        world.FixedUpdateAll();
        RunHooks(FramePhase::Physics);
        RoutineRunner::ResumeAfterFixedStep();
        time.inFixedStep = false;
        // Starts queued during this step run before the next fixed step or the frame's Update.
        world.RunPendingStarts();
    }

    world.UpdateAll();
    RoutineRunner::ResumeAfterUpdate();
    RunHooks(FramePhase::AfterUpdate);
    world.LateUpdateAll();
    RunHooks(FramePhase::Render);
    RoutineRunner::ResumeAtEndOfFrame();

    // Destroys and then scene requests wait until the updates, rendering and routines of this
    // frame are over, so they do not disturb those passes.
    world.ProcessDelayedDestroys();
    world.ProcessDestroys();
    SceneManager::ProcessRequests();
    RunHooks(FramePhase::EndFrame);
    PlayerPrefs::EndFrame();
}

void Engine::StepFrames(int frames, double unscaledDelta) {
    for (int i = 0; i < frames; ++i) Step(unscaledDelta);
}

void Engine::StepSeconds(double seconds, double unscaledDelta) {
    // Adding 0.5 rounds to the nearest whole frame: 0.11 s at 0.03 is 3.67, so 4 frames. The delta
    // must be above zero, as it is the divisor.
    const int frames = static_cast<int>(seconds / unscaledDelta + 0.5);
    StepFrames(frames, unscaledDelta);
}

bool Engine::StepUntil(const std::function<bool()>& done, int maxFrames, double unscaledDelta) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step(unscaledDelta);
    }
    // Tests once more so that a condition met by the last step counts; with maxFrames 0 it is
    // tested without stepping.
    return done();
}

bool Engine::IsMainThread() { return std::this_thread::get_id() == g_mainThread; }

void Engine::SendApplicationPause(bool paused) { World::Get().SendApplicationPause(paused); }
void Engine::SendApplicationFocus(bool focused) { World::Get().SendApplicationFocus(focused); }
void Engine::SendApplicationQuit() { World::Get().SendApplicationQuit(); }

void Engine::Reset(bool keepRegistries) {
    // The world is cleared first, while scenes, templates and clocks still hold their old state.
    // Hooks stay registered whatever keepRegistries says.
    World::Get().Clear();
    SceneManager::Reset(keepRegistries);
    if (!keepRegistries) Templates::Clear();
    Time::state() = Time::State{};
}

}  // namespace engine
