// Our tween scheduler against the tweeny library on the same three workloads: creating N float tweens,
// one steady update pass with all N alive, and churn (640 new tweens a frame, lives of 0.5 to 1.5 s,
// some killed from completion callbacks). Each case reports its mean cost per tween (ns_per_tween),
// its best run (best_ns_per_tween) and the heap allocations made inside update passes; our cases add
// ratio_to_tweeny, our best run over tweeny's best, measured earlier in this process. Best runs are
// compared because the machines this runs on are shared and noisy.
//
// RINGFALL_BENCH_SMALL=1 runs only N = 1,000 and 60 frames of churn, for CI.
#define COUNTING_ALLOCATOR_DEFINE
// The replaced new and delete are malloc and free; inlined into the benchmark's code GCC pairs the
// replaced new with the library's delete and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "bench/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace {

using Clock = std::chrono::steady_clock;
using Kestrune::Tween;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCreateFrames[] = {5, 20, 10, 0, 30};
// Tweeny counts time in integer ticks and keeps durations in 16 bits: a frame is 500 ticks, so
// frame-based lives stay exact and the longest (90 frames) still fits.
constexpr int32_t kTicksPerFrame = 500;
constexpr int kChurnPerFrame = 640;
constexpr int kChurnMinLifeFrames = 30;  // 0.5 s
constexpr int kChurnLifeSpread = 61;     // Up to 90 frames, 1.5 s
constexpr int kKillerEvery = 8;          // One tween in 8 kills another when it completes
constexpr int kVictimRing = 64;
constexpr int kSink = 4096;
static_assert((kChurnMinLifeFrames + kChurnLifeSpread) * kTicksPerFrame <= 65535);
// Long enough that no steady-pass tween of ours ends while the benchmark runs. Tweeny's longest is
// 65535 ticks, stepped one tick a pass; once at its end it keeps computing the same way.
constexpr float kSteadySeconds = 1e6f;
constexpr uint16_t kSteadyTicks = 65535;
constexpr int32_t kSteadyStepTicks = 1;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The same pseudo-random lives and victims for both libraries.
struct Lcg {
    uint32_t state = 12345u;
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

// Our scheduler with its update pass callable on its own, without the rest of the frame loop.
class BenchTween final : public Tween {
public:
    void Pass() { Update(); }
};

BenchTween& NewScheduler(int capacity) {
    engine::Engine::Reset();
    Tween::ResetStatics();
    auto& scheduler = engine::GameObject::Create("Tween").AddComponent<BenchTween>();
    scheduler.Init(capacity, 30, 0, false);
    // One real frame registers the scheduler and sets the delta the direct passes read.
    engine::Engine::Step(kFrame);
    return scheduler;
}

void DropScheduler() {
    engine::Engine::Reset();
    Tween::ResetStatics();
}

// What one timed run measured.
struct Sample {
    double seconds = 0.0;
    long tweens = 0;  // Tweens created (create, churn) or updated (steady)
    long allocations = 0;
    long passes = 0;      // Update passes the allocations were counted in; 0 when none
    long liveFrames = 0;  // Churn: the live tweens summed over its passes
};

// ---- Create N tweens ----------------------------------------------------------------------------

Sample OursCreate(int n) {
    NewScheduler(n);
    std::vector<float> sink(static_cast<std::size_t>(n));
    Sample sample;
    const auto start = Clock::now();
    {
        bench::AllocationScope scope;
        for (int i = 0; i < n; ++i) {
            const float seconds = static_cast<float>(kCreateFrames[i % 5] * kFrame);
            Tween::DoFloat(0.0f, 1.0f, seconds, [slot = &sink[static_cast<std::size_t>(i)]](float v) {
                *slot = v;
            })->SetEasing(Kestrune::Ease::Type::QuadOut);
        }
        sample.allocations = scope.count();
    }
    sample.seconds = Seconds(start, Clock::now());
    sample.tweens = n;
    DropScheduler();
    return sample;
}

tweeny::tween<float> MakeTweeny(int frames) {
    // Tweeny divides by the duration, so a life of 0 becomes one tick: it still ends on its first step.
    const uint32_t ticks = static_cast<uint32_t>(std::max(1, frames * kTicksPerFrame));
    return std::move(tweeny::from(0.0f).to(1.0f).during(ticks).via(tweeny::easing::quadraticOut));
}

Sample TweenyCreate(int n) {
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(static_cast<std::size_t>(n));
    Sample sample;
    const auto start = Clock::now();
    {
        bench::AllocationScope scope;
        for (int i = 0; i < n; ++i) tweens.push_back(MakeTweeny(kCreateFrames[i % 5]));
        sample.allocations = scope.count();
    }
    sample.seconds = Seconds(start, Clock::now());
    sample.tweens = n;
    benchmark::DoNotOptimize(tweens.data());
    return sample;
}

// ---- One steady update pass with all N alive ----------------------------------------------------

class OursSteady {
public:
    explicit OursSteady(int n) : n_(n), sink_(static_cast<std::size_t>(n)) {
        scheduler_ = &NewScheduler(n);
        for (int i = 0; i < n; ++i) {
            Tween::DoFloat(0.0f, 1.0f, kSteadySeconds, [slot = &sink_[static_cast<std::size_t>(i)]](float v) {
                *slot = v;
            })->SetEasing(Kestrune::Ease::Type::QuadOut);
        }
    }
    ~OursSteady() { DropScheduler(); }
    OursSteady(const OursSteady&) = delete;
    OursSteady& operator=(const OursSteady&) = delete;

    Sample Pass() {
        Sample sample;
        const auto start = Clock::now();
        {
            bench::AllocationScope scope;
            scheduler_->Pass();
            sample.allocations = scope.count();
        }
        sample.seconds = Seconds(start, Clock::now());
        benchmark::DoNotOptimize(sink_.data());
        sample.tweens = n_;
        sample.passes = 1;
        return sample;
    }

private:
    int n_;
    std::vector<float> sink_;
    BenchTween* scheduler_ = nullptr;
};

class TweenySteady {
public:
    explicit TweenySteady(int n) : sink_(static_cast<std::size_t>(n)) {
        tweens_.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            tweens_.push_back(std::move(
                tweeny::from(0.0f).to(1.0f).during(kSteadyTicks).via(tweeny::easing::quadraticOut)));
    }

    Sample Pass() {
        Sample sample;
        const auto start = Clock::now();
        {
            bench::AllocationScope scope;
            const std::size_t n = tweens_.size();
            for (std::size_t i = 0; i < n; ++i) sink_[i] = tweens_[i].step(kSteadyStepTicks);
            sample.allocations = scope.count();
        }
        sample.seconds = Seconds(start, Clock::now());
        benchmark::DoNotOptimize(sink_.data());
        sample.tweens = static_cast<long>(tweens_.size());
        sample.passes = 1;
        return sample;
    }

private:
    std::vector<tweeny::tween<float>> tweens_;
    std::vector<float> sink_;
};

// ---- Churn --------------------------------------------------------------------------------------

int ChurnLifeFrames(Lcg& rng) {
    return kChurnMinLifeFrames + static_cast<int>(rng.Next() % kChurnLifeSpread);
}

class OursChurn {
public:
    Sample Run(int frames) {
        // Room for the longest lives at the full rate, as a game would size its settings.
        BenchTween& scheduler = NewScheduler(kChurnPerFrame * (kChurnMinLifeFrames + kChurnLifeSpread));
        Sample sample;
        const auto start = Clock::now();
        long serial = 0;
        for (int frame = 0; frame < frames; ++frame) {
            for (int k = 0; k < kChurnPerFrame; ++k, ++serial) {
                const float seconds = static_cast<float>(ChurnLifeFrames(lifeRng_) * kFrame);
                auto tween = Tween::DoFloat(0.0f, 1.0f, seconds,
                                            [slot = &sink_[serial % kSink]](float v) { *slot = v; });
                tween->SetEasing(Kestrune::Ease::Type::QuadOut);
                if (serial % kKillerEvery == 0) tween->OnComplete([this] { KillOne(); });
                if (serial % kKillerEvery == 3) victims_[nextVictim_++ % kVictimRing] = std::move(tween);
            }
            sample.liveFrames += Tween::TweensCount(Kestrune::TweenType::PerFrame);
            bench::AllocationScope scope;
            scheduler.Pass();
            sample.allocations += scope.count();
        }
        sample.seconds = Seconds(start, Clock::now());
        benchmark::DoNotOptimize(sink_.data());
        sample.tweens = serial;
        sample.passes = frames;
        for (auto& victim : victims_) victim.reset();
        DropScheduler();
        return sample;
    }

private:
    void KillOne() {
        if (auto& victim = victims_[killRng_.Next() % kVictimRing]) victim->Kill();
    }

    Lcg lifeRng_;
    Lcg killRng_{777u};
    std::array<std::shared_ptr<Kestrune::TweenCase>, kVictimRing> victims_{};
    int nextVictim_ = 0;
    std::array<float, kSink> sink_{};
};

// Tweeny has no scheduler: the plain one below keeps live tweens in a vector and compacts it after
// each pass; a kill marks the tween's serial, which its next step honours.
class TweenyChurn {
public:
    Sample Run(int frames) {
        const long total = static_cast<long>(frames) * kChurnPerFrame;
        killed_.assign(static_cast<std::size_t>(total), 0);
        live_.clear();
        live_.reserve(static_cast<std::size_t>(kChurnPerFrame * (kChurnMinLifeFrames + kChurnLifeSpread)));
        Sample sample;
        const auto start = Clock::now();
        long serial = 0;
        for (int frame = 0; frame < frames; ++frame) {
            for (int k = 0; k < kChurnPerFrame; ++k, ++serial) {
                live_.push_back(
                    Entry{MakeTweeny(ChurnLifeFrames(lifeRng_)), serial, serial % kKillerEvery == 0});
                if (serial % kKillerEvery == 3) victims_[nextVictim_++ % kVictimRing] = serial;
            }
            sample.liveFrames += static_cast<long>(live_.size());
            bench::AllocationScope scope;
            Pass();
            sample.allocations += scope.count();
        }
        sample.seconds = Seconds(start, Clock::now());
        benchmark::DoNotOptimize(sink_.data());
        sample.tweens = serial;
        sample.passes = frames;
        return sample;
    }

private:
    struct Entry {
        tweeny::tween<float> tween;
        long serial;
        bool killer;
    };

    void Pass() {
        for (Entry& entry : live_) {
            if (killed_[static_cast<std::size_t>(entry.serial)]) continue;
            sink_[entry.serial % kSink] = entry.tween.step(kTicksPerFrame);
            if (entry.tween.progress() < 1.0f) continue;
            killed_[static_cast<std::size_t>(entry.serial)] = 1;
            if (entry.killer) {
                const long victim = victims_[killRng_.Next() % kVictimRing];
                if (victim >= 0) killed_[static_cast<std::size_t>(victim)] = 1;
            }
        }
        std::erase_if(live_,
                      [this](const Entry& e) { return killed_[static_cast<std::size_t>(e.serial)] != 0; });
    }

    Lcg lifeRng_;
    Lcg killRng_{777u};
    std::vector<Entry> live_;
    std::vector<uint8_t> killed_;
    std::array<long, kVictimRing> victims_ = [] {
        std::array<long, kVictimRing> none{};
        none.fill(-1);
        return none;
    }();
    int nextVictim_ = 0;
    std::array<float, kSink> sink_{};
};

// ---- Runs, baselines and counters ---------------------------------------------------------------

enum class Workload { Create, Steady, Churn };

const char* Name(Workload workload) {
    switch (workload) {
        case Workload::Create:
            return "Create";
        case Workload::Steady:
            return "SteadyUpdate";
        case Workload::Churn:
            return "Churn";
    }
    return "?";
}

double NsPerTween(const Sample& s) {
    return s.tweens > 0 ? s.seconds * 1e9 / static_cast<double>(s.tweens) : 0.0;
}

// One library on one workload; `size` is N, or the frame count for churn.
Sample RunOnce(bool ours, Workload workload, int size) {
    switch (workload) {
        case Workload::Create:
            return ours ? OursCreate(size) : TweenyCreate(size);
        case Workload::Steady: {
            // Passes after the first, on one set of tweens, so the set-up stays out of the figure.
            constexpr int kPasses = 100;
            Sample total;
            auto run = [&](auto& steady) {
                steady.Pass();
                for (int i = 0; i < kPasses; ++i) {
                    const Sample s = steady.Pass();
                    total.seconds = i == 0 ? s.seconds : std::min(total.seconds, s.seconds);
                    total.tweens = s.tweens;
                    total.allocations += s.allocations;
                }
            };
            if (ours) {
                OursSteady steady(size);
                run(steady);
            } else {
                TweenySteady steady(size);
                run(steady);
            }
            total.passes = kPasses;
            return total;
        }
        case Workload::Churn:
            return ours ? OursChurn().Run(size) : TweenyChurn().Run(size);
    }
    return {};
}

// Tweeny's cost per tween on a workload, measured once per process (the best of a few runs).
double TweenyBaselineNs(Workload workload, int size) {
    static std::map<std::pair<Workload, int>, double> baselines;
    const auto key = std::make_pair(workload, size);
    if (auto it = baselines.find(key); it != baselines.end()) return it->second;
    double best = 0.0;
    for (int run = 0; run < 3; ++run) {
        const double ns = NsPerTween(RunOnce(false, workload, size));
        best = run == 0 ? ns : std::min(best, ns);
    }
    baselines[key] = best;
    return best;
}

struct SummaryRow {
    double oursNs = 0.0, tweenyNs = 0.0, allocsPerPass = 0.0, allocsPerCreate = 0.0;
};
std::map<std::pair<Workload, int>, SummaryRow>& Summary() {
    static std::map<std::pair<Workload, int>, SummaryRow> rows;
    return rows;
}

void RunCase(benchmark::State& state, bool ours, Workload workload, int size) {
    const double baseline = ours ? TweenyBaselineNs(workload, size) : 0.0;
    // The steady case times one pass per iteration; the others one whole workload.
    std::unique_ptr<OursSteady> oursSteady;
    std::unique_ptr<TweenySteady> tweenySteady;
    if (workload == Workload::Steady) {
        if (ours) {
            oursSteady = std::make_unique<OursSteady>(size);
            oursSteady->Pass();
        } else {
            tweenySteady = std::make_unique<TweenySteady>(size);
            tweenySteady->Pass();
        }
    }
    Sample total;
    double best = 0.0;
    for (auto _ : state) {
        Sample s;
        if (oursSteady) {
            s = oursSteady->Pass();
        } else if (tweenySteady) {
            s = tweenySteady->Pass();
        } else {
            s = RunOnce(ours, workload, size);
        }
        state.SetIterationTime(s.seconds);
        const double runNs = NsPerTween(s);
        best = total.tweens == 0 ? runNs : std::min(best, runNs);
        total.seconds += s.seconds;
        total.tweens += s.tweens;
        total.allocations += s.allocations;
        total.passes += s.passes;
        total.liveFrames += s.liveFrames;
    }
    oursSteady.reset();

    const double ns = NsPerTween(total);
    state.counters["ns_per_tween"] = ns;
    state.counters["best_ns_per_tween"] = best;
    if (total.liveFrames > 0) {
        // Churn's whole cost spread over every frame of every life, to set beside the steady pass.
        state.counters["ns_per_tween_frame"] = total.seconds * 1e9 / static_cast<double>(total.liveFrames);
    }
    if (total.passes > 0) {
        state.counters["allocs_per_pass"] =
            static_cast<double>(total.allocations) / static_cast<double>(total.passes);
    } else {
        state.counters["allocs_per_tween"] =
            total.tweens > 0 ? static_cast<double>(total.allocations) / static_cast<double>(total.tweens)
                             : 0.0;
    }
    if (!ours) return;
    state.counters["ratio_to_tweeny"] = baseline > 0.0 ? best / baseline : 0.0;
    SummaryRow& row = Summary()[{workload, size}];
    row.oursNs = best;
    row.tweenyNs = baseline;
    if (total.passes > 0) {
        row.allocsPerPass = static_cast<double>(total.allocations) / static_cast<double>(total.passes);
    } else {
        row.allocsPerCreate = static_cast<double>(total.allocations) / static_cast<double>(total.tweens);
    }
}

void Register(Workload workload, int size) {
    for (bool ours : {false, true}) {
        const std::string name = std::string(Name(workload)) + (ours ? "/Ours/" : "/Tweeny/") +
                                 (workload == Workload::Churn ? "frames:" : "n:") + std::to_string(size);
        auto* bench = benchmark::RegisterBenchmark(
            name.c_str(),
            [ours, workload, size](benchmark::State& state) { RunCase(state, ours, workload, size); });
        bench->UseManualTime()->Unit(benchmark::kMicrosecond);
        // One churn run is long; three give a best run to compare.
        if (workload == Workload::Churn) bench->Iterations(3);
    }
}

void PrintSummary() {
    if (Summary().empty()) return;
    std::printf("\nBest ns per tween\n%-13s %7s %12s %12s %8s %s\n", "workload", "size", "ours", "tweeny",
                "ratio", "allocations");
    for (const auto& [key, row] : Summary()) {
        const auto [workload, size] = key;
        const bool create = workload == Workload::Create;
        const double ratio = row.tweenyNs > 0.0 ? row.oursNs / row.tweenyNs : 0.0;
        std::printf("%-13s %7d %12.2f %12.2f %8.2f %.2f per %s\n", Name(workload), size, row.oursNs,
                    row.tweenyNs, ratio, create ? row.allocsPerCreate : row.allocsPerPass,
                    create ? "tween" : "pass");
    }
    std::printf(
        "aims: creation <= 60 ns per tween at 64000 live, steady update <= 7 ns per live tween, update "
        "and churn ratio < 1, 0 allocations per pass\n");
}

}  // namespace

int main(int argc, char** argv) {
    const char* small = std::getenv("RINGFALL_BENCH_SMALL");
    const bool quick = small && *small && std::string(small) != "0";
    const std::vector<int> sizes = quick ? std::vector<int>{1000} : std::vector<int>{1000, 10000, 64000};
    for (int n : sizes) Register(Workload::Create, n);
    for (int n : sizes) Register(Workload::Steady, n);
    Register(Workload::Churn, quick ? 60 : 600);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}
