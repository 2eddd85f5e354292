// The window's screenshot mode runs frames as fast as the driver takes them. This measures the
// peak resident memory after a short and after a long run of the Demo scene on the offscreen
// OpenGL context, and reports the growth per frame: finished frames keep it near zero, where
// queued ones grew by about a megabyte a frame on the software renderer.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>

#include "app/DemoScene.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long RunFrames(int frames) {
    engine::Engine::Reset();
    engine::SceneManager::LoadSceneNow(Ringfall::kDemoScene);
    engine::WindowOptions options;
    options.frames = frames;
    options.screenshotPath = (std::filesystem::temp_directory_path() / "ringfall-window-bench.png").string();
    options.fallBackToHeadless = false;
    engine::RunWindowed(options);
    return PeakResidentKilobytes();
}

void BM_ScreenshotModeMemoryPerFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (!engine::SdlBackend::CanCreateContext()) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    Ringfall::RegisterDemoScene();
    const int shortRun = static_cast<int>(state.range(0));
    const int longRun = shortRun * 4;
    long afterShort = 0;
    long afterLong = 0;
    for (auto _ : state) {
        afterShort = RunFrames(shortRun);
        afterLong = RunFrames(longRun);
    }
    state.counters["peak_rss_MB"] = static_cast<double>(afterLong) / 1024.0;
    state.counters["growth_kB_per_frame"] =
        static_cast<double>(afterLong - afterShort) / static_cast<double>(longRun);
    engine::Engine::Reset();
}
BENCHMARK(BM_ScreenshotModeMemoryPerFrame)->Arg(150)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
