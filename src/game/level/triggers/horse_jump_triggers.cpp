/*
 * The joint's pose is recorded at the start, an admitted entry hands the joint to the entrant's
 * HorseJumpController, and a revive puts the recorded pose back.
 */
#include "game/level/triggers/horse_jump_triggers.h"

#include "engine/content/field_table.h"
#include "game/player/modules/horse_jump_controller.h"

namespace game {

void HorseJumpTrigger::OnStart() {
    Trigger::OnStart();
    // Read before any ride, as a pose taken later could be one in mid-rock.
    jointPosition = Joint->Position();
    jointRotation = Joint->Rotation();
}

void HorseJumpTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<HorseJumpController>()->OnHorse(Joint, sitPoint);
}

void HorseJumpTrigger::OnRevive() {
    Trigger::OnRevive();
    Joint->Place(jointPosition, jointRotation);
}

void HorseJumpTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("Joint", Joint);
    table.Required("sitPoint", sitPoint);
}

}  // namespace game
