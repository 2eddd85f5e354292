#pragma once
// Frame time as game code reads it. Values change only when the frame loop steps.
namespace engine {

class Time {
public:
    // Scaled time; inside a fixed step these read the fixed clock.
    static float time();
    static float deltaTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    // The most scaled time one frame may advance (and so the most fixed steps it may run).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static long frameCount();
    static double realtimeSinceStartup();
    static double timeAsDouble();
    static bool inFixedTimeStep();
    // Fixed steps run since start.
    static long fixedStepCount();

private:
    friend class Engine;
    friend class World;
    struct State {
        double time = 0, deltaTime = 0, unscaledTime = 0, unscaledDeltaTime = 0;
        double fixedTime = 0, fixedDeltaTime = 0.02, maximumDeltaTime = 1.0 / 3.0;
        double realtime = 0;
        float timeScale = 1;
        long frameCount = 0, fixedSteps = 0;
        bool inFixedStep = false;
    };
    static State& state();
};

}  // namespace engine
