// The web-page host's per-frame refresh of its touch regions: 200 regions spread over a UI tree,
// sorted by depth and their screen corners read, under the touch lock. Compared with working out
// the same depths alone (one per region), which is the least a sort by depth can do; the ratio says
// what the sort and the corners add on top.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "reward/base/CanvasWebViewTouchCtrl.h"
#include "reward/base/RaycastPass.h"

namespace {

constexpr int kRegions = 200;

class Stand : public engine::Behaviour {};

std::vector<Reward::RaycastPass*> BuildRegions() {
    engine::Engine::Reset();
    engine::Screen::SetSize(1080, 1920);
    auto& canvas = engine::GameObject::Create<engine::RectTransform>("canvas");
    canvas.AddComponent<engine::Canvas>();
    std::vector<Reward::RaycastPass*> regions;
    // Ten panels of twenty nested rows each, registered in reverse of their drawing order.
    for (int panel = 0; panel < kRegions / 20; ++panel) {
        auto& group = engine::GameObject::Create<engine::RectTransform>("panel", &canvas.transform());
        engine::Transform* parent = &group.transform();
        for (int row = 0; row < 20; ++row) {
            auto& item = engine::GameObject::Create<engine::RectTransform>("row", parent);
            regions.push_back(&item.AddComponent<Reward::RaycastPass>());
            if (row % 4 == 3) parent = &item.transform();
        }
    }
    engine::Engine::StepFrames(1);
    auto* controller = Reward::CanvasWebViewTouchCtrl::Instance();
    controller->uiCamera = &engine::GameObject::Create("ui camera").AddComponent<Stand>();
    for (auto it = regions.rbegin(); it != regions.rend(); ++it) controller->Register(*it);
    return regions;
}

void BM_RefreshRegions(benchmark::State& state) {
    BuildRegions();
    auto* controller = Reward::CanvasWebViewTouchCtrl::Instance();
    for (auto _ : state) {
        controller->Refresh();
        benchmark::ClobberMemory();
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_RefreshRegions);

void BM_DepthsOnly(benchmark::State& state) {
    const std::vector<Reward::RaycastPass*> regions = BuildRegions();
    std::vector<int> depths(regions.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < regions.size(); ++i) depths[i] = regions[i]->Depth();
        benchmark::DoNotOptimize(depths.data());
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_DepthsOnly);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const double seconds = run.GetAdjustedRealTime();
            if (run.benchmark_name() == "BM_RefreshRegions") refresh_ = seconds;
            if (run.benchmark_name() == "BM_DepthsOnly") depths_ = seconds;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (refresh_ > 0 && depths_ > 0)
            GetOutputStream() << "refresh / depths alone: " << refresh_ / depths_ << "\n";
    }

private:
    double refresh_ = 0;
    double depths_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
