#include "game/flow/check_game_state.h"
#include "game/flow/i18n_text.h"
#include "game/flow/move_particles.h"
#include "game/flow/revive.h"
#include "game/flow/single_level_bar.h"
#include "game/flow/ui_coin_collect.h"
#include "game/game_types.h"

namespace game {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<CheckGameState, CheckRevivable, RevivePlayer>();
    types.Add<UICoinCollect, MoveParticles, SingleLevelBar, I18NText>();
}

}  // namespace game
