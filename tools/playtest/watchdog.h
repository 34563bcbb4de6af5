// Watches the runner of a level for the two traps that a level must not hold: a fall that nothing ends, and
// a runner that stands where nothing will ever move it again. Either is logged as an error.
#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace playtest {

class Watchdog {
public:
    // Below the lowest ground that the runner has stood on, every pit and zone of a level has killed it.
    static constexpr float kBottomlessDepth = 25;  // metres
    // A runner that gets less far than this along x in that time, alive and with no dog near to catch it,
    // is stuck.
    static constexpr float kStuckDistance = 0.5f;  // metres
    static constexpr double kStuckSeconds = 6;     // of the run's clock
    static constexpr float kChasingDogRange = 15;  // metres

    // Once for each frame, after it has run, with the run's time in seconds. The dogs are looked for on
    // the stage.
    void Watch(const engine::SceneObject& stage, const engine::Ref<engine::SceneObject>& runner, double now);

private:
    struct Mark {
        double time = 0;
        float x = 0;
    };

    void Forget();

    std::optional<float> floor_;    // the lowest ground stood on so far
    std::optional<Mark> standing_;  // where the present stretch of no headway began
    bool fallReported_ = false;
};

}  // namespace playtest
