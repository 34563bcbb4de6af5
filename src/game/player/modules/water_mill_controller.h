// Carries the runner round on a turning mill wheel, its right paw on the catch point nearest to it, until a
// tap lets go and flings it off along the wheel's circle.
#pragma once

#include <vector>

#include "game/player/module_controller.h"

namespace game {

class JumpController;

// The wheel is turned by its trigger; the module only follows the catch point. The launch is as fast as the
// wheel turns, and goes against the way that the paw was moving: a wheel whose speed is negative, which turns
// its top backwards, throws the runner forward off its top. After the launch the module stays active while
// the runner is in the air, for at most a second.
class WaterMillController final : public ModuleController {
public:
    // `grill` is the wheel and `turnSpeed` its speed in degrees per second; with no catch points the runner
    // hangs on the wheel itself. A ride under way, or an exit, gives way to the new ride.
    void OnWaterMill(Ref<SceneObject> grill, float turnSpeed, std::vector<Ref<SceneObject>> catchPoints);
    // Lets go of the wheel and throws the runner off.
    void EndWaterMill();
    void OnRevive() override;

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnInput() override;

    Routine RideRoutine(Ref<SceneObject> grill, std::vector<Ref<SceneObject>> catchPoints);
    Ref<SceneObject> TakeHold(Ref<SceneObject> grill, const std::vector<Ref<SceneObject>>& catchPoints);
    void HoldOn(const SceneObject& holdPoint, float blend);
    Routine ExitRoutine();
    Routine EndRoutine();
    void StraightenModel();

    float jumpForce = 1;  // multiplies the launch speed
    // A launch downwards is flattened, and one that also goes back is sent gently forward.
    bool absoluteJumpDirection = false;

    Ref<JumpController> jumpController;
    Vec3 center;          // where the wheel stood as the ride began
    float turnSpeed = 0;  // degrees per second
    Ref<SceneObject> handTransform;
    bool exiting = false;  // let go, and in the air: taps are ignored
    RoutineHandle rideRoutine;
    RoutineHandle exitRoutine;
};

}  // namespace game
