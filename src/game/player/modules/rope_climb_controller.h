// Takes the runner along a rope between two points that the rope's trigger hands over: up a rope that rises,
// down one that does not.
#pragma once

#include "game/player/module_controller.h"

namespace game {

class JumpController;

// Up a rope the runner is held out of the simulation and climbs at a pace tied to its top speed; a tap gives
// a short burst, and near the top it waits for a tap that jumps it off. Down a rope it falls under gravity,
// and lets go with a jump near the end.
class RopeClimbController final : public ModuleController {
public:
    // The world positions of the rope's ends. Refused while the runner is dead; a ride under way is not
    // stopped, and goes on beside the new one.
    void OnRope(Vec3 fromPoint, Vec3 endPoint);
    // A jump off the rope, facing +x. It does not hand the runner back.
    void ReleaseRope();

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnInput() override;

    Routine RideRoutine(Vec3 fromPoint, Vec3 endPoint, Vec3 dir, bool isGoingDown);
    void TakeHold(bool isGoingDown);
    Routine LineUp(float x);
    // Answers the climbing speed, in metres per step like the runner's top speed.
    float Climb(float speed, Vec3 dir);
    void EndRide();

    Ref<JumpController> jumpController;
    bool canJump = false;  // waiting at the top: the next tap jumps off
};

}  // namespace game
