// Lets the runner hang from a balloon that a set piece hands over: the balloon follows it, its fall is damped
// until its feet find the ground, and a tap lets go with a leap.
#pragma once

#include "game/player/module_controller.h"

namespace game {

class JumpController;

// The runner keeps its body under gravity; the ride only scales its speed at every physics step. A death ends
// the ride but leaves the module active, so that a tap or the revive lets the balloon go.
class BalloonController final : public ModuleController {
public:
    // The two factors scale the runner's vertical and horizontal speed at every physics step, so the lower
    // they are, the slower it sinks and drifts. A ride under way is dropped, its balloon left where it is.
    void OnBaloon(Ref<SceneObject> baloon, float verticalSpeed, float horizontalSpeed);

    void Describe(FieldTable& table) override;

private:
    void OnStart() override;
    void OnInput() override;

    Routine BalloonRoutine(float verticalSpeed, float horizontalSpeed);
    void TakeBalloon();
    void BringBalloonAlong();
    void Damp(float verticalSpeed, float horizontalSpeed);
    bool IsOverGround() const;
    void Land();

    Vec3 offset;          // from the runner's feet to where the balloon hangs, in metres
    float lerpSpeed = 1;  // the balloon's share of the way to that point, per second

    Ref<SceneObject> baloon;
    float firstY = 0;  // the balloon's height when it was caught, to which it floats back
    Ref<JumpController> jumpController;
    RoutineHandle routine;
};

}  // namespace game
