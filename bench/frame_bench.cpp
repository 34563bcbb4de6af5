// What drawing costs off the screen at the window's size: one frame of the test course at each quality level,
// and every frame of each level played through. The game's mark for a machine is 55 frames a second, 18 ms a
// frame, which quality 0 must keep to.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <numeric>
#include <optional>
#include <vector>

#include "app/display.h"
#include "app/game.h"
#include "engine/content/content.h"
#include "engine/render/graphics.h"
#include "platform/storage.h"
#include "playtest/commands.h"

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

// Each level played through by its own play script, with every frame drawn at quality 0 and read back: the
// runner, the pack and the set pieces on the screen as the run reaches them. The save rates the machine a
// weak device, which is what the game gives quality 0. Only the frames of the run count, from the level's
// start to its end, each timed from the end of the one before it; "slowest second" is the slowest of the
// run's whole seconds of play.
void PlayAndDrawALevel(benchmark::State& state) {
    using Wall = std::chrono::steady_clock;
    const std::filesystem::path script =
        std::filesystem::path(ZOOMIES_LEVEL_SCRIPTS) / Text("level-", state.range(0), ".play");
    const int perSecond = playtest::Options{}.framesPerSecond;
    std::vector<double> frames;  // seconds of real time of each frame of the run
    int framesAtOtherQualities = 0;
    for (auto _ : state) {
        frames.clear();
        bool running = false;
        std::optional<Wall::time_point> lastFrameEnd;
        playtest::Options options;
        options.game.readers.push_back([&running](const JournalEntry& entry) {
            if (entry.kind == EntryKind::State && entry.name == "Flow") {
                running = entry.value == "Playing" || entry.value == "Resumed";
            }
        });
        options.afterEachFrame = [&](playtest::Driver& driver) {
            benchmark::DoNotOptimize(driver.Screenshot());
            const Wall::time_point now = Wall::now();
            if (running && lastFrameEnd) {
                frames.push_back(std::chrono::duration<double>(now - *lastFrameEnd).count());
                if (Use<Graphics>().QualityLevel() != 0) ++framesAtOtherQualities;
            }
            lastFrameEnd = now;
        };
        playtest::Driver driver(options);
        driver.SetScreenSize(kScreen);
        platform::SaveFile().Write("Benchmarked", true);
        platform::SaveFile().Write("IsPowerful", false);
        try {
            try {
                PerformAll(driver, playtest::ReadScript(script));
            } catch (const playtest::ScriptEnd&) {
            }
            state.SetLabel(
                Text(script.stem().string(), ", ", reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
            driver.Finish();
        } catch (const std::exception& failure) {
            return state.SkipWithError(failure.what());
        }
        state.SetIterationTime(std::accumulate(frames.begin(), frames.end(), 0.0));
    }
    if (framesAtOtherQualities > 0) {
        return state.SkipWithError(
            Text(framesAtOtherQualities, " frames were drawn at another quality").c_str());
    }
    double slowest = 0;
    size_t slowestStart = 0;
    for (size_t first = 0; first + perSecond <= frames.size(); first += perSecond) {
        const double seconds =
            std::accumulate(frames.begin() + first, frames.begin() + first + perSecond, 0.0);
        if (seconds > slowest) {
            slowest = seconds;
            slowestStart = first;
        }
    }
    const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["fps"] = static_cast<double>(frames.size()) / total;
    if (slowest > 0) {
        state.counters["slowest second"] = perSecond / slowest;
        state.counters["slowest from s"] = static_cast<double>(slowestStart) / perSecond;
    }
}
BENCHMARK(PlayAndDrawALevel)
    ->ArgName("level")
    ->DenseRange(1, 12)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseManualTime();

}  // namespace
}  // namespace engine
