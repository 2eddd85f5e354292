// The Game scene stepped headless during a long press: the ball breaks a ring every 0.06 s and each
// break runs 24 fixed-step tweens for a second, the peak of the game's per-frame work, with the HUD,
// particles, sounds and the draw lists' collection the window would make. Compared with the frame
// loop stepping an empty scene, and reported as a share of a 60 Hz frame, with the heap allocations
// per frame once the pools have grown. A last row plays whole levels of the real game with the bot,
// as `--headless --autoplay` does, and reports levels per second and simulated time over wall time.
//
// Aims: at most 40 us per frame with the draw lists, and no allocation in a steady frame.
#define COUNTING_ALLOCATOR_DEFINE
// The replaced new and delete are malloc and free; inlined into the benchmark registrations GCC
// pairs the replaced new with the library's delete and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "bench/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "app/GameAutoplay.h"
#include "app/GameScene.h"
#include "app/GameTemplates.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/CanvasDrawBridge.h"
#include "ui/AudioController.h"
#include "game/RewardHooks.h"
#include "tween/Tween.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kBudget = 1.0 / 60.0;
constexpr double kAimUsPerFrame = 40.0;

// The best run of each row, for the summary against the aims.
struct Best {
    double usPerFrame = 0.0;
    double allocsPerFrame = 0.0;
    bool seen = false;
};
Best& BestOf(bool drawLists) {
    static Best best[2];
    return best[drawLists ? 1 : 0];
}
struct LevelFigures {
    double levelsPerSecond = 0.0, simToWall = 0.0;
} levelFigures;

void Fresh() {
    engine::Engine::Reset();
    Kestrune::Tween::ResetStatics();
    Kestrune::AdsManager::ResetStatics();
    Kestrune::RewardHooks::ResetHandlers();
    Kestrune::AudioController::ResetStatics();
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
    Best& best = BestOf(drawLists);
    const double usPerFrame = state.counters["us_per_frame"];
    if (!best.seen || usPerFrame < best.usPerFrame) best.usPerFrame = usPerFrame;
    if (!best.seen || state.counters["allocs_per_frame"] < best.allocsPerFrame)
        best.allocsPerFrame = state.counters["allocs_per_frame"];
    best.seen = true;
    state.counters["fixed_tweens"] =
        static_cast<double>(Kestrune::Tween::TweensCount(Kestrune::TweenType::FixedStep));
    state.counters["pool"] = static_cast<double>(scene.levelController->platformPool->pooledObjects.size());
    Fresh();
}
// 5000 frames stay well inside the tower (one ring per 3.6 frames).
BENCHMARK(BM_GameFrameLongPress)->ArgName("draw_lists")->Arg(0)->Arg(1)->Iterations(5000)->Repetitions(3);

// One iteration is one level of the shipped level list, played by the bot from its first frame to
// the frame it ends (a win or a game over, then the next level or the replay).
void BM_HeadlessLevelsWithBot(benchmark::State& state) {
    Fresh();
    // The assets of the source tree, unless RINGFALL_ASSETS names others.
    engine::Assets::SetRoot(RINGFALL_SOURCE_DIR "/assets");
    engine::Debug::Capture quiet;
    Ringfall::RegisterGameScene();
    if (!engine::SceneManager::LoadSceneNow(Ringfall::kGameScene)) {
        state.SkipWithError("the Game scene did not load");
        return;
    }
    Ringfall::GameBot bot(Ringfall::FindGameScene());
    // A level may not take longer than this many game seconds.
    constexpr long kFrameLimit = static_cast<long>(300.0 / kFrame);
    long frames = 0;
    long wins = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Ringfall::GameBot::Outcome outcome = Ringfall::GameBot::Outcome::None;
        for (long frame = 0; frame < kFrameLimit && outcome == Ringfall::GameBot::Outcome::None; ++frame) {
            engine::Engine::Step(kFrame);
            ++frames;
            outcome = bot.Step();
        }
        if (outcome == Ringfall::GameBot::Outcome::None) state.SkipWithError("a level stalled");
        if (outcome == Ringfall::GameBot::Outcome::Win) ++wins;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double levels = static_cast<double>(state.iterations());
    state.counters["levels_per_second"] = seconds > 0.0 ? levels / seconds : 0.0;
    state.counters["sim_to_wall"] = seconds > 0.0 ? static_cast<double>(frames) * kFrame / seconds : 0.0;
    state.counters["frames_per_level"] = levels > 0.0 ? static_cast<double>(frames) / levels : 0.0;
    state.counters["wins"] = static_cast<double>(wins);
    state.counters["us_per_frame"] = frames > 0 ? seconds / static_cast<double>(frames) * 1e6 : 0.0;
    levelFigures = {state.counters["levels_per_second"], state.counters["sim_to_wall"]};
    Fresh();
}
BENCHMARK(BM_HeadlessLevelsWithBot)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (bool drawLists : {false, true}) {
        const Best& best = BestOf(drawLists);
        if (!best.seen) continue;
        std::printf("long press%s: best %.1f us per frame (%.2f%% of a 60 Hz frame), %.4f allocations per frame\n",
                    drawLists ? " with draw lists" : "", best.usPerFrame, best.usPerFrame / (kBudget * 1e6) * 100.0,
                    best.allocsPerFrame);
    }
    if (levelFigures.levelsPerSecond > 0.0)
        std::printf("whole levels with the bot: %.0f levels per second, %.0f times real time\n",
                    levelFigures.levelsPerSecond, levelFigures.simToWall);
    if (BestOf(true).seen) {
        const Best& best = BestOf(true);
        std::printf("aims: at most %.0f us per frame with the draw lists (%s) and 0 allocations per frame (%s)\n",
                    kAimUsPerFrame, best.usPerFrame <= kAimUsPerFrame ? "met" : "not met",
                    best.allocsPerFrame == 0.0 ? "met" : "not met");
    }
    return 0;
}
