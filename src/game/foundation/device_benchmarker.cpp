#include "game/foundation/device_benchmarker.h"

#include "game/foundation/save_keys.h"
#include "game/foundation/static_context.h"

namespace game {
namespace {

constexpr float kFirstRunLength = 10;   // game seconds
constexpr float kSecondRunLength = 15;  // game seconds
// Frames a second. The first run lets a device at exactly this rate through to the second, which does not.
constexpr float kPowerfulFrameRate = 55;

}  // namespace

void DeviceBenchmarker::Initialize() {
    Benchmarked = SaveFile().Load(SaveKeys::Benchmarked);
    if (Benchmarked) StaticContext::AndroidPowerfulDevice = SaveFile().Load(SaveKeys::IsPowerful);
    SingletonBehaviour::Initialize();
}

void DeviceBenchmarker::StartCPUBenchmark() {
    StartRoutine(Benchmark());
}

// Counts frames against a countdown of game time, but divides by the run's nominal length.
Routine DeviceBenchmarker::Benchmark() {
    co_await NextFrame();
    co_await NextFrame();

    if (text) text->SetText("");
    float runLength = kFirstRunLength;
    int frameCount = 0;
    if (FirstBenchmarked) {
        StaticContext::AndroidPowerfulDevice = true;
        onBenchmarkEnded.Invoke();
        runLength = kSecondRunLength;
    }
    float countdown = runLength;
    co_await NextFrame();
    for (;;) {
        countdown -= FrameTime();
        ++frameCount;
        if (countdown < 0) break;
        co_await NextFrame();
    }

    const float average = static_cast<float>(frameCount) / runLength;
    if (text) text->SetText(Text(RoundToInt(average)));
    if (FirstBenchmarked) {
        EndSecondRun(average);
    } else {
        EndFirstRun(average);
    }
}

// Rates a weak device for good. A powerful one is powerful for now, and the next run decides.
void DeviceBenchmarker::EndFirstRun(float average) {
    if (average < kPowerfulFrameRate) {
        Benchmarked = true;
        StaticContext::AndroidPowerfulDevice = false;
        SaveFile().Save(SaveKeys::Benchmarked, true);
        SaveFile().Save(SaveKeys::IsPowerful, false);
    } else {
        StaticContext::AndroidPowerfulDevice = true;
    }
    FirstBenchmarked = true;
    onBenchmarkEnded.Invoke();
    Log("First benchmark ended with avarage of ", average);
}

// Of several runs that end as second runs, only the first counts.
void DeviceBenchmarker::EndSecondRun(float average) {
    if (SecondBenchmarked) return;
    SaveFile().Save(SaveKeys::Benchmarked, true);
    const bool isPowerful = average > kPowerfulFrameRate;
    StaticContext::AndroidPowerfulDevice = isPowerful;
    SaveFile().Save(SaveKeys::IsPowerful, isPowerful);
    SecondBenchmarked = true;
    // A device that the second run finds weak loses its quality and its banner at once.
    onBenchmarkEnded.Invoke();
    Benchmarked = true;
    Log("Second benchmark ended with avarage of ", average);
}

void DeviceBenchmarker::Describe(FieldTable& table) {
    SingletonBehaviour::Describe(table);
    table.Field("onBenchmarkEnded", onBenchmarkEnded);
    table.Field("text", text);
    table.State("Benchmarked", Benchmarked);
    table.State("FirstBenchmarked", FirstBenchmarked);
    table.State("SecondBenchmarked", SecondBenchmarked);
}

void RunBenchmark::OnLeave() {
    if (!DeviceBenchmarker::Instance->Benchmarked) DeviceBenchmarker::Instance->StartCPUBenchmark();
}

}  // namespace game
