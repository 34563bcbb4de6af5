// What drawing one frame of the test course costs at each quality level, off the screen at the window's size.
// The game's mark for a machine is 55 frames a second, 18 ms a frame, which quality 0 must keep to.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "app/display.h"
#include "app/game.h"
#include "engine/content/content.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr Vec2 kScreen{540, 960};    // pixels
constexpr int kSettlingFrames = 60;  // of play before the frame that is drawn: the runner is under way

void DrawACourseFrame(benchmark::State& state) {
    app::Display display(app::Display::Mode::Hidden);
    app::Game game({});
    Use<Content>().LoadScene("course");
    Use<Graphics>().SetQualityLevel(static_cast<int>(state.range(0)));
    Pointer().SetScreenSize(kScreen);
    for (int i = 0; i < kSettlingFrames; ++i) game.World().RunFrame(1 / 60.0);
    // The figures mean little without the renderer that drew them.
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    // Reading the picture back waits for the drawing to finish, which a software renderer does on its own
    // threads.
    for (auto _ : state) benchmark::DoNotOptimize(display.Capture());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(DrawACourseFrame)->ArgName("quality")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame of each level of the build at quality 0, played and drawn: the level as it stands before its run.
void PlayAndDrawALevelFrame(benchmark::State& state) {
    app::Display display(app::Display::Mode::Hidden);
    app::Game game({});
    Content& content = Use<Content>();
    const std::string name = content.SceneAt(static_cast<int>(state.range(0)));
    content.LoadScene(name);
    Use<Graphics>().SetQualityLevel(0);
    Pointer().SetScreenSize(kScreen);
    for (int i = 0; i < kSettlingFrames; ++i) game.World().RunFrame(1 / 60.0);
    state.SetLabel(name);
    for (auto _ : state) {
        game.World().RunFrame(1 / 60.0);
        benchmark::DoNotOptimize(display.Capture());
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PlayAndDrawALevelFrame)
    ->ArgName("build")
    ->DenseRange(1, 13)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace engine
