#include "game/level/triggers/hold_jump_triggers.h"

#include "engine/content/field_table.h"
#include "game/player/modules/hold_jump_controller.h"

namespace game {

void HoldJumpTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<HoldJumpController>()->OnEnter(snapPoint, jumpPower, useIdleSpeed);
}

void HoldJumpTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("snapPoint", snapPoint);
    table.Field("jumpPower", jumpPower);
    table.Field("useIdleSpeed", useIdleSpeed);
}

}  // namespace game
