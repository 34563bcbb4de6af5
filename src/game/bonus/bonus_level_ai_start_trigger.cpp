/*
 * Asks the base trigger's Admit about each entrant first; an entrant that is turned away leaves
 * the linked rival waiting.
 */
#include "game/bonus/bonus_level_ai_start_trigger.h"

#include "engine/content/field_table.h"
#include "game/bonus/bonus_level_ai.h"

namespace game {

void BonusLevelAIStartTrigger::OnTrigger(engine::SceneObject& entrant) {
    if (!Admit(entrant)) return;
    AI->StartRunning();
}

void BonusLevelAIStartTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("AI", AI);
}

}  // namespace game
