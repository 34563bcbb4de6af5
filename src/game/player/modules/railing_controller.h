// Slides the runner down a railing: it is pushed along, its model sits on the rail, and at the railing's end
// it drops off. A tap jumps it off before then.
#pragma once

#include "game/player/module_controller.h"

namespace game {

class JumpController;

// The body stays dynamic throughout: the rail carries it, and gravity keeps it on.
class RailingController final : public ModuleController {
public:
    // The world positions of the railing's ends. Only the end's x counts: the slide ends beyond it.
    void OnRailing(Vec3 startPos, Vec3 endPos);

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    // Jumps off, with three quarters of the slide's speed.
    void OnInput() override;

    Routine RailingRoutine(Vec3 endPos);
    void StartSliding();
    void DropOff();
    // Of the character model, within the runner.
    void PoseModel(Vec3 position, Quat rotation);

    // Where the model sits, within the runner, while it slides.
    Vec3 railingOffset{0.1f, -0.03f, -0.07f};
    Vec3 railingRotation{2, -8.6f, 12};  // degrees

    Ref<JumpController> jumpController;
    RoutineHandle railingRoutine;
};

}  // namespace game
