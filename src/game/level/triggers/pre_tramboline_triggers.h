// The run-up to a trampoline: it hands the runner to its run-up module, which turns taps into hops.
#pragma once

#include "game/level/trigger.h"

namespace game {

class TrambolineTrigger;

// An entrant without the run-up module is let through untouched.
class PreTrambolineTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    float jumpForce = 0;  // a hop, as a share of the runner's jump
    Ref<TrambolineTrigger> tramboline;
};

}  // namespace game
