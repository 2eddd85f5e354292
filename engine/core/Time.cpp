/*
 * Holds the clock values in one shared State and reads them out, mostly narrowed to float. time,
 * timeAsDouble and deltaTime switch to the fixed clock while inFixedStep is set, so the same game
 * code works in both kinds of step.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

float Time::time() { return static_cast<float>(state().inFixedStep ? state().fixedTime : state().time); }
double Time::timeAsDouble() { return state().inFixedStep ? state().fixedTime : state().time; }
float Time::deltaTime() {
    return static_cast<float>(state().inFixedStep ? state().fixedDeltaTime : state().deltaTime);
}
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
float Time::fixedDeltaTime() { return static_cast<float>(state().fixedDeltaTime); }
// The floor keeps the step above zero: 0 or a negative value becomes 0.0001.
void Time::SetFixedDeltaTime(float seconds) { state().fixedDeltaTime = std::max(0.0001f, seconds); }
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(state().unscaledDeltaTime); }
float Time::timeScale() { return state().timeScale; }
// Negative scales become 0, so scaled time cannot be set to run backwards.
void Time::SetTimeScale(float scale) { state().timeScale = std::max(0.0f, scale); }
float Time::maximumDeltaTime() { return static_cast<float>(state().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) { state().maximumDeltaTime = std::max(0.001f, seconds); }
long Time::frameCount() { return state().frameCount; }
double Time::realtimeSinceStartup() { return state().realtime; }
bool Time::inFixedTimeStep() { return state().inFixedStep; }
long Time::fixedStepCount() { return state().fixedSteps; }

}  // namespace engine
