/*
 * Enters the bonus level's types in the registry in three batches: the lanes and the runner, then
 * the rival's group, then the action that steers the run.
 */
#include "game/bonus/bonus_collider_controller.h"
#include "game/bonus/bonus_level_ai.h"
#include "game/bonus/bonus_level_ai_input.h"
#include "game/bonus/bonus_level_ai_start_trigger.h"
#include "game/bonus/bonus_level_control.h"
#include "game/bonus/bonus_level_lines.h"
#include "game/bonus/bonus_level_player.h"
#include "game/game_types.h"

namespace game {

void RegisterBonusTypes(TypeRegistry& types) {
    types.Add<BonusLevelLines, BonusLevelPlayer>();
    types.Add<BonusLevelAI, BonusLevelAIInput, BonusLevelAIStartTrigger, BonusColliderController>();
    types.Add<BonusLevelControl>();
}

}  // namespace game
