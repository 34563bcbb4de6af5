/*
 * An admitted entry starts the entrant's RailingController between two positions, and the trigger
 * takes no further part in the slide.
 */
#include "game/level/triggers/railing_triggers.h"

#include "engine/content/field_table.h"
#include "game/player/modules/railing_controller.h"

namespace game {

void RailingTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    entrant.Get<RailingController>()->OnRailing(startPoint->Position(), endPoint->Position());
}

void RailingTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("startPoint", startPoint);
    table.Required("endPoint", endPoint);
}

}  // namespace game
