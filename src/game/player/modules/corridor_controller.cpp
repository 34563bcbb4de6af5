/*
 * Sets the given speed anew at each step until the runner's x reaches the end point's, then puts
 * it back to 1.
 */
#include "game/player/modules/corridor_controller.h"

#include "game/player/animator_parameters.h"

namespace game {

void CorridorController::OnCorridor(Ref<SceneObject> endPoint, float speed) {
    StartRoutine(CorridorRoutine(endPoint, speed));
}

Routine CorridorController::CorridorRoutine(Ref<SceneObject> endPoint, float speed) {
    // Only x counts, so a runner already level with the end goes straight to the reset.
    while (rigidbody->Position().x < endPoint->Position().x) {
        player->SetCurrentSpeed(speed);
        // The legs keep their full pace.
        player->Animator()->SetFloat(parameter::kSpeed, 1);
        player->Animator()->SetFloat(parameter::kRunSpeed, 1);
        co_await NextStep();
    }
    player->SetCurrentSpeed(1);
}

}  // namespace game
