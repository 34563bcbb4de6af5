// Seats the runner on a rocking horse, a toy on a spring, which rocks gently until a tap. The horse then
// leans far back with a creak and catapults the runner forward.
#pragma once

#include "game/player/module_controller.h"

namespace game {

// The horse turns about its joint's local up axis, and its seat moves with it. A lean-back runs until the
// angle reaches -50 degrees, so `speed` and `acceleration` must take it below zero.
class HorseJumpController final : public ModuleController {
public:
    // A ride under way starts again from the approach to the seat.
    void OnHorse(Ref<SceneObject> joint, Ref<SceneObject> sitPoint);
    // The horse is left where the ride had brought it; its trigger puts it back.
    void OnRevive() override;

    void Describe(FieldTable& table) override;

private:
    void OnInput() override;

    Routine SeatRoutine();
    Routine ApproachSeat();
    Routine RockGently();
    Routine JumpRoutine();
    void SitOnSeat();
    void Launch();

    float speed = 0;         // degrees per second at which the lean-back begins
    float acceleration = 0;  // degrees per second, gained each second of the lean-back
    float jumpSpeed = 0;     // metres per second along +x at the launch

    bool moved = false;  // seated: a tap launches the runner
    Ref<SceneObject> joint;
    Ref<SceneObject> sitPoint;
    RoutineHandle routine;
};

}  // namespace game
