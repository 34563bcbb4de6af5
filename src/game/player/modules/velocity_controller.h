// Limits the velocity of the runner's body until further notice. The runner keeps its body.
#pragma once

#include "game/player/module_controller.h"

namespace game {

class VelocityController final : public ModuleController {
public:
    // One limit per axis, either way; 0 leaves that axis free.
    void LimitVelocity(Vec3 velocity);
    void End() { routine.Stop(); }

    void Describe(FieldTable& table) override;

private:
    Routine ClampRoutine(Vec3 limits);

    RoutineHandle routine;
};

}  // namespace game
