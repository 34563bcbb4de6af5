// Rates the device powerful or weak by the frame rate that it keeps, in one or two timed runs, and keeps the
// final rating in the save file so that later launches need no run. RunBenchmark starts a run from a machine.
#pragma once

#include "engine/machine/action.h"
#include "engine/ui/text_label.h"
#include "game/foundation/singleton_behaviour.h"

namespace game {

class DeviceBenchmarker final : public SingletonBehaviour<DeviceBenchmarker> {
public:
    // A run waits two frames, then counts frames for 10 game seconds, or 15 in the second run.
    void StartCPUBenchmark();

    // The listeners hear when a run ends and when a second run begins.
    template <class Owner, class Class>
    void AssignBenchmarkListener(Owner* owner, void (Class::*method)()) {
        onBenchmarkEnded.Add(owner, method);
    }
    template <class Owner, class Class>
    void RemoveBenchmarkListener(Owner* owner, void (Class::*method)()) {
        onBenchmarkEnded.Remove(owner, method);
    }

    void Describe(FieldTable& table) override;

    // The rating is final, and saved.
    bool Benchmarked = false;
    // In this launch.
    bool FirstBenchmarked = false;
    bool SecondBenchmarked = false;

private:
    void Initialize() override;
    Routine Benchmark();
    void EndFirstRun(float average);
    void EndSecondRun(float average);

    Listeners onBenchmarkEnded;
    Ref<TextLabel> text;  // optional: shows the frame rate measured
};

// Finishes at once; leaving its state starts a run while the rating is not final.
class RunBenchmark final : public Action {
private:
    void OnEnter() override { Finish(); }
    void OnLeave() override;
};

}  // namespace game
