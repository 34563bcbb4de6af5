// What a chasing pack costs a frame, by its size, and how long the test course takes to load with its
// navigation mesh.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "engine/content/content.h"
#include "engine/machine/state_machine.h"

namespace engine {
namespace {

// A street the length of a level, a mark that runs up and down it at about the runner's pace, and the pack.
const std::string kStreet = R"(
- {repeat: 50, layer: $groundLayer, at: [$i * 5, -3, 0], BoxCollider: {size: [5, 6, 8]}}
- {repeat: 25, at: [$i * 10 + 8, 0.5, 2], NavigationObstacle: {}}
- {NavigationSurface: {layers: [$groundLayer, $wallLayer]}}
- {name: Mark, at: [10, 0, 0]}
)";

// The chase of machines/dog-chase.yaml, after a mark that is not a runner.
const std::string kChase = R"(
variables: {Target: object, Model: object, Fast: {bool: true}}
states:
  Chasing:
    do:
      - Call: {on: Model, call: Animator.SetTrue, with: isRunning}
      - AISetDestination: {moveToCharacter: true, Target: {var: Target}, RecalculateTreshold: 0.5, AdaptiveSpeed: {var: Fast}}
      - AISetAnimatorSpeed: {Instance: {var: Model}}
)";

void FrameOfAChasingPack(benchmark::State& state) {
    app::Game game({});
    game.Files().AddText("machines/bench-chase.yaml", kChase);
    game.Files().AddText(
        "scenes/bench.yaml",
        kStreet + Text("- {repeat: ", state.range(0),
                       ", use: dog, machine: bench-chase, target: Mark, at: [$i % 16 * -1.2, 0, "
                       "floor($i / 16) - 1.5], turn: [0, 90, 0]}"));
    Use<Content>().LoadScene("bench");
    SceneObject& mark = *game.World().Stage().FindBelow("Mark");
    for (auto _ : state) {
        const float lead = std::abs(std::fmod(6.5f * static_cast<float>(Time().Now()) + 230, 440) - 220) + 15;
        mark.SetPosition({lead, 0, 0});
        game.World().RunFrame(1 / 60.0);
    }
    state.counters["per dog"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameOfAChasingPack)->ArgName("dogs")->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

// The runner, every piece of the course and its dogs, with the mesh baked over them.
void LoadTheCourseWithItsMesh(benchmark::State& state) {
    app::Game game({});
    for (auto _ : state) Use<Content>().LoadScene("course");
}
BENCHMARK(LoadTheCourseWithItsMesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
