// The run-up to a trampoline. The runner keeps running, but a tap makes it hop in place of its jump, and over
// the trampoline it is pressed down, so that it comes down on the mat and not beyond it.
#pragma once

#include "game/player/module_controller.h"

namespace game {

class JumpController;
class TrambolineTrigger;

// It lets go of the runner once the trampoline has fired, or once the runner is past its far edge.
class PreTrambolineController final : public ModuleController {
public:
    // `jumpForce` is the hop's share of the runner's jump. A new run-up replaces the one under way.
    void OnZoneEntered(float jumpForce, Ref<TrambolineTrigger> tramboline);

private:
    void OnStart() override;
    // Every tap hops, even in mid-air, and the run-up goes on.
    void OnInput() override;

    Routine ZoneRoutine(Ref<TrambolineTrigger> tramboline);

    float jumpForce = 0;
    Ref<JumpController> jumpController;
    RoutineHandle zoneRoutine;
};

}  // namespace game
