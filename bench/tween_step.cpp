// The per-frame step of 300 running float tweens, against a plain loop doing the same easing and
// writes, and against the frame loop with an idle scheduler (the cost the tweens add on top).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace {

constexpr int kCases = 300;
constexpr double kFrame = 1.0 / 60.0;

void SetUpScheduler() {
    engine::Engine::Reset();
    Kestrune::Tween::ResetStatics();
    engine::GameObject::Create("Tween").AddComponent<Kestrune::Tween>().Init(kCases, 30, 0, false);
}

void BM_FrameLoopIdleScheduler(benchmark::State& state) {
    SetUpScheduler();
    for (auto _ : state) engine::Engine::Step(kFrame);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameLoopIdleScheduler);

void BM_FrameLoopWith300Tweens(benchmark::State& state) {
    SetUpScheduler();
    std::vector<float> values(kCases);
    for (int i = 0; i < kCases; ++i) {
        // Long enough that no case ends while the benchmark runs.
        Kestrune::Tween::DoFloat(0.0f, 1.0f, 1e9f, [&values, i](float v) {
            values[i] = v;
        })->SetEasing(Kestrune::Ease::Type::QuadOut);
    }
    for (auto _ : state) {
        engine::Engine::Step(kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["ns_per_case"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCases,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Engine::Reset();
    Kestrune::Tween::ResetStatics();
}
BENCHMARK(BM_FrameLoopWith300Tweens);

// The same work with nothing but an array: advance, ease, interpolate, write.
void BM_PlainLoop300(benchmark::State& state) {
    struct Plain {
        float start = 0.0f, end = 1.0f, progress = 0.0f, duration = 1e9f;
    };
    std::vector<Plain> cases(kCases);
    std::vector<float> values(kCases);
    const float delta = static_cast<float>(kFrame);
    for (auto _ : state) {
        for (int i = 0; i < kCases; ++i) {
            Plain& c = cases[i];
            c.progress = std::min(1.0f, c.progress + delta / c.duration);
            const float e = Kestrune::Ease::Interpolate(c.progress, Kestrune::Ease::Type::QuadOut);
            values[i] = c.start + (c.end - c.start) * e;
        }
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["ns_per_case"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCases,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoop300);

// Prints the ratio of the scheduler's cost per case (idle frame loop subtracted) to the plain loop's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations > 0) perIteration_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double idle = perIteration_["BM_FrameLoopIdleScheduler"];
        const double tweens = perIteration_["BM_FrameLoopWith300Tweens"];
        const double plain = perIteration_["BM_PlainLoop300"];
        if (plain > 0.0 && tweens > 0.0)
            std::printf("tween step per case: %.2f ns, plain loop: %.2f ns, ratio %.2f\n",
                        (tweens - idle) / kCases, plain / kCases, (tweens - idle) / plain);
    }

private:
    std::map<std::string, double> perIteration_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
