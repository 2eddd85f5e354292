#pragma once
// The frame loop. A back end (window or headless) calls Step once per frame with the real time that
// passed; tests call it with exact steps, so a whole level plays deterministically.
//
// Each frame: begin-frame hooks, pending Starts, fixed steps (FixedUpdate, physics hooks, routines
// waiting for the fixed step), Update, routines waiting for a frame, time or condition, LateUpdate,
// render hooks, routines waiting for the end of the frame, destroys, scene loads, end-frame hooks.
#include <functional>

namespace engine {

enum class FramePhase { BeginFrame, Physics, AfterUpdate, Render, EndFrame };

class Engine {
public:
    using Hook = std::function<void()>;
    using HookToken = int;

    // One frame that took `unscaledDelta` seconds of real time.
    static void Step(double unscaledDelta);
    static void StepFrames(int frames, double unscaledDelta = 1.0 / 60.0);
    static void StepSeconds(double seconds, double unscaledDelta = 1.0 / 60.0);
    // Steps until `done` holds or `maxFrames` ran; returns whether it holds.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames, double unscaledDelta = 1.0 / 60.0);

    // Services of the engine layer plug into the loop here (render, physics, prefs, HTTP).
    static HookToken AddHook(FramePhase phase, Hook hook, int order = 0);
    static void RemoveHook(HookToken token);

    // Whether the caller runs on the thread that started the program (the one that steps frames).
    static bool IsMainThread();

    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();

    // Frees every object, routine and pending load and rewinds the clock; hooks and registered
    // scenes and templates stay unless asked. Tests call it between cases.
    static void Reset(bool keepRegistries = true);
};

}  // namespace engine
