/*
 * Hands its limit vector to the entrant's VelocityController on an admitted entry, and does
 * nothing of its own at the exit.
 */
#include "game/level/triggers/velocity_limit_trigger.h"

#include "engine/content/field_table.h"
#include "game/player/modules/velocity_controller.h"

namespace game {

void VelocityLimitTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<VelocityController>()->LimitVelocity(Limits);
}

void VelocityLimitTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Field("Limits", Limits);
}

}  // namespace game
