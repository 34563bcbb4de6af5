// A trampoline: it throws the runner up at every touch, even when locked.
#pragma once

#include "game/level/trigger.h"

namespace game {

class PreTrambolineTrigger;

class TrambolineTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;

private:
    void OnStart() override;

    float jumpForce = 1;  // a factor of the runner's own bounce
    bool activePrejump = false;
    Ref<PreTrambolineTrigger> trambolineTrigger;  // the run-up zone before it, there only with activePrejump
};

}  // namespace game
