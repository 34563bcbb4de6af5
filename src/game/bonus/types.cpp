#include "game/bonus/bonus_level_control.h"
#include "game/bonus/bonus_level_lines.h"
#include "game/bonus/bonus_level_player.h"
#include "game/game_types.h"

namespace game {

void RegisterBonusTypes(TypeRegistry& types) {
    types.Add<BonusLevelLines, BonusLevelPlayer>();
    types.Add<BonusLevelControl>();
}

}  // namespace game
