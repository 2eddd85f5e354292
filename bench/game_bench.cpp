// The Game scene stepped headless during a long press: the ball breaks a ring every 0.06 s and each
// break runs 24 fixed-step tweens for a second, the peak of the game's per-frame work, with the HUD,
// particles, sounds and the draw lists' collection the window would make. Compared with the frame
// loop stepping an empty scene, and reported as a share of a 60 Hz frame, with the heap allocations
// per frame once the pools have grown.
#define COUNTING_ALLOCATOR_DEFINE
// The replaced new and delete are malloc and free; inlined into the benchmark registrations GCC
// pairs the replaced new with the library's delete and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "bench/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/GameScene.h"
#include "app/GameTemplates.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/CanvasDrawBridge.h"
#include "tween/Tween.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kBudget = 1.0 / 60.0;

void Fresh() {
    engine::Engine::Reset();
    Kestrune::Tween::ResetStatics();
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    engine::Random::InitState(3);
}

// A tower so tall the press never reaches its bottom during a run.
std::shared_ptr<Kestrune::LevelDatabase> TallTower() {
    auto database = std::make_shared<Kestrune::LevelDatabase>();
    database->levelPlatformTypes = {{"Ring of eight", 8, Ringfall::kPlatform8Template}};
    database->levelColorPresets = {Kestrune::LevelColorPreset{}};
    Kestrune::Level level;
    level.levelPlatformsData.assign(5000, Kestrune::Level::LevelBytes(std::vector<uint8_t>(8, 0)));
    database->levels.push_back(level);
    database->Init();
    return database;
}

// Wall time per frame in microseconds and as a percentage of a 60 Hz frame.
void Report(benchmark::State& state, std::chrono::steady_clock::time_point start) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double perFrame = state.iterations() ? seconds / static_cast<double>(state.iterations()) : 0.0;
    state.counters["us_per_frame"] = perFrame * 1e6;
    state.counters["budget_percent"] = perFrame / kBudget * 100.0;
}

void BM_EmptyFrame(benchmark::State& state) {
    Fresh();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) engine::Engine::Step(kFrame);
    Report(state, start);
    Fresh();
}
BENCHMARK(BM_EmptyFrame);

// Argument 0: the frame loop's step. Argument 1: the step and what a window back end gathers each
// frame before it draws (the camera passes and the UI draw list); it runs second, as the UI list, once
// installed, is built in every later step.
void BM_GameFrameLongPress(benchmark::State& state) {
    const bool drawLists = state.range(0) != 0;
    Fresh();
    if (drawLists) engine::CanvasDrawBridge::Install();
    Ringfall::RegisterGameTemplates();
    auto tuning = std::make_shared<Kestrune::ProjectData>();
    Ringfall::GameScene scene = Ringfall::BuildGameScene({TallTower(), tuning});
    engine::Engine::StepFrames(2, kFrame);
    scene.playerController->MouseDown();
    // Warm up past the first second, so a full second of break tweens is in flight and the pool and
    // tween arrays have grown.
    {
        engine::Debug::Capture quiet;
        engine::Engine::StepFrames(90, kFrame);
    }
    engine::Debug::Capture quiet;
    engine::RenderFrame frame;
    if (drawLists) frame.Collect();
    const auto start = std::chrono::steady_clock::now();
    long allocations = 0;
    {
        bench::AllocationScope counted;
        for (auto _ : state) {
            engine::Engine::Step(kFrame);
            if (drawLists) frame.Collect();
            if (!scene.playerController->isEnabled) state.SkipWithError("the press ended");
        }
        allocations = counted.count();
    }
    Report(state, start);
    state.counters["allocs_per_frame"] =
        state.iterations() ? static_cast<double>(allocations) / static_cast<double>(state.iterations()) : 0.0;
    state.counters["fixed_tweens"] =
        static_cast<double>(Kestrune::Tween::TweensCount(Kestrune::TweenType::FixedStep));
    state.counters["pool"] = static_cast<double>(scene.levelController->platformPool->pooledObjects.size());
    Fresh();
}
// 5000 frames stay well inside the tower (one ring per 3.6 frames).
BENCHMARK(BM_GameFrameLongPress)->ArgName("draw_lists")->Arg(0)->Arg(1)->Iterations(5000)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
