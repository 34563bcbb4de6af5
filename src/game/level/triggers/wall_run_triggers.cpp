/*
 * Two triggers start the two runs of the entrant's WallRunController once Admit lets the entry
 * through: one gives it a path along a wall, the other needs no data.
 */
#include "game/level/triggers/wall_run_triggers.h"

#include "engine/content/field_table.h"
#include "game/player/modules/wall_run_controller.h"

namespace game {

// --- WallRunTrigger

void WallRunTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    // The order of the points matters, since the run goes from the first towards the second.
    entrant.Get<WallRunController>()->OnWallRun(fromPoint->Position(), endPoint->Position(), JumpOnEnd);
}

void WallRunTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("fromPoint", fromPoint);
    table.Required("endPoint", endPoint);
    table.Field("JumpOnEnd", JumpOnEnd);
}

// --- VerticalRunTrigger

void VerticalRunTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<WallRunController>()->OnVerticalWallRun();
}

}  // namespace game
