/*
 * Switches a ride on and off by setting and clearing flags on the shared Player, as the module's
 * three block and listen settings ask. Those settings must not change during a ride, or Deactivate
 * would leave behind what Activate set.
 */
#include "game/player/module_controller.h"

#include "engine/content/field_table.h"

namespace game {

void ModuleController::OnStart() {
    player = Sibling<Player>();
    rigidbody = Sibling<RigidBody>();
    player->AssignModule(*this);
}

void ModuleController::Activate() {
    activated = true;
    player->HasActiveModule = true;
    if (blockMovement) player->IsBusy = true;
    if (listenInput) player->InputEvent.Add(this, &ModuleController::OnInput);
    if (blockJump) player->BlockJump = true;
}

void ModuleController::Deactivate(bool resetMovementCommand) {
    if (blockMovement) player->IsBusy = false;
    if (listenInput) player->InputEvent.Remove(this, &ModuleController::OnInput);
    if (blockJump) player->BlockJump = false;
    player->HasActiveModule = false;
    if (resetMovementCommand) player->ResetMovementCommand();
    activated = false;
}

void ModuleController::OnRevive() {
    // Routines stop first, so no ride step runs after the flags are cleared. Deactivate follows
    // even if no ride was active.
    StopAllRoutines();
    Deactivate(true);
}

void ModuleController::Describe(FieldTable& table) {
    Component::Describe(table);
    table.State("activated", activated);
}

}  // namespace game
