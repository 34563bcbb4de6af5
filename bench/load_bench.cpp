// How long each level takes to load, which must fit in the hold that the loading screen gives it, and whether
// memory stays put over many loads.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "app/game.h"
#include "engine/content/content.h"

namespace engine {
namespace {

constexpr double kHold = 0.7;  // seconds that the loading screen holds a later load back
constexpr int kFewLoads = 20;
constexpr int kManyLoads = 200;

// The levels are built over the frames of the loading phase while the current scene plays on, as the game
// loads them; the first frame after the start is where the build begins.
void LoadALevel(benchmark::State& state) {
    app::Game game({});
    Content& content = Use<Content>();
    const std::string name = content.SceneAt(static_cast<int>(state.range(0)));
    int frames = 0;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const std::unique_ptr<SceneLoad> load = content.StartLoading(name);
        while (!load->IsDone()) {
            game.World().RunFrame(1 / 60.0);
            ++frames;
        }
    }
    state.SetLabel(name);
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    const double perLoad = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() /
                           static_cast<double>(state.iterations());
    state.counters["of the hold"] = perLoad / kHold;
}
BENCHMARK(LoadALevel)->ArgName("build")->DenseRange(1, 13)->Unit(benchmark::kMillisecond)->UseRealTime();

// In megabytes.
double ResidentMemory() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Every level in turn, as a long session plays them. What is resident rises and falls with the level that is
// loaded, so the highest figure over the first few loads is set against the highest over as many at the end.
void MemoryOverManyLoads(benchmark::State& state) {
    app::Game game({});
    Content& content = Use<Content>();
    const int levels = content.SceneCount() - 1;
    double afterFew = 0;
    double afterMany = 0;
    for (auto _ : state) {
        for (int i = 0; i < kManyLoads; ++i) {
            content.LoadScene(content.SceneAt(1 + i % levels));
            game.World().RunFrame(1 / 60.0);
            if (i < kFewLoads) afterFew = std::max(afterFew, ResidentMemory());
            if (i >= kManyLoads - kFewLoads) afterMany = std::max(afterMany, ResidentMemory());
        }
    }
    state.counters["MB after 20"] = afterFew;
    state.counters["MB after 200"] = afterMany;
    state.counters["growth"] = afterMany / afterFew - 1;
}
BENCHMARK(MemoryOverManyLoads)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace engine
