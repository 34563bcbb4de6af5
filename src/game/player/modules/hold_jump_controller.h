// Holds the runner on a point of a set piece, such as a platform that carries it, until a tap throws it off
// with an air jump.
#pragma once

#include "game/player/module_controller.h"

namespace game {

class JumpController;

// The runner is first pulled onto the point, for a second at the most, and taps do nothing meanwhile. Held,
// it follows the point step by step until the tap.
class HoldJumpController final : public ModuleController {
public:
    // A hold that is under way is not stopped: both routines then pull at the body.
    void OnEnter(Ref<SceneObject> waitPos, float jumpPower, bool useIdleSpeed);

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnInput() override;

    Routine HoldRoutine(Ref<SceneObject> waitPos, float jumpPower, bool useIdleSpeed);
    Routine SnapTo(Ref<SceneObject> waitPos);
    Routine Follow(Ref<SceneObject> waitPos);

    float snapSpeed = 10;       // per second: each step covers the step time times this of the way left
    bool useIdleSpeed = false;  // the jump keeps the point's own motion
    bool moving = false;        // still being pulled onto the point
    float jumpPower = 0;
    Vec3 idleSpeed;  // metres that the held body moved in the last step
    Ref<JumpController> _jumpController;
    RoutineHandle holdRoutine;
};

}  // namespace game
