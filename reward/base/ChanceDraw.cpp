#include "reward/base/ChanceDraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <random>
#include <unordered_map>

namespace Reward {
namespace {

struct Run {
    std::array<int, 10> order{};
    int next = 10;  // exhausted: shuffle before the first draw
};

struct State {
    std::mutex mutex;
    std::mt19937 random{std::random_device{}()};
    std::unordered_map<std::string, Run> runs;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

float ChanceDraw::Next(const std::string& key) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    Run& run = state.runs[key];
    if (run.next >= 10) {
        for (int i = 0; i < 10; ++i) run.order[i] = i;
        std::shuffle(run.order.begin(), run.order.end(), state.random);
        run.next = 0;
    }
    const int stratum = run.order[run.next++];
    // Strictly below the stratum's upper end, so the value stays in [0, 1).
    std::uniform_real_distribution<float> within(0.0f, 0.1f);
    float value = stratum * 0.1f + within(state.random);
    const float top = (stratum + 1) * 0.1f;
    if (value >= top) value = std::nextafter(top, 0.0f);
    return value;
}

void ChanceDraw::Reset(std::uint32_t seed) {
    State& state = Shared();
    std::lock_guard lock(state.mutex);
    state.runs.clear();
    state.random.seed(seed);
}

}  // namespace Reward
