#pragma once
// Steps the engine's frames until a condition holds, pausing a little between frames so worker
// threads (HTTP transfers, a test server) can make progress in real time.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Engine.h"

namespace test {

// True when `done` held within `wallSeconds` of real time; each frame advances `frameSeconds`.
inline bool StepUntil(const std::function<bool()>& done, double wallSeconds = 10,
                      double frameSeconds = 1.0 / 30) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        engine::Engine::Step(frameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Steps frames for `wallSeconds` of real time (to see that nothing more arrives).
inline void StepFor(double wallSeconds, double frameSeconds = 1.0 / 30) {
    StepUntil([] { return false; }, wallSeconds, frameSeconds);
}

}  // namespace test
